/*
 * Keeps a graph of vertices in a uv plane and the edges between them, with a count on each edge
 * that is positive on a patch boundary and 0 inside. Edges hold counted references to their two
 * vertices, while a vertex lists its edges by plain pointers, so the two do not keep each other
 * alive. SetVertex and DetachFromVertices therefore have to change both sides together. The graph
 * finds an edge by its unordered pair of vertices and also holds its edges in a list. Stepping
 * from edge to edge around a vertex follows the angle only after the vertex has sorted its edges.
 */
#include "vuq_intersect/surface_surface/KitSsi2Graph.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <functional>

namespace vuq {

namespace {

// Two pi, the angle given to an edge whose direction yields none.
constexpr double c_dFullTurn = 6.283185307179586;

using VertexCounted = KxuRefCountPointeeImpl<KitSsi2Vertex>;
using EdgeCounted = KxuRefCountPointeeImpl<KitSsi2Edge>;

} // namespace

// ---------------------------------------------------------------- vertex

KitSsi2Vertex::KitSsi2Vertex(int32_t iClass, const double adUvDiv[2], const double adUvRef[2],
                             int32_t iRefBoundaryPos)
    : m_iClass(iClass), m_adUvDiv{adUvDiv[0], adUvDiv[1]}, m_adUvRef{adUvRef[0], adUvRef[1]},
      m_iRefBoundaryPos(iRefBoundaryPos)
{
}

KitSsi2Vertex::~KitSsi2Vertex() = default;

KitSsi2VertexPtr KitSsi2Vertex::Create(int32_t iClass, const double adUvDiv[2], const double adUvRef[2],
                                       int32_t iRefBoundaryPos)
{
    return KXU_GUARD("KitSsi2Vertex::Create", [&] {
        KXU_ASSERT(adUvDiv != nullptr && adUvRef != nullptr);
        return KitSsi2VertexPtr(new VertexCounted(iClass, adUvDiv, adUvRef, iRefBoundaryPos));
    });
}

// Searches by address and returns -1 for an edge that is not attached to this vertex.
int KitSsi2Vertex::FindEdgeIndex(const KitSsi2EdgePtr& pzEdge) const
{
    return KXU_GUARD("KitSsi2Vertex::FindEdgeIndex", [&] {
        const auto it = std::find(m_vpzRelatedEdge.begin(), m_vpzRelatedEdge.end(), pzEdge.Get());
        return it == m_vpzRelatedEdge.end() ? -1 : static_cast<int>(it - m_vpzRelatedEdge.begin());
    });
}

// Wraps at the end of the list: with 3 edges, index 2 is followed by (2 + 1) % 3 = 0. A single
// edge is its own successor. The order is counterclockwise only if SortRelatedEdgeInCcw ran after
// the last edge was attached, because SetVertex appends at the end.
KitSsi2EdgePtr KitSsi2Vertex::GetNextEdge(const KitSsi2EdgePtr& pzEdge) const
{
    return KXU_GUARD("KitSsi2Vertex::GetNextEdge", [&] {
        const int iCur = FindEdgeIndex(pzEdge);
        KXU_ASSERT(0 <= iCur);
        const size_t n = m_vpzRelatedEdge.size();
        return KitSsi2EdgePtr(m_vpzRelatedEdge[(static_cast<size_t>(iCur) + 1) % n]);
    });
}

KitSsi2EdgePtr KitSsi2Vertex::GetPrevEdge(const KitSsi2EdgePtr& pzEdge) const
{
    return KXU_GUARD("KitSsi2Vertex::GetPrevEdge", [&] {
        const int iCur = FindEdgeIndex(pzEdge);
        KXU_ASSERT(0 <= iCur);
        const size_t n = m_vpzRelatedEdge.size();
        // Adding n before subtracting keeps the unsigned value from going below zero: index 0 of 3
        // gives (0 + 3 - 1) % 3 = 2.
        return KitSsi2EdgePtr(m_vpzRelatedEdge[(static_cast<size_t>(iCur) + n - 1) % n]);
    });
}

// Moves every edge end from this vertex to pzVtx. An edge that already had its other end there
// becomes a loop. It is still moved and is also put into pvpzLoopEdge, so that the caller can deal
// with it.
void KitSsi2Vertex::MergeTo(const KitSsi2VertexPtr& pzVtx, std::vector<KitSsi2EdgePtr>* pvpzLoopEdge)
{
    KXU_GUARD("KitSsi2Vertex::MergeTo", [&] {
        KXU_ASSERT(!pzVtx.IsNull());
        // The last edge moved may hold the last reference to this vertex,
        // and the list changes as edges move: hold both while working.
        const KitSsi2VertexPtr pzSelf(this);
        const std::vector<KitSsi2EdgePtr> vpzEdge(m_vpzRelatedEdge.begin(), m_vpzRelatedEdge.end());
        for (const KitSsi2EdgePtr& pzEdge : vpzEdge) {
            const int iVtx = pzEdge->GetVertexIndex(pzSelf);
            KXU_ASSERT(0 <= iVtx && iVtx < 2);
            if (pvpzLoopEdge != nullptr && pzEdge->m_apzVtx[1 - iVtx] == pzVtx)
                pvpzLoopEdge->push_back(pzEdge);
            pzEdge->SetVertex(iVtx, pzVtx);
        }
    });
}

// Takes out all entries of the edge, which matters for a loop, since SetVertex lists it once for
// each end. An edge that is not listed changes nothing.
void KitSsi2Vertex::RemoveRelatedEdge(const KitSsi2Edge* pEdge)
{
    m_vpzRelatedEdge.erase(std::remove(m_vpzRelatedEdge.begin(), m_vpzRelatedEdge.end(), pEdge),
                           m_vpzRelatedEdge.end());
}

// Orders the edges by the angle between the u axis and the straight line to the other vertex,
// using the m_adUvDiv positions.
void KitSsi2Vertex::SortRelatedEdgeInCcw(double dTol)
{
    static const char* const acName = "KitSsi2Vertex::SortRelatedEdgeInCcw";
    KXU_GUARD(acName, [&] {
        // A multimap puts an equal key after the ones already there, so
        // ties keep the list order.
        std::multimap<double, KitSsi2Edge*> mapByAngle;
        for (KitSsi2Edge* pzEdge : m_vpzRelatedEdge) {
            const KitSsi2Vertex* pzV0 = pzEdge->m_apzVtx[0].Get();
            const KitSsi2Vertex* pzV1 = pzEdge->m_apzVtx[1].Get();
            KXU_ASSERT(pzV0 != nullptr && pzV1 != nullptr);
            double adDir[2] = {pzV1->m_adUvDiv[0] - pzV0->m_adUvDiv[0], pzV1->m_adUvDiv[1] - pzV0->m_adUvDiv[1]};
            // The difference runs from vertex 0 to vertex 1, so it is turned round when this is
            // vertex 1. For this vertex at (1, 1) and the other at (0, 1), the difference (1, 0)
            // becomes (-1, 0), which points away from here.
            if (pzV1 == this) {
                adDir[0] = -adDir[0];
                adDir[1] = -adDir[1];
            }
            static const double adAxisU[2] = {1.0, 0.0};
            double dAngle = 0.0;
            const int iRc = hxVecRad2_2D(dTol, adDir, adAxisU, &dAngle);
            // The failure is logged and the edge still gets a key, so it is not lost when the list
            // is rebuilt.
            if (iRc != 0) {
                KxuErrorLog::ErrorClear(acName, iRc, "hxVecRad2_2D", __FILE__, __LINE__);
                dAngle = c_dFullTurn;
            }
            mapByAngle.emplace(dAngle, pzEdge);
        }
        // The list is emptied only after every edge has its angle, so a failed assertion above
        // leaves it as it was.
        m_vpzRelatedEdge.clear();
        for (const auto& zEntry : mapByAngle)
            m_vpzRelatedEdge.push_back(zEntry.second);
    });
}

// ------------------------------------------------------------------ edge

KitSsi2Edge::KitSsi2Edge(int32_t nPatchBoundary) : m_nPatchBoundary(nPatchBoundary) {}

// Vertices hold plain pointers to the edge, which would dangle if it did not take itself off their
// lists.
KitSsi2Edge::~KitSsi2Edge()
{
    DetachFromVertices();
}

KitSsi2EdgePtr KitSsi2Edge::Create(const KitSsi2VertexPtr& pzVtx0, const KitSsi2VertexPtr& pzVtx1,
                                   bool bAtPatchBoundary)
{
    return KXU_GUARD("KitSsi2Edge::Create", [&] {
        KXU_ASSERT(!pzVtx0.IsNull() && !pzVtx1.IsNull());
        // Both ends must differ, so a loop can arise only later, through SetVertex.
        KXU_ASSERT(pzVtx0 != pzVtx1);
        KitSsi2EdgePtr pzEdge(new EdgeCounted(bAtPatchBoundary ? 1 : 0));
        pzEdge->SetVertex(0, pzVtx0);
        pzEdge->SetVertex(1, pzVtx1);
        return pzEdge;
    });
}

void KitSsi2Edge::SetVertex(int iVtx, const KitSsi2VertexPtr& pzVtx)
{
    KXU_GUARD("KitSsi2Edge::SetVertex", [&] {
        KXU_ASSERT(!pzVtx.IsNull());
        KXU_ASSERT(0 <= iVtx && iVtx < 2);
        // Room first, so that a failed append leaves the edge as it was.
        pzVtx->m_vpzRelatedEdge.reserve(pzVtx->m_vpzRelatedEdge.size() + 1);
        KitSsi2VertexPtr& pzSlot = m_apzVtx[iVtx];
        // The edge leaves the old vertex's list before the slot is overwritten, because the
        // assignment may release the last reference to that vertex. Setting the same vertex again
        // moves the edge to the end of its list.
        if (!pzSlot.IsNull())
            pzSlot->RemoveRelatedEdge(this);
        pzSlot = pzVtx;
        pzVtx->m_vpzRelatedEdge.push_back(this);
    });
}

// Also run by the destructor, which no exception may leave. A second call finds both slots null
// and does nothing.
void KitSsi2Edge::DetachFromVertices()
{
    KXU_GUARD_CLEAR("KitSsi2Edge::DetachFromVertices", "", [&] {
        for (KitSsi2VertexPtr& pzVtx : m_apzVtx) {
            if (!pzVtx.IsNull()) {
                // The list entry goes first, since Reset may destroy the vertex.
                pzVtx->RemoveRelatedEdge(this);
                pzVtx.Reset();
            }
        }
    });
}

// Replaces the edge by two, from vertex 0 to pzVtx and from pzVtx to vertex 1. pzVtx must be
// neither of the ends, as Create refuses equal vertices. The halves are not entered into a
// KitSsi2Graph here.
void KitSsi2Edge::BreakByVertex(const KitSsi2VertexPtr& pzVtx, KitSsi2EdgePtr* ppzEdge0, KitSsi2EdgePtr* ppzEdge1)
{
    KXU_GUARD("KitSsi2Edge::BreakByVertex", [&] {
        KXU_ASSERT(!pzVtx.IsNull());
        const bool bBoundary = IsPatchBoundary();
        KitSsi2EdgePtr pzEdge0 = Create(m_apzVtx[0], pzVtx, bBoundary);
        KitSsi2EdgePtr pzEdge1 = Create(pzVtx, m_apzVtx[1], bBoundary);
        // Create starts a boundary edge at 1, so the full count is copied: an edge with count 3
        // gives two halves with count 3 each.
        if (m_nPatchBoundary > 0) {
            pzEdge0->m_nPatchBoundary = m_nPatchBoundary;
            pzEdge1->m_nPatchBoundary = m_nPatchBoundary;
        }
        // Has to follow the creation of the halves, because it clears the two vertices they are
        // built from.
        DetachFromVertices();
        if (ppzEdge0 != nullptr)
            *ppzEdge0 = std::move(pzEdge0);
        if (ppzEdge1 != nullptr)
            *ppzEdge1 = std::move(pzEdge1);
    });
}

void KitSsi2Edge::MergeTo(const KitSsi2EdgePtr& pzEdge)
{
    KXU_GUARD("KitSsi2Edge::MergeTo", [&] {
        KXU_ASSERT(!pzEdge.IsNull());
        // An inside edge prevails over a boundary one: counts 2 and 1 add up to 3, but if either
        // edge has 0 the result is 0.
        if (pzEdge->m_nPatchBoundary > 0)
            pzEdge->m_nPatchBoundary = m_nPatchBoundary <= 0 ? 0 : pzEdge->m_nPatchBoundary + m_nPatchBoundary;
        DetachFromVertices();
    });
}

KitSsi2VertexPtr KitSsi2Edge::GetVertex(int i) const
{
    KXU_ASSERT(0 <= i && i < 2);
    return m_apzVtx[i];
}

// Returns -1 when the vertex is neither end, and 0 for a loop, whose ends are the same.
int KitSsi2Edge::GetVertexIndex(const KitSsi2VertexPtr& pzVtx) const
{
    if (m_apzVtx[0] == pzVtx)
        return 0;
    if (m_apzVtx[1] == pzVtx)
        return 1;
    return -1;
}

// ----------------------------------------------------------------- graph

bool KitSsi2Graph::KeyLess::operator()(const std::pair<KitSsi2VertexPtr, KitSsi2VertexPtr>& a,
                                       const std::pair<KitSsi2VertexPtr, KitSsi2VertexPtr>& b) const
{
    // std::less gives a total order even for unrelated pointers, which the plain < operator does
    // not promise. The order follows addresses, so it can differ from run to run.
    const std::less<const KitSsi2Vertex*> less;
    if (a.first.Get() != b.first.Get())
        return less(a.first.Get(), b.first.Get());
    return less(a.second.Get(), b.second.Get());
}

KitSsi2Graph::KitSsi2Graph() = default;

KitSsi2Graph::~KitSsi2Graph()
{
    m_mapEdge.clear();
    m_vpzEdge.clear();
}

// The vertex with the lower address goes first in the key, so (a, b) and (b, a) share one slot. A
// pair that is not yet known gets a new, null slot.
KitSsi2EdgePtr& KitSsi2Graph::Slot(const KitSsi2VertexPtr& pzVtx0, const KitSsi2VertexPtr& pzVtx1)
{
    const bool bSwap = std::less<const KitSsi2Vertex*>()(pzVtx1.Get(), pzVtx0.Get());
    return m_mapEdge[bSwap ? std::make_pair(pzVtx1, pzVtx0) : std::make_pair(pzVtx0, pzVtx1)];
}

KitSsi2EdgePtr KitSsi2Graph::CreateEdgeAtPatchBoundary(const KitSsi2VertexPtr& pzVtx0,
                                                       const KitSsi2VertexPtr& pzVtx1)
{
    return KXU_GUARD("KitSsi2Graph::CreateEdgeAtPatchBoundary", [&] {
        KitSsi2EdgePtr& pzSlot = Slot(pzVtx0, pzVtx1);
        if (!pzSlot.IsNull()) {
            // Asking again for the same boundary edge raises its count, so three calls leave it at
            // 3. An edge made inside the patch stays at 0.
            if (pzSlot->m_nPatchBoundary > 0)
                ++pzSlot->m_nPatchBoundary;
            return pzSlot;
        }
        KitSsi2EdgePtr pzEdge = KitSsi2Edge::Create(pzVtx0, pzVtx1, true);
        // Room is made before the slot is filled, so a failed allocation cannot leave the edge in
        // the map but not in the list.
        m_vpzEdge.reserve(m_vpzEdge.size() + 1);
        pzSlot = pzEdge;
        m_vpzEdge.push_back(pzEdge);
        return pzEdge;
    });
}

// An inside edge takes the place of a boundary edge between the same vertices, while an existing
// inside edge is returned unchanged.
KitSsi2EdgePtr KitSsi2Graph::CreateEdgeInPatch(const KitSsi2VertexPtr& pzVtx0, const KitSsi2VertexPtr& pzVtx1)
{
    return KXU_GUARD("KitSsi2Graph::CreateEdgeInPatch", [&] {
        KitSsi2EdgePtr& pzSlot = Slot(pzVtx0, pzVtx1);
        if (!pzSlot.IsNull() && pzSlot->m_nPatchBoundary > 0) {
            // The replaced edge stays on its vertices until its last holder
            // lets it go.
            RemoveEdge(pzSlot);
            pzSlot.Reset();
        }
        if (pzSlot.IsNull()) {
            KitSsi2EdgePtr pzEdge = KitSsi2Edge::Create(pzVtx0, pzVtx1, false);
            m_vpzEdge.reserve(m_vpzEdge.size() + 1);
            pzSlot = pzEdge;
            m_vpzEdge.push_back(pzEdge);
        }
        return pzSlot;
    });
}

// Takes the edge off the list only. The edge stays attached to its vertices, and its slot in
// m_mapEdge is not touched, which is why CreateEdgeInPatch resets the slot itself.
void KitSsi2Graph::RemoveEdge(const KitSsi2EdgePtr& pzEdge)
{
    KXU_GUARD("KitSsi2Graph::RemoveEdge", [&] {
        KXU_ASSERT(!pzEdge.IsNull());
        // pzEdge may be one of the entries: compare by a plain pointer.
        const KitSsi2Edge* p = pzEdge.Get();
        m_vpzEdge.erase(std::remove_if(m_vpzEdge.begin(), m_vpzEdge.end(),
                                       [p](const KitSsi2EdgePtr& e) { return e.Get() == p; }),
                        m_vpzEdge.end());
    });
}

} // namespace vuq
