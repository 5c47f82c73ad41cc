#include "mox_model/brep/KxmBrepEdge.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepEdge, KxmCompRepChildElement)

KxmBrepEdge::KxmBrepEdge()
    : KxmCompRepChildElement(),
      m_zTEdgeListRUH(this),
      m_zStartRUH(this),
      m_zEndRUH(this),
      m_zCurveRUH(this),
      m_zBackNetRUH(this),
      m_iModifyCount(0),
      m_iOverallModifyCount(0),
      m_aiUserValue{0, 0},
      m_iApproximation(0)
{
}

// The members go in reverse order: back net, curve, end, start, uses.
KxmBrepEdge::~KxmBrepEdge() = default;

uint8_t KxmBrepEdge::GetObjectTypeCode() const
{
    return 2;
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepEdge::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepEdge::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepEdge::OnDeleteElement()
{
    KXU_GUARD("KxmBrepEdge::OnDeleteElement", [&] {
        if (KxmBrepCurvePtr pzCurve = m_zCurveRUH.GetPair())
            pzCurve->DeleteElement();
        if (KxmSmartPtr<KxmBrepTVertex> pzStart = m_zStartRUH.GetPair())
            pzStart->DeleteElement();
        if (KxmSmartPtr<KxmBrepTVertex> pzEnd = m_zEndRUH.GetPair())
            pzEnd->DeleteElement();
        m_zTEdgeListRUH.DeleteAllMembers();
        m_zBackNetRUH.Detach(true);
        KxmCompRepChildElement::OnDeleteElement();
    });
}

bool KxmBrepEdge::IsBrepElement() const
{
    return true;
}

KxmCompRepElementKind KxmBrepEdge::GetCompRepElementKind() const
{
    return KXM_COMP_REP_EDGE;
}

KxmCompRepBackNetRUH* KxmBrepEdge::GetCompRepBackNetRUHForMoxInternalUse()
{
    return &m_zBackNetRUH;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepEdge::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepEdge::FindBelongingCompRepScope", [&] {
        if (m_zBackNetRUH.IsAttached())
            return MogGetBackNetScope(m_zBackNetRUH);
        if (KxmCompRepScope* pScope = GetOwnerCompRepScopePointer())
            return KxmSmartPtr<KxmCompRepScope>(pScope);
        for (const KxmSmartPtr<KxmBrepTEdge>& pzTEdge : m_zTEdgeListRUH.CollectMembers()) {
            KxmSmartPtr<KxmCompRepScope> pzScope = pzTEdge->FindBelongingCompRepScope();
            if (!pzScope.IsNull())
                return pzScope;
        }
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

void KxmBrepEdge::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    for (const KxmBrepEdgeTVertexRUH* pRUH : {&m_zStartRUH, &m_zEndRUH}) {
        if (pRUH->IsPaired())
            vzBelow.push_back(KxmSmartPtr<KxmElement>(pRUH->GetPairRUH()->GetOwner()));
    }
    if (m_zCurveRUH.IsPaired())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(m_zCurveRUH.GetPairRUH()->GetOwner()));
}

void KxmBrepEdge::CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzUsers) const
{
    for (const KxmSmartPtr<KxmBrepTEdge>& pzTEdge : m_zTEdgeListRUH.CollectMembers())
        vzUsers.push_back(KxmSmartPtr<KxmElement>(pzTEdge));
}

KxmSmartPtr<KxmBrepTVertex> KxmBrepEdge::GetStartTVertex() const
{
    return m_zStartRUH.GetPair();
}

KxmSmartPtr<KxmBrepTVertex> KxmBrepEdge::GetEndTVertex() const
{
    return m_zEndRUH.GetPair();
}

KxmSmartPtr<KxmBrepCurve> KxmBrepEdge::GetCurve() const
{
    return m_zCurveRUH.GetPair();
}

} // namespace mox
