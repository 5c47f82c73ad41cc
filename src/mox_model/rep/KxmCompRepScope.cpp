#include "mox_model/rep/KxmCompRepScope.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_utility/base/KxuGuard.h"

#include <limits>
#include <vector>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmCompRepScope, KxmElementOwnerScope)

KxmCompRepScope::KxmCompRepScope()
    : KxmElementOwnerScope(), KxmCompRepBackNet(this), m_zCompRepRUH(this), m_zChildElementRUH(this),
      m_iLargestElementId(0)
{
}

KxmCompRepScope::~KxmCompRepScope()
{
    // In the body, while the scope is whole: the lists announce it.
    KXU_GUARD_CLEAR("KxmCompRepScope::~KxmCompRepScope", "ignore unexpected exception",
                    [&] { m_zChildElementRUH.RemoveAll(false); });
    KXU_GUARD_CLEAR("KxmCompRepScope::~KxmCompRepScope", "ignore unexpected exception",
                    [&] { m_zCompRepRUH.Unlink(false); });
    KXU_GUARD_CLEAR("KxmCompRepScope::~KxmCompRepScope", "ignore unexpected exception",
                    [&] { RemoveAllBackNetForMoxInternalUse(); });
}

void KxmCompRepScope::OnPreChange()
{
    KXU_GUARD("KxmCompRepScope::OnPreChange", [&] {
        // Neither a loose scope nor the scope of an unloaded representation
        // is recorded by the undo manager.
        const KxmCompRepScopeCompRepRUH::Partner* pPair = m_zCompRepRUH.GetPairRUH();
        if (pPair == nullptr)
            return;
        const KxmCompRep* pRep = MogDynamicCastImpl<KxmCompRep>(pPair->GetOwner());
        if (pRep != nullptr && !pRep->IsLoaded())
            return;
        KxmObject::OnPreChange();
    });
}

void KxmCompRepScope::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmCompRepScope::SerializeContents", [&] { KxmElementOwnerScope::SerializeContents(ar); });
}

void KxmCompRepScope::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmCompRepScope::SerializeRelations", [&] {
        // The lists go through the archive's object-graph pass, like those
        // of the base scope.
        KxmElementOwnerScope::SerializeRelations(ar);
    });
}

KxmSmartPtr<KxmElementOwner> KxmCompRepScope::OnGetOwnerElement() const
{
    return KXU_GUARD("KxmCompRepScope::OnGetOwnerElement", [&] { return m_zCompRepRUH.GetPair(); });
}

void KxmCompRepScope::OnDeleteElement()
{
    KXU_GUARD("KxmCompRepScope::OnDeleteElement", [&] {
        // Cutting the link may release the last reference on the scope.
        const KxmSmartPtr<KxmCompRepScope> pzSelf(this);
        {
            const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzChildren = m_zChildElementRUH.CollectMembers();
            for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : vzChildren) {
                if (!pzChild.IsNull())
                    pzChild->DeleteElement();
            }
        }
        if (m_zCompRepRUH.IsPaired()) {
            PrepareChange();
            m_zCompRepRUH.Unlink(false);
        }
        KxmElementOwnerScope::OnDeleteElement();
    });
}

bool KxmCompRepScope::IsExtraElementSerializable() const
{
    return false;
}

void KxmCompRepScope::AddChildElement(const KxmSmartPtr<KxmCompRepChildElement>& pzElement)
{
    KXU_GUARD("KxmCompRepScope::AddChildElement", [&] {
        KxmCompRepChildElementRUH* pzPairRUH =
            pzElement.IsNull() ? nullptr : &pzElement->GetOwnerScopeRUHForMoxInternalUse();
        KXU_ASSERT(pzPairRUH != NULL);
        // The list announces both sides, moves a child of another scope and
        // tells the observer, which builds the back net and the ids.
        m_zChildElementRUH.Insert(nullptr, pzPairRUH);
    });
}

void KxmCompRepScope::TransformCompRepScope(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmCompRepScope::TransformCompRepScope", [&] {
        TransformElementOwnerScope(dZeroTol, adTransform);
        const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzChildren = m_zChildElementRUH.CollectMembers();
        for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : vzChildren) {
            if (!pzChild.IsNull())
                pzChild->Transform(dZeroTol, adTransform);
        }
    });
}

int32_t KxmCompRepScope::MakeNewElementIdForMoxInternalUse()
{
    return KXU_GUARD("KxmCompRepScope::MakeNewElementId", [&] {
        // Wrapping round would hand out ids that are in use.
        KXU_ASSERT(m_iLargestElementId < std::numeric_limits<int32_t>::max());
        return ++m_iLargestElementId;
    });
}

void KxmCompRepScope::RaiseLargestElementIdForMoxInternalUse(int32_t iId)
{
    if (m_iLargestElementId < iId)
        m_iLargestElementId = iId;
}

} // namespace mox
