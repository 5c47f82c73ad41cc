#include "vuq_qox3/model_walk/KelElementCollection.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

void KelElementCollection::AddComponent(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp)
{
    m_setComponent.insert(pzComp);
}

void KelElementCollection::AddCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep)
{
    m_setCompRep.insert(pzRep);
}

void KelElementCollection::AddOccTree(const mox::KxmSmartPtr<mox::KxmOccTree>& pzOccTree)
{
    m_setOccTree.insert(pzOccTree);
}

void KelElementCollection::AddRootOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc)
{
    KXU_ASSERT(pzOcc->IsRoot());
    m_setRootOcc.insert(pzOcc);
}

void KelElementCollection::AddDerivedOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc)
{
    KXU_ASSERT(!pzOcc->IsRoot());
    m_setDerivedOcc.insert(pzOcc);
}

bool KelElementCollection::FindComponent(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp) const
{
    return KXU_GUARD("KelElementCollection::FindComponent", [&] {
        KXU_ASSERT(! pzComp.IsNull());
        return m_setComponent.count(pzComp) != 0;
    });
}

bool KelElementCollection::FindCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep) const
{
    return KXU_GUARD("KelElementCollection::FindCompRep", [&] {
        KXU_ASSERT(! pzRep.IsNull());
        return m_setCompRep.count(pzRep) != 0;
    });
}

bool KelElementCollection::FindOccTree(const mox::KxmSmartPtr<mox::KxmOccTree>& pzOccTree) const
{
    return KXU_GUARD("KelElementCollection::FindOccTree", [&] {
        KXU_ASSERT(! pzOccTree.IsNull());
        return m_setOccTree.count(pzOccTree) != 0;
    });
}

bool KelElementCollection::FindRootOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) const
{
    return KXU_GUARD("KelElementCollection::FindRootOcc", [&] {
        KXU_ASSERT(! pzOcc.IsNull());
        return m_setRootOcc.count(pzOcc) != 0;
    });
}

bool KelElementCollection::FindDerivedOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) const
{
    return KXU_GUARD("KelElementCollection::FindDerivedOcc", [&] {
        KXU_ASSERT(! pzOcc.IsNull());
        return m_setDerivedOcc.count(pzOcc) != 0;
    });
}

void KelElementCollection::Merge(const KelElementCollection& zOther)
{
    m_setComponent.insert(zOther.m_setComponent.begin(), zOther.m_setComponent.end());
    m_setCompRep.insert(zOther.m_setCompRep.begin(), zOther.m_setCompRep.end());
    m_setOccTree.insert(zOther.m_setOccTree.begin(), zOther.m_setOccTree.end());
    m_setRootOcc.insert(zOther.m_setRootOcc.begin(), zOther.m_setRootOcc.end());
    m_setDerivedOcc.insert(zOther.m_setDerivedOcc.begin(), zOther.m_setDerivedOcc.end());
}

} // namespace vuq
