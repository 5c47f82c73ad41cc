/*
 * Implements a trimmed edge, the use of an edge within a loop, as an element with four hooks. The
 * loop holds the trimmed edge, which in turn holds its edge and its UV geometry; the hook to the
 * trimmed surface is an index without a reference. Scope questions go up through the loop, with
 * the edge's back net as the fallback. Neighbours can be walked in two separate rings, along the
 * loop and around the shared edge.
 */
#include "mox_model/brep/KxmBrepTEdge.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmCompRep.h"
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

namespace {

// Schemas 50 to 59 (and 40 and below) wrote no geometry status.
bool IsGeometryStatusArchived(const KxmArchive& ar)
{
    // Mementos carry the status whatever the schema.
    if (ar.IsMementoMode())
        return true;
    // The mask drops the top bit before comparing, so 0x8000003C counts as schema 60.
    const int32_t iSchema = ar.GetObjectSchema(KXM_RUNTIME_CLASS(KxmBrepTEdge)) & 0x7FFFFFFF;
    // Schema 45 and schema 60 carry the status, while 40 and 55 do not. Answering true for 55
    // would consume a value that belongs to the next field.
    return iSchema >= 60 || (iSchema >= 41 && iSchema <= 49);
}

} // namespace

void KxmBrepTEdge::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepTEdge::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        // Direction, boundary and status follow each other in this order in the archive. The seam
        // value and the user values are not part of it.
        MogSerializeCompactInt32(ar, m_iDirection);
        MogSerializeCompactInt32(ar, m_iBoundary);
        // Not read, the status keeps its value.
        if (IsGeometryStatusArchived(ar))
            MogSerializeCompactInt32(ar, m_iGeometryStatus);
    });
}

void KxmBrepTEdge::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepTEdge::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        m_zLoopRUH.Serialize(ar);
        m_zEdgeRUH.Serialize(ar);
        m_zUVGeomRUH.Serialize(ar);
        // An ordinary archive leaves this hook as it is.
        if (ar.IsMementoMode())
            m_zTSurfaceRUH.Serialize(ar);
    });
}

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
        // The link is one to one, so the UV geometry has no other trimmed edge and is deleted
        // along with this one. The local pointer keeps it alive while its own deletion undoes the
        // link.
        if (KxmSmartPtr<KxmBrepUVGeom> pzUVGeom = m_zUVGeomRUH.GetPair())
            pzUVGeom->DeleteElement();
        // The loop's reference goes here. The edge is neither deleted nor detached in this method,
        // since other trimmed edges may share it.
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
        // Reached only by a trimmed edge that is in no loop.
        if (const KxmBrepEdgeTEdgeListRUH* pEdgeList = m_zEdgeRUH.GetPairRUH()) {
            // Asking any edge would come back here through its uses.
            KxmBrepEdge* pEdge = pEdgeList->GetOwner();
            // An attached edge can answer from its own hook, which ends the search. Otherwise the
            // result is null, even if another use of the edge could have led to a scope.
            if (pEdge->GetBackNetRUHForMoxInternalUse().IsAttached())
                return pEdge->FindBelongingCompRepScope();
        }
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

void KxmBrepTEdge::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    // Adds the UV geometry first and then the edge, skipping whichever is absent, so between zero
    // and two entries are appended.
    if (m_zUVGeomRUH.IsPaired())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(m_zUVGeomRUH.GetPairRUH()->GetOwner()));
    if (const KxmBrepEdgeTEdgeListRUH* pEdgeList = m_zEdgeRUH.GetPairRUH())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pEdgeList->GetOwner()));
}

KxmSmartPtr<KxmElement> KxmBrepTEdge::GetSharedElementForMoxInternalUse() const
{
    // The edge is the part that several trimmed edges can have in common; without one the result
    // is null.
    const KxmBrepEdgeTEdgeListRUH* pEdgeList = m_zEdgeRUH.GetPairRUH();
    return pEdgeList != nullptr ? KxmSmartPtr<KxmElement>(pEdgeList->GetOwner()) : KxmSmartPtr<KxmElement>();
}

KxmSmartPtr<KxmElement> KxmBrepTEdge::GetNextUserAsRingForMoxInternalUse() const
{
    // Moves around the uses of the edge, not along the loop, so repeated calls lead through the
    // trimmed edges that share it.
    return KXU_GUARD("KxmBrepTEdge::GetNextUserAsRingForMoxInternalUse",
                     [&] { return KxmSmartPtr<KxmElement>(MogNextMemberAsRing(&m_zEdgeRUH)->GetOwner()); });
}

void KxmBrepTEdge::SetUVGeom(const KxmSmartPtr<KxmBrepUVGeom>& pzUVGeom)
{
    KXU_GUARD("KxmBrepTEdge::SetUVGeom", [&] {
        // A null pointer is refused because the next line takes a hook inside the object.
        // RemoveUVGeom is the way to clear the link.
        KXU_ASSERT(!pzUVGeom.IsNull());
        m_zUVGeomRUH.Set(&pzUVGeom->GetTEdgeRUHForMoxInternalUse());
    });
}

void KxmBrepTEdge::RemoveUVGeom()
{
    // Undoes the link without deleting the UV geometry, unlike OnDeleteElement, so a caller with
    // its own reference can go on using it.
    KXU_GUARD("KxmBrepTEdge::RemoveUVGeom", [&] { m_zUVGeomRUH.Unlink(true); });
}

void KxmBrepTEdge::RemoveFromEdge()
{
    KXU_GUARD("KxmBrepTEdge::RemoveFromEdge", [&] {
        // Event 7 and the back net for this trimmed edge, then the ring-side
        // detach that releases the edge, then event 9 about this one.
        m_zEdgeRUH.Detach(true);
    });
}

KxmSmartPtr<KxmCompRep> KxmBrepTEdge::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepTEdge::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

void KxmBrepTEdge::SetDirectionForVuqInternalUse(int32_t iValue)
{
    KXU_GUARD("KxmBrepTEdge::SetDirectionForVuqInternalUse", [&] {
        // Announced before the value is overwritten, as in the other setters of archived values
        // here.
        PrepareChange();
        m_iDirection = iValue;
    });
}

void KxmBrepTEdge::SetBoundaryForVuqInternalUse(int32_t iValue)
{
    KXU_GUARD("KxmBrepTEdge::SetBoundaryForVuqInternalUse", [&] {
        PrepareChange();
        m_iBoundary = iValue;
    });
}

void KxmBrepTEdge::SetGeometryStatusForVuqInternalUse(int32_t iValue)
{
    KXU_GUARD("KxmBrepTEdge::SetGeometryStatusForVuqInternalUse", [&] {
        PrepareChange();
        m_iGeometryStatus = iValue;
    });
}

int32_t KxmBrepTEdge::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepTEdge::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

void KxmBrepTEdge::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    // User values are set without PrepareChange.
    KXU_GUARD("KxmBrepTEdge::SetUserValueForVuqInternalUse", [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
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

namespace {

// The ring's sentinel has no owner: a step onto it goes one further.
template <class THook>
KxmBrepTEdge* st_Neighbour(const THook& zHook, bool bNext)
{
    // A hook outside a ring has no neighbours, and this is settled before its links are followed.
    if (!zHook.IsAttached())
        return nullptr;
    const THook* p = bNext ? zHook.GetNextRUH() : zHook.GetPrevRUH();
    // In a ring of sentinel, A, B, the step after B meets the sentinel and goes on to A, and the
    // step before A ends at B. With A alone, both directions return A, so a caller walking the
    // ring has to stop at its starting point rather than wait for null.
    if (p != nullptr && p->GetOwner() == nullptr)
        p = bNext ? p->GetNextRUH() : p->GetPrevRUH();
    return p != nullptr ? p->GetOwner() : nullptr;
}

} // namespace

KxmBrepTEdge* KxmBrepTEdge::GetNeighbourInLoop(bool bNext) const
{
    return st_Neighbour(m_zLoopRUH, bNext);
}

KxmBrepTEdge* KxmBrepTEdge::GetNeighbourAtEdge(bool bNext) const
{
    // The neighbours here are other uses of the same edge. With exactly two uses, each is both the
    // next and the previous of the other.
    return st_Neighbour(m_zEdgeRUH, bNext);
}

} // namespace mox
