#include "mox_model/brep/KxmBrepTEdge.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepTEdge, KxmElement)

KxmBrepTEdge::KxmBrepTEdge()
    : KxmElement(),
      m_zLoopRUH(this),
      m_zEdgeRUH(this),
      m_zUVGeomRUH(this),
      m_iDirection(0),
      m_iBoundary(0),
      m_iGeometryStatus(0),
      m_zTSurfaceRUH(this),
      m_iSeam(0),
      m_aiUserValue{0, 0}
{
}

// The members go in reverse order: trimmed-surface list, UV geometry,
// edge, loop.
KxmBrepTEdge::~KxmBrepTEdge() = default;

uint8_t KxmBrepTEdge::GetObjectTypeCode() const
{
    return 3;
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepTEdge::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepTEdge::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepTEdge::OnDeleteElement()
{
    KXU_GUARD("KxmBrepTEdge::OnDeleteElement", [&] {
        if (KxmSmartPtr<KxmBrepUVGeom> pzUVGeom = m_zUVGeomRUH.GetPair())
            pzUVGeom->DeleteElement();
        m_zLoopRUH.Detach(true);
        KxmElement::OnDeleteElement();
    });
}

KxmCompRepElementKind KxmBrepTEdge::GetCompRepElementKind() const
{
    return KXM_COMP_REP_TEDGE;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepTEdge::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepTEdge::FindBelongingCompRepScope", [&] {
        if (const KxmBrepLoopTEdgeListRUH* pList = m_zLoopRUH.GetPairRUH())
            return pList->GetOwner()->FindBelongingCompRepScope();
        if (const KxmBrepEdgeTEdgeListRUH* pEdgeList = m_zEdgeRUH.GetPairRUH()) {
            // Asking any edge would come back here through its uses.
            KxmBrepEdge* pEdge = pEdgeList->GetOwner();
            if (pEdge->GetBackNetRUHForMoxInternalUse().IsAttached())
                return pEdge->FindBelongingCompRepScope();
        }
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

void KxmBrepTEdge::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    if (m_zUVGeomRUH.IsPaired())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(m_zUVGeomRUH.GetPairRUH()->GetOwner()));
    if (const KxmBrepEdgeTEdgeListRUH* pEdgeList = m_zEdgeRUH.GetPairRUH())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pEdgeList->GetOwner()));
}

KxmSmartPtr<KxmElement> KxmBrepTEdge::GetSharedElementForMoxInternalUse() const
{
    const KxmBrepEdgeTEdgeListRUH* pEdgeList = m_zEdgeRUH.GetPairRUH();
    return pEdgeList != nullptr ? KxmSmartPtr<KxmElement>(pEdgeList->GetOwner()) : KxmSmartPtr<KxmElement>();
}

KxmSmartPtr<KxmElement> KxmBrepTEdge::GetNextUserAsRingForMoxInternalUse() const
{
    return KXU_GUARD("KxmBrepTEdge::GetNextUserAsRingForMoxInternalUse",
                     [&] { return KxmSmartPtr<KxmElement>(MogNextMemberAsRing(&m_zEdgeRUH)->GetOwner()); });
}

KxmSmartPtr<KxmBrepEdge> KxmBrepTEdge::GetEdge() const
{
    return m_zEdgeRUH.GetPair();
}

KxmSmartPtr<KxmBrepUVGeom> KxmBrepTEdge::GetUVGeom() const
{
    return m_zUVGeomRUH.GetPair();
}

KxmSmartPtr<KxmBrepLoop> KxmBrepTEdge::GetLoop() const
{
    return m_zLoopRUH.GetPair();
}

KxmSmartPtr<KxmBrepTSurface> KxmBrepTEdge::GetTSurface() const
{
    return m_zTSurfaceRUH.GetPair();
}

} // namespace mox
