/*
 * Groups an unordered set of edges into connected chains of directed edges. Edges connect only
 * where they share the same vertex object, so the entry point with a positive tolerance first
 * merges vertices lying close together, which changes the model itself. The chain builder then
 * takes a seed from the set of pending edges, walks backward from its start and forward from its
 * end, and removes each edge it places. The neighbour search reads that same set, so an edge lands
 * in just one chain. Branches either end a chain or are settled by comparing angles.
 */
#include "vuq_topology/illegal_face/ax_ExtractConnectedEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "vecmath/hx_vector.h"

#include <cmath>
#include <deque>

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;

namespace {

const double TWO_PI = 2.0 * M_PI;

// The direction in which the edge leaves the vertex, one of its ends.
void st_LeavingDirection(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, double adDir[3])
{
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        AX_RAISE("ax_GetEdgeVertices");
    // Vertices are compared by pointer, so the caller must pass the very vertex the edge refers
    // to; one that merely coincides in position fails the check below.
    const bool bAtStart = apzVertex[0] == pzVertex;
    if (!bAtStart)
        AX_CHECK(apzVertex[1] == pzVertex);
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    double adStart[3], adEnd[3], adStartDer[3], adEndDer[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 1, adStart, adEnd, adStartDer, adEndDer) != 0)
        AX_RAISE("gm_GetNbcTerminals");
    // The end derivative points along the curve and so into the end vertex; negating it gives the
    // direction away from that vertex. A curve running along +x leaves its start with +x and its
    // end with -x.
    for (int i = 0; i < 3; ++i)
        adDir[i] = bAtStart ? adStartDer[i] : -adEndDer[i];
}

// The angle at V between the directions in which the two edges leave it:
// pi for edges that continue each other straight, 0 for one turning back
// onto the other. 0; 99 on failure (logged, *pdAngle untouched).
int st_CheckAngleBetweenEdges(const double adTol[3], AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2,
                              AX_ELEMENT* pzVertex, double* pdAngle)
{
    return KXU_GUARD_RC("st_CheckAngleBetweenEdges", 99, [&]() -> int {
        AX_CHECK(pdAngle != nullptr);
        double adDir1[3], adDir2[3];
        st_LeavingDirection(adTol, pzEdge1, pzVertex, adDir1);
        st_LeavingDirection(adTol, pzEdge2, pzVertex, adDir2);
        *pdAngle = hxVecAng(adTol[1], adDir1, adDir2);
        return 0;
    });
}

// The directed edge that continues the chain at the start (side 1) or the
// end (side 2) of zCurrent, taken from the pending edges; empty when none.
KtpDirectedEdge st_GetNeighborDirectedEdge(const KtpDirectedEdge& zCurrent, int iSide, const st_ElementIdSet& zPending,
                                           bool bStopAtBranch, const st_ElementIdSet& zInput)
{
    return KXU_GUARD("st_GetNeighborDirectedEdge", [&]() -> KtpDirectedEdge {
        AX_ELEMENT* const pzVertex = iSide == 1 ? zCurrent.GetStartVertex() : zCurrent.GetEndVertex();
        int nAround = 0;
        StAxArrayHolder<AX_ELEMENT*> zAround;
        if (ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, &nAround, &zAround.p) != 0)
            AX_RAISE("ax_CollectAllNonDegenEdgesAroundVertex");
        AX_ELEMENT* pzCandidate = nullptr;
        // With branch stopping, edges are counted against the full input, not the pending set. If
        // three given edges meet here and two are already placed, one is pending but the count is
        // still 3, so the vertex stays a branch whatever the order of processing.
        if (bStopAtBranch) {
            int nInput = 0;
            for (int i = 0; i < nAround; ++i) {
                AX_ELEMENT* const pz = zAround.p[i];
                if (zInput.count(pz) == 0)
                    continue;
                ++nInput;
                if (zPending.count(pz) != 0)
                    pzCandidate = pz;
            }
            // Three or more given edges meet here: the chain ends.
            if (nInput > 2)
                return KtpDirectedEdge(nullptr, 1);
        } else {
            double adTol[3];
            if (ax_GetTol(adTol) != 0)
                AX_RAISE("ax_GetTol");
            AX_ELEMENT* const pzEdge = zCurrent.GetEdge();
            double dBest = 0.0;
            for (int i = 0; i < nAround; ++i) {
                AX_ELEMENT* const pz = zAround.p[i];
                if (zPending.count(pz) == 0)
                    continue;
                double dAngle = TWO_PI;
                // A failed angle is not fatal: the error is cleared and the edge gets 2 pi, which
                // ranks it behind neighbours with a measured angle. It can still be chosen when
                // nothing else is pending, because the first candidate is taken whatever its
                // angle.
                if (st_CheckAngleBetweenEdges(adTol, pzEdge, pz, pzVertex, &dAngle) != 0) {
                    ax_ErrorClear("st_GetNeighborDirectedEdge", 0, "st_CheckAngleBetweenEdges", __FILE__, __LINE__);
                    dAngle = TWO_PI;
                }
                if (pzCandidate == nullptr || dAngle < dBest) {
                    pzCandidate = pz;
                    dBest = dAngle;
                }
            }
        }
        if (pzCandidate == nullptr)
            return KtpDirectedEdge(nullptr, 1);
        AX_ELEMENT* pzStart = nullptr;
        if (ax_GetEdgeStartVertex(pzCandidate, &pzStart) != 0)
            AX_RAISE("ax_GetEdgeStartVertex");
        // Before the current edge the neighbour ends at the vertex, after it
        // the neighbour starts there.
        const bool bStartsHere = pzStart == pzVertex;
        // For example, on side 1 a neighbour that starts at the shared vertex is walked in reverse
        // (-1) so that it ends there; on side 2 the same neighbour keeps its own direction (1).
        const int iDirection = iSide == 1 ? (bStartsHere ? -1 : 1) : (bStartsHere ? 1 : -1);
        return KtpDirectedEdge(pzCandidate, iDirection);
    });
}

} // namespace

// Results are appended to the output vector, which is not cleared first, and sequences added
// before a failure remain in it. An empty input succeeds and adds nothing.
int ax_CreateEdgeSequenceFromEdges(const std::vector<AX_ELEMENT*>& vEdge, bool bStopAtBranch,
                                   std::vector<KtpEdgeSequence>* pvzEdgeSeq)
{
    return KXU_GUARD_RC("ax_CreateEdgeSequenceFromEdges", 99, [&]() -> int {
        AX_CHECK(pvzEdgeSeq != 0);
        st_ElementIdSet zPending;
        for (AX_ELEMENT* pz : vEdge) {
            // A null handle would seed a chain of nothing.
            AX_CHECK(pz != nullptr);
            // The set drops duplicates, so an edge passed twice is still placed once.
            zPending.insert(pz);
        }
        // The copy must be made before the loop below starts emptying the pending set.
        st_ElementIdSet zInput;
        if (bStopAtBranch)
            zInput = zPending;
        while (!zPending.empty()) {
            AX_ELEMENT* const pzSeed = *zPending.begin();
            std::deque<KtpDirectedEdge> zChain;
            // The edge is erased in the body, before the loop step looks for the next neighbour;
            // otherwise the search could return the current edge again. Each step shrinks the
            // pending set, so the walk ends even on a closed loop.
            for (KtpDirectedEdge d(pzSeed, 1); d.GetEdge() != nullptr;
                 d = st_GetNeighborDirectedEdge(d, 1, zPending, bStopAtBranch, zInput)) {
                zChain.push_front(d);
                zPending.erase(d.GetEdge());
            }
            // The seed sits at the back after the backward walk and is added again by the forward
            // one, so it is removed here. For edges a, b, c in a row with seed b, the chain goes
            // from [a, b] to [a] and then to [a, b, c].
            zChain.pop_back();
            // The seed keeps direction 1 and so sets the orientation of the whole chain. On a
            // closed loop the backward walk may already have used up every edge, and this one then
            // adds just the seed.
            for (KtpDirectedEdge d(pzSeed, 1); d.GetEdge() != nullptr;
                 d = st_GetNeighborDirectedEdge(d, 2, zPending, bStopAtBranch, zInput)) {
                zChain.push_back(d);
                zPending.erase(d.GetEdge());
            }
            KtpEdgeSequence zSeq;
            for (const KtpDirectedEdge& d : zChain)
                zSeq.AddEdge(d);
            pvzEdgeSeq->push_back(zSeq);
        }
        return 0;
    });
}

int ax_ExtractConnectedEdges(double dTol, int nEdge, AX_ELEMENT** apzEdge, bool bStopAtBranch,
                             std::vector<KtpEdgeSequence>* pvzEdgeSeq)
{
    return KXU_GUARD_RC("ax_ExtractConnectedEdges", 99, [&]() -> int {
        AX_CHECK(pvzEdgeSeq != 0);
        AX_CHECK(nEdge >= 0);
        AX_CHECK(nEdge == 0 || apzEdge != nullptr);
        std::vector<AX_ELEMENT*> vEdge;
        if (nEdge > 0)
            vEdge.assign(apzEdge, apzEdge + nEdge);
        // Refused before any vertex is merged.
        for (AX_ELEMENT* pz : vEdge)
            AX_CHECK(pz != nullptr);
        // A zero or negative tolerance skips merging and leaves the vertices as they are, so edges
        // with separate vertices at the same position end up in different chains.
        if (dTol > 0.0) {
            int nVertex = 0;
            StAxArrayHolder<AX_ELEMENT*> zVertex;
            if (ax_CollectVerticesRelatedToEdges(nEdge, apzEdge, &nVertex, &zVertex.p) != 0)
                AX_RAISE("ax_CollectVerticesRelatedToEdges");
            if (nVertex > 0 && ax_MergeIdenticalVertices(dTol, nVertex, zVertex.p, 0) != 0)
                AX_RAISE("ax_MergeIdenticalVertices");
        }
        if (ax_CreateEdgeSequenceFromEdges(vEdge, bStopAtBranch, pvzEdgeSeq) != 0)
            AX_RAISE("ax_CreateEdgeSequenceFromEdges");
        return 0;
    });
}
