/*
 * Ties an edge to its curve, its two ends and the trimmed edges that use it. An end is reached in
 * two steps: the edge links to a trimmed vertex, and that one belongs to a vertex, so setting a
 * vertex first makes sure the trimmed vertex exists. End numbers are 1 for start and 2 for end.
 * Uses are kept in a list that accepts entries only while the edge is not attached directly to an
 * owner scope. The owning scope and rep are worked out from these links on request.
 */
#include "mox_model/brep/KxmBrepEdge.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_model/scope/KxmObjectPlugin.h"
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

void KxmBrepEdge::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepEdge::SerializeContents", [&] {
        KxmCompRepChildElement::SerializeContents(ar);
        MogSerializeModifyCounters(ar, m_iModifyCount, m_iOverallModifyCount);
    });
}

void KxmBrepEdge::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepEdge::SerializeRelations", [&] {
        KxmCompRepChildElement::SerializeRelations(ar);
        // Storing and loading share this sequence, so uses, start, end, curve and then the
        // optional back net must keep their order.
        m_zTEdgeListRUH.Serialize(ar);
        m_zStartRUH.Serialize(ar);
        m_zEndRUH.Serialize(ar);
        m_zCurveRUH.Serialize(ar);
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepEdge)))
            m_zBackNetRUH.Serialize(ar);
    });
}

void KxmBrepEdge::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepEdge::OnPostSerialize", [&] {
        KxmCompRepChildElement::OnPostSerialize(ar);
        // The same test as in SerializeRelations, so the plugin is told of an attachment only for
        // archives in which the back-net link was handled too.
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepEdge)))
            GetObjectPlugin()->OnPostAttachEdgeToCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

void KxmBrepEdge::OnPreDeleteThisWithoutThrowEvent()
{
    KXU_GUARD("KxmBrepEdge::OnPreDeleteThisWithoutThrowEvent", [&] {
        KxmCompRepChildElement::OnPreDeleteThisWithoutThrowEvent();
        // Counterpart of the attach call in OnPostSerialize, made here without an archive test. It
        // comes before the deletion, while the edge can still be passed as an object.
        GetObjectPlugin()->OnPreDetachEdgeFromCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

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
        // The smart pointer in the condition keeps the curve alive for the whole call.
        // KxmBrepCurve::OnDeleteElement unlinks from its own side, so the edge's hold may vanish
        // midway. The two ends below follow the same pattern.
        if (KxmBrepCurvePtr pzCurve = m_zCurveRUH.GetPair())
            pzCurve->DeleteElement();
        if (KxmSmartPtr<KxmBrepTVertex> pzStart = m_zStartRUH.GetPair())
            pzStart->DeleteElement();
        if (KxmSmartPtr<KxmBrepTVertex> pzEnd = m_zEndRUH.GetPair())
            pzEnd->DeleteElement();
        // Deletes the using trimmed edges, whereas RemoveAllTEdge only takes them off the list.
        m_zTEdgeListRUH.DeleteAllMembers();
        // Let go after the curve, ends and uses have been dealt with, and before the base class
        // completes the deletion.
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
        // Three sources are offered to the search: the back net, the directly owning scope and the
        // trimmed edges using this edge. KxmBrepCurve relies on this result for its own scope.
        return MogFindScopeOfSharedElement(m_zBackNetRUH, GetOwnerCompRepScopePointer(), m_zTEdgeListRUH);
    });
}

// Appends to the list without clearing it, and skips unpaired links. An edge with a start and a
// curve but no end adds two entries: the start's trimmed vertex, then the curve. The vertices
// behind the trimmed vertices are not added here.
void KxmBrepEdge::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    for (const KxmBrepEdgeTVertexRUH* pRUH : {&m_zStartRUH, &m_zEndRUH}) {
        if (pRUH->IsPaired())
            vzBelow.push_back(KxmSmartPtr<KxmElement>(pRUH->GetPairRUH()->GetOwner()));
    }
    if (m_zCurveRUH.IsPaired())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(m_zCurveRUH.GetPairRUH()->GetOwner()));
}

// The upward counterpart of CollectElementsBelowForMoxInternalUse; it also appends, so entries
// already in the list remain.
void KxmBrepEdge::CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzUsers) const
{
    for (const KxmSmartPtr<KxmBrepTEdge>& pzTEdge : m_zTEdgeListRUH.CollectMembers())
        vzUsers.push_back(KxmSmartPtr<KxmElement>(pzTEdge));
}

void KxmBrepEdge::SetCurve(const KxmSmartPtr<KxmBrepCurve>& pzCurve)
{
    KXU_GUARD("KxmBrepEdge::SetCurve", [&] {
        // Null is a caller error here, as the next line needs the curve's side of the link.
        // RemoveCurve is the way to leave the edge without one.
        KXU_ASSERT(!pzCurve.IsNull());
        m_zCurveRUH.Set(&pzCurve->GetEdgeRUHForMoxInternalUse());
    });
}

bool KxmBrepEdge::IsSetCurve() const
{
    return m_zCurveRUH.IsPaired();
}

void KxmBrepEdge::RemoveCurve()
{
    // Parts the pair without calling DeleteElement, so a curve that is still referenced elsewhere
    // lives on.
    KXU_GUARD("KxmBrepEdge::RemoveCurve", [&] { m_zCurveRUH.Unlink(true); });
}

// Returns the trimmed vertex of one end and creates it on first need. With iType 2 and an unpaired
// end, it picks m_zEndRUH, creates the object, links it and stores 2 as its connection; a second
// call returns the same object.
KxmSmartPtr<KxmBrepTVertex> KxmBrepEdge::PrepareTVertex(int32_t iType)
{
    return KXU_GUARD("KxmBrepEdge::PrepareTVertex", [&] {
        KXU_ASSERT(iType == 1 || iType == 2);
        KxmBrepEdgeTVertexRUH& zLink = iType == 1 ? m_zStartRUH : m_zEndRUH;
        // Reusing the existing one means that setting an end's vertex repeatedly does not pile up
        // trimmed vertices.
        if (zLink.IsPaired())
            return zLink.GetPair();
        KxmSmartPtr<KxmBrepTVertex> pzTVertex;
        // Created in this edge's object family. The cast leaves the pointer null if the type does
        // not fit, which the assertion below catches.
        MogCreateObjectByRuntimeClass(GetObjectFamily(), KXM_RUNTIME_CLASS(KxmBrepTVertex)).DynamicCast(pzTVertex);
        KXU_ASSERT(!pzTVertex.IsNull());
        zLink.Set(&pzTVertex->GetEdgeRUHForMoxInternalUse());
        pzTVertex->SetConnectionForVuqInternalUse(iType);
        return pzTVertex;
    });
}

void KxmBrepEdge::SetStartVertex(const KxmSmartPtr<KxmBrepVertex>& pzStartVertex)
{
    KXU_GUARD("KxmBrepEdge::SetStartVertex", [&] {
        KXU_ASSERT(!pzStartVertex.IsNull());
        // The edge stores no direct link to the vertex; it is the trimmed vertex that joins the
        // vertex's members.
        pzStartVertex->AddTVertex(PrepareTVertex(1));
    });
}

void KxmBrepEdge::SetEndVertex(const KxmSmartPtr<KxmBrepVertex>& pzEndVertex)
{
    KXU_GUARD("KxmBrepEdge::SetEndVertex", [&] {
        KXU_ASSERT(!pzEndVertex.IsNull());
        pzEndVertex->AddTVertex(PrepareTVertex(2));
    });
}

// A type other than 1 or 2 is ignored without any error, whereas PrepareTVertex asserts on it.
void KxmBrepEdge::SetVertex(int32_t iType, const KxmSmartPtr<KxmBrepVertex>& pzVertex)
{
    KXU_GUARD("KxmBrepEdge::SetVertex", [&] {
        if (iType == 1)
            SetStartVertex(pzVertex);
        else if (iType == 2)
            SetEndVertex(pzVertex);
    });
}

namespace {

// Follows both steps from the end link to the vertex. An end without a trimmed vertex gives null
// at the first step.
KxmSmartPtr<KxmBrepVertex> VertexOfEnd(const KxmBrepEdgeTVertexRUH& zLink)
{
    const KxmBrepTVertexEdgeRUH* pPair = zLink.GetPairRUH();
    if (pPair == nullptr)
        return KxmSmartPtr<KxmBrepVertex>();
    return pPair->GetOwner()->GetVertex();
}

// The end's trimmed vertex leaves its vertex; the member-side detach of a
// using ring prepares both, updates the back net, releases the vertex and
// sends event 9 about both.
void RemoveVertexOfEnd(const KxmBrepEdgeTVertexRUH& zLink)
{
    const KxmBrepTVertexEdgeRUH* pPair = zLink.GetPairRUH();
    if (pPair == nullptr)
        return;
    KxmBrepTVertex* pTVertex = pPair->GetOwner();
    // Only the step to the vertex is cut. The edge keeps its trimmed vertex, so a later
    // SetStartVertex or SetEndVertex finds the end still paired and reuses it.
    pTVertex->GetVertexRUHForMoxInternalUse().Detach(true);
}

} // namespace

KxmSmartPtr<KxmBrepVertex> KxmBrepEdge::GetStartVertex() const
{
    return KXU_GUARD("KxmBrepEdge::GetStartVertex", [&] { return VertexOfEnd(m_zStartRUH); });
}

KxmSmartPtr<KxmBrepVertex> KxmBrepEdge::GetEndVertex() const
{
    return KXU_GUARD("KxmBrepEdge::GetEndVertex", [&] { return VertexOfEnd(m_zEndRUH); });
}

// Types other than 1 and 2 give null, the same answer as for an end that has no vertex.
KxmSmartPtr<KxmBrepVertex> KxmBrepEdge::GetVertex(int32_t iType) const
{
    return KXU_GUARD("KxmBrepEdge::GetVertex", [&] {
        if (iType == 1)
            return GetStartVertex();
        if (iType == 2)
            return GetEndVertex();
        return KxmSmartPtr<KxmBrepVertex>();
    });
}

// Tests the vertex and not the link: after RemoveStartVertex this is false although
// GetStartTVertex can still return an object.
bool KxmBrepEdge::IsSetStartVertex() const
{
    return KXU_GUARD("KxmBrepEdge::IsSetStartVertex", [&] { return !GetStartVertex().IsNull(); });
}

bool KxmBrepEdge::IsSetEndVertex() const
{
    return KXU_GUARD("KxmBrepEdge::IsSetEndVertex", [&] { return !GetEndVertex().IsNull(); });
}

bool KxmBrepEdge::IsSetVertex(int32_t iType) const
{
    return KXU_GUARD("KxmBrepEdge::IsSetVertex", [&] {
        if (iType == 1)
            return IsSetStartVertex();
        if (iType == 2)
            return IsSetEndVertex();
        return false;
    });
}

void KxmBrepEdge::RemoveStartVertex()
{
    KXU_GUARD("KxmBrepEdge::RemoveStartVertex", [&] { RemoveVertexOfEnd(m_zStartRUH); });
}

void KxmBrepEdge::RemoveEndVertex()
{
    KXU_GUARD("KxmBrepEdge::RemoveEndVertex", [&] { RemoveVertexOfEnd(m_zEndRUH); });
}

void KxmBrepEdge::RemoveVertex(int32_t iType)
{
    KXU_GUARD("KxmBrepEdge::RemoveVertex", [&] {
        if (iType == 1)
            RemoveStartVertex();
        else if (iType == 2)
            RemoveEndVertex();
    });
}

// Goes further than RemoveStartVertex and RemoveEndVertex: the trimmed vertices themselves leave
// the edge, so the next call that sets a vertex has to create new ones.
void KxmBrepEdge::RemoveAllTVertex()
{
    KXU_GUARD("KxmBrepEdge::RemoveAllTVertex", [&] {
        m_zStartRUH.Unlink(true);
        m_zEndRUH.Unlink(true);
    });
}

void KxmBrepEdge::InsertTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzPos, const KxmSmartPtr<KxmBrepTEdge>& pzTEdge)
{
    KXU_GUARD("KxmBrepEdge::InsertTEdge", [&] {
        KXU_ASSERT(!pzTEdge.IsNull());
        // An edge attached directly to an owner scope takes no uses, so that attachment must be
        // ended before the first trimmed edge is added.
        KXU_ASSERT(!IsIsolatedEdge());
        // A null position is legal and is passed on as null, which is how AddTEdge calls this
        // method.
        KxmBrepTEdgeEdgeRUH* pzPosRUH = pzPos.IsNull() ? nullptr : &pzPos->GetEdgeRUHForMoxInternalUse();
        m_zTEdgeListRUH.Insert(pzPosRUH, &pzTEdge->GetEdgeRUHForMoxInternalUse());
    });
}

void KxmBrepEdge::AddTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge)
{
    KXU_GUARD("KxmBrepEdge::AddTEdge", [&] { InsertTEdge(KxmSmartPtr<KxmBrepTEdge>(), pzTEdge); });
}

bool KxmBrepEdge::IsSetTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const
{
    return KXU_GUARD("KxmBrepEdge::IsSetTEdge", [&] {
        KXU_ASSERT(!pzTEdge.IsNull());
        return m_zTEdgeListRUH.IsMember(&pzTEdge->GetEdgeRUHForMoxInternalUse());
    });
}

void KxmBrepEdge::RemoveTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge)
{
    KXU_GUARD("KxmBrepEdge::RemoveTEdge", [&] {
        // The detach below works on the trimmed edge's own link and would act on whichever edge it
        // belongs to, so membership in this edge is checked first. The check also rejects null.
        KXU_ASSERT(IsSetTEdge(pzTEdge));
        // Event 7 and the back net for the trimmed edge, then the ring-side
        // detach that releases the edge, then event 9 about the trimmed edge.
        pzTEdge->GetEdgeRUHForMoxInternalUse().Detach(true);
    });
}

void KxmBrepEdge::RemoveAllTEdge()
{
    KXU_GUARD("KxmBrepEdge::RemoveAllTEdge", [&] {
        // The last use may hold the last reference on the edge.
        const KxmSmartPtr<KxmBrepEdge> pzSelf(this);
        m_zTEdgeListRUH.RemoveAll(true);
    });
}

void KxmBrepEdge::SetFirstTEdgeAsRing(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge)
{
    KXU_GUARD("KxmBrepEdge::SetFirstTEdgeAsRing", [&] {
        // The trimmed edge must already be in the list; a new one has to go through InsertTEdge or
        // AddTEdge first.
        KXU_ASSERT(IsSetTEdge(pzTEdge));
        m_zTEdgeListRUH.SetFirstAsRing(&pzTEdge->GetEdgeRUHForMoxInternalUse());
    });
}

// Decided by the owner scope link alone and not by an empty list of uses. An edge with neither
// uses nor an owner scope is therefore not isolated.
bool KxmBrepEdge::IsIsolatedEdge() const
{
    return GetOwnerScopeRUHForMoxInternalUse().IsAttached();
}

KxmSmartPtr<KxmCompRep> KxmBrepEdge::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepEdge::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

void KxmBrepEdge::SetModifyCountsForVuqInternalUse(int32_t iModify, int32_t iOverallModify)
{
    KXU_GUARD("KxmBrepEdge::SetModifyCountsForVuqInternalUse", [&] {
        // One call covers both counters, and it precedes the writes so that it still meets the old
        // values.
        PrepareChange();
        m_iModifyCount = iModify;
        m_iOverallModifyCount = iOverallModify;
    });
}

int32_t KxmBrepEdge::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepEdge::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

// No PrepareChange here: the user values are not part of SerializeContents. As the array has two
// elements, the valid indices are 0 and 1.
void KxmBrepEdge::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    KXU_GUARD("KxmBrepEdge::SetUserValueForVuqInternalUse", [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

// Gives the intermediate object of the start, even when no vertex is attached to it;
// GetStartVertex goes one step further.
KxmSmartPtr<KxmBrepTVertex> KxmBrepEdge::GetStartTVertex() const
{
    return m_zStartRUH.GetPair();
}

KxmSmartPtr<KxmBrepTVertex> KxmBrepEdge::GetEndTVertex() const
{
    return m_zEndRUH.GetPair();
}

// Fetching the holder announces no change; that happens once its GetGeometryPtr is called.
KxmSmartPtr<KxmBrepCurve> KxmBrepEdge::GetCurve() const
{
    return m_zCurveRUH.GetPair();
}

} // namespace mox
