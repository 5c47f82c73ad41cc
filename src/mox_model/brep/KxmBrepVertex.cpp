#include "mox_model/brep/KxmBrepVertex.h"

#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepVertex, KxmCompRepChildElement)

KxmBrepVertex::KxmBrepVertex()
    : KxmCompRepChildElement(),
      m_zTVertexListRUH(this),
      m_zPointRUH(this),
      m_zBackNetRUH(this),
      m_iModifyNumber(0),
      m_iAllModifyNumber(0),
      m_aiUserValue{0, 0},
      m_iStatus(0)
{
}

// The members go in reverse order: back net, point, uses.
KxmBrepVertex::~KxmBrepVertex() = default;

uint8_t KxmBrepVertex::GetObjectTypeCode() const
{
    return 0;
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepVertex::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepVertex::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepVertex::OnDeleteElement()
{
    KXU_GUARD("KxmBrepVertex::OnDeleteElement", [&] {
        if (KxmSmartPtr<KxmBrepPoint> pzPoint = m_zPointRUH.GetPair())
            pzPoint->DeleteElement();
        // The trimmed vertices stay with their edges, without a vertex.
        m_zTVertexListRUH.RemoveAll(true);
        KxmCompRepChildElement::OnDeleteElement();
    });
}

bool KxmBrepVertex::IsBrepElement() const
{
    return true;
}

KxmCompRepElementKind KxmBrepVertex::GetCompRepElementKind() const
{
    return KXM_COMP_REP_VERTEX;
}

KxmCompRepBackNetRUH* KxmBrepVertex::GetCompRepBackNetRUHForMoxInternalUse()
{
    return &m_zBackNetRUH;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepVertex::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepVertex::FindBelongingCompRepScope", [&] {
        if (m_zBackNetRUH.IsAttached())
            return MogGetBackNetScope(m_zBackNetRUH);
        if (KxmCompRepScope* pScope = GetOwnerCompRepScopePointer())
            return KxmSmartPtr<KxmCompRepScope>(pScope);
        for (const KxmSmartPtr<KxmBrepTVertex>& pzTVertex : m_zTVertexListRUH.CollectMembers()) {
            KxmSmartPtr<KxmCompRepScope> pzScope = pzTVertex->FindBelongingCompRepScope();
            if (!pzScope.IsNull())
                return pzScope;
        }
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

void KxmBrepVertex::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    if (m_zPointRUH.IsPaired())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(m_zPointRUH.GetPairRUH()->GetOwner()));
}

void KxmBrepVertex::CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzUsers) const
{
    for (const KxmSmartPtr<KxmBrepTVertex>& pzTVertex : m_zTVertexListRUH.CollectMembers())
        vzUsers.push_back(KxmSmartPtr<KxmElement>(pzTVertex));
}

KxmSmartPtr<KxmBrepPoint> KxmBrepVertex::GetPoint() const
{
    return m_zPointRUH.GetPair();
}

} // namespace mox
