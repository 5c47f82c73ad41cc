#include "vuq_qox3/model_walk/KelElementCollection.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

void KelElementCollection::AddComponent(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp)
{
    m_setComponent.Insert(pzComp);
}

void KelElementCollection::AddCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep)
{
    m_setCompRep.Insert(pzRep);
}

void KelElementCollection::AddOccTree(const mox::KxmSmartPtr<mox::KxmOccTree>& pzOccTree)
{
    m_setOccTree.Insert(pzOccTree);
}

void KelElementCollection::AddRootOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc)
{
    KXU_ASSERT(pzOcc->IsRoot());
    m_setRootOcc.Insert(pzOcc);
}

void KelElementCollection::AddDerivedOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc)
{
    KXU_ASSERT(!pzOcc->IsRoot());
    m_setDerivedOcc.Insert(pzOcc);
}

bool KelElementCollection::FindComponent(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp) const
{
    return KXU_GUARD("KelElementCollection::FindComponent", [&] {
        KXU_ASSERT(! pzComp.IsNull());
        return m_setComponent.Contains(pzComp);
    });
}

bool KelElementCollection::FindCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep) const
{
    return KXU_GUARD("KelElementCollection::FindCompRep", [&] {
        KXU_ASSERT(! pzRep.IsNull());
        return m_setCompRep.Contains(pzRep);
    });
}

bool KelElementCollection::FindOccTree(const mox::KxmSmartPtr<mox::KxmOccTree>& pzOccTree) const
{
    return KXU_GUARD("KelElementCollection::FindOccTree", [&] {
        KXU_ASSERT(! pzOccTree.IsNull());
        return m_setOccTree.Contains(pzOccTree);
    });
}

bool KelElementCollection::FindRootOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) const
{
    return KXU_GUARD("KelElementCollection::FindRootOcc", [&] {
        KXU_ASSERT(! pzOcc.IsNull());
        return m_setRootOcc.Contains(pzOcc);
    });
}

bool KelElementCollection::FindDerivedOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) const
{
    return KXU_GUARD("KelElementCollection::FindDerivedOcc", [&] {
        KXU_ASSERT(! pzOcc.IsNull());
        return m_setDerivedOcc.Contains(pzOcc);
    });
}

void KelElementCollection::Merge(const KelElementCollection& zOther)
{
    m_setComponent.InsertAll(zOther.m_setComponent);
    m_setCompRep.InsertAll(zOther.m_setCompRep);
    m_setOccTree.InsertAll(zOther.m_setOccTree);
    m_setRootOcc.InsertAll(zOther.m_setRootOcc);
    m_setDerivedOcc.InsertAll(zOther.m_setDerivedOcc);
}

} // namespace vuq
