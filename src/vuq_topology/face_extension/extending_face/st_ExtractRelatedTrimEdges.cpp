/*
 * Selects the trimming edges between two trim vertices, either by walking a network of edges or by
 * cutting a piece out of one sequence, and turns edges in the model so that a chain runs one way.
 * The walk keeps a set of directed edges, asks for one step at a time and takes each used
 * direction out of the set, which is what makes it end. Afterwards the edges are sorted by how
 * often they were crossed: once for the trim sequence, twice for a seam edge. Helpers raise on
 * failure, and the guard around each public function logs it under that function's name.
 */
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceTrimWalk.h"

#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/heal_helper/ax_ReverseEdge.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsVertexOnSeam.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/wireframe_faces/KtpVtxEdgeSorter.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <map>

namespace vuq {

namespace {

const int RC_FAILED = 99;
const double ACUTE_ANGLE = 0.03490658503988659; // 2 degrees

// The terminal code of the seam judgement: 1 at the edge's start.
int st_TerminalAt(AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex)
{
    // Any vertex other than the start gives 2, so the vertex must be one of the edge's own. A
    // closed edge gives 1 every time.
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    exface::EdgeVertices(pzEdge, &pzStart, &pzEnd, "ax_GetEdgeVertices");
    return pzStart == pzVertex ? 1 : 2;
}

int st_JudgeSide(const double adTol[3], NF_SURFACE* pzSurface, int iTerminal, AX_ELEMENT* pzEdge, int iDir)
{
    // The callers here take only a code above 0 as a decided side.
    int32_t iSide = 0;
    if (ax_JudgeEdgeTerminalOnSeam(adTol, pzSurface, iTerminal, pzEdge, iDir, true, &iSide) != 0)
        AX_RAISE("ax_JudgeEdgeTerminalOnSeam");
    return iSide;
}

// The use of the edge at its start (bStart) or end.
AX_ELEMENT* st_Use(AX_ELEMENT* pzEdge, bool bStart)
{
    AX_ELEMENT* pzVxe = nullptr;
    // An edge has one use per end; a null use counts as a failure even when the call returns 0.
    if (bStart) {
        if (ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe) != 0 || pzVxe == nullptr)
            AX_RAISE("ax_GetEdgeStartVtxEdg");
    } else if (ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe) != 0 || pzVxe == nullptr) {
        AX_RAISE("ax_GetEdgeEndVtxEdg");
    }
    return pzVxe;
}

AX_ELEMENT* st_UseEdge(AX_ELEMENT* pzVxe)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetVxeEdge");
    return pzEdge;
}

int st_UseConnection(AX_ELEMENT* pzVxe)
{
    int iConnection = 0;
    if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        AX_RAISE("ax_GetVxeConnection");
    return iConnection;
}

// The tangent with which the use's edge leaves its vertex.
exface::Point st_LeavingTangent(const double adTol[3], AX_ELEMENT* pzVxe)
{
    NW_CURVE* pzCurve = exface::EdgeCurve(st_UseEdge(pzVxe));
    double adS[3], adE[3], adDs[3], adDe[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 1, adS, adE, adDs, adDe) != 0)
        AX_RAISE("gm_GetNbcTerminals");
    // Connection 1 is the use at the start, where the curve already runs away from the vertex. At
    // the end it runs into the vertex, so the derivative is negated: an edge from (0,0,0) to
    // (1,0,0) leaves its end vertex along (-1,0,0).
    if (st_UseConnection(pzVxe) == 1)
        return {adDs[0], adDs[1], adDs[2]};
    return {-adDe[0], -adDe[1], -adDe[2]};
}

} // namespace

bool st_IsAcuteConnection(const double adTol[3], AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2)
{
    return KXU_GUARD_RC("st_IsAcuteConnection", false, [&] {
        // The edges are compared, not the uses, so the two ends of one closed edge are not acute
        // to each other either.
        if (st_UseEdge(pzVxe1) == st_UseEdge(pzVxe2))
            return false;
        const exface::Point zT1 = st_LeavingTangent(adTol, pzVxe1);
        const exface::Point zT2 = st_LeavingTangent(adTol, pzVxe2);
        return hxVecAng(adTol[1], zT1.data(), zT2.data()) < ACUTE_ANGLE;
    });
}

// Narrows the edges at the vertex to the candidates that leave it, then decides by their number. A
// single one is taken as it is. Among several, the edge just walked comes last, and two or more
// others are sorted around the vertex together with the incoming use, so that the neighbour on the
// trimming side can be taken.
int st_GetNextTrimmingEdge(const double adTol[3], double dTol0, AX_ELEMENT* pzVertex, AX_ELEMENT* pzIncomingEdge,
                           const st_DirectedEdgeSet& sCandidate, NF_SURFACE* pzSurface, int iTrimDir,
                           bool bAcuteCheck, KtpDirectedEdge* pzNext)
{
    static const char* const NAME = "st_GetNextTrimmingEdge";
    return KXU_GUARD_RC(NAME, RC_FAILED, [&] {
        AX_CHECK(pzNext != 0);
        const std::vector<AX_ELEMENT*> vpzAround =
            st_Collect("ax_CollectAllNonDegenEdgesAroundVertex", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, pn, papz);
            });

        // The side of the seam on which the walk arrives.
        int iArrivalSide = 0;
        // The side stays 0 without an incoming edge or away from the seam, and every closed edge
        // is then skipped below.
        if (pzIncomingEdge != nullptr && ax_IsVertexOnSeam(adTol, pzSurface, pzVertex))
            iArrivalSide =
                st_JudgeSide(adTol, pzSurface, st_TerminalAt(pzIncomingEdge, pzVertex), pzIncomingEdge, iTrimDir);

        std::vector<KtpDirectedEdge> vzCandidate;
        for (AX_ELEMENT* pzEdge : vpzAround) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            exface::EdgeVertices(pzEdge, &pzStart, &pzEnd, "ax_GetEdgeVertices");
            int iDir = 0;
            // Both ends of a closed edge are this vertex, so the vertex cannot tell which way the
            // edge leaves; the side of the seam has to.
            if (pzStart == pzEnd) {
                // A closed edge leaves the seam vertex on the side it starts.
                const int iCode = iArrivalSide > 0 ? st_JudgeSide(adTol, pzSurface, 1, pzEdge, iTrimDir) : 0;
                if (iCode <= 0) {
                    ax_Warn(NAME, 0, "Skipped closed trimming edge");
                    continue;
                }
                // If the edge starts on the arrival side, the walk leaves over its start and runs
                // it forward; otherwise it leaves over its end and runs it backward.
                iDir = iCode == iArrivalSide ? 1 : -1;
            } else {
                iDir = pzStart == pzVertex ? 1 : -1;
            }
            // The lookup is by edge and direction. An edge already walked this way no longer
            // matches, while its opposite direction may still be open.
            KtpDirectedEdge zDirected(pzEdge, iDir);
            if (sCandidate.count(zDirected) != 0)
                vzCandidate.push_back(zDirected);
        }
        if (vzCandidate.empty())
            AX_RAISE("next edge not found");
        if (vzCandidate.size() == 1) {
            *pzNext = vzCandidate.front();
            return 0;
        }

        // Only a real choice needs the incoming edge as a reference; a single candidate was
        // returned above even with a null one.
        AX_CHECK(pzIncomingEdge != 0);
        AX_ELEMENT* pzIncomingUse = st_Use(pzIncomingEdge, st_TerminalAt(pzIncomingEdge, pzVertex) == 1);
        KtpVtxEdgeSorter zSorter;
        zSorter.Push(pzIncomingUse);
        std::vector<KtpDirectedEdge> vzBack, vzOther;
        for (const KtpDirectedEdge& z : vzCandidate) {
            // Turning back is kept apart so that it is chosen only when nothing else leaves the
            // vertex.
            if (z.GetEdge() == pzIncomingEdge) {
                vzBack.push_back(z);
                continue;
            }
            vzOther.push_back(z);
            // A forward edge leaves the vertex by its start use, a reversed one by its end use.
            zSorter.Push(st_Use(z.GetEdge(), !z.IsReversed()));
        }
        if (vzOther.empty()) {
            if (vzBack.empty())
                AX_RAISE("no next edge candidate");
            *pzNext = vzBack.front();
            return 0;
        }
        if (vzOther.size() == 1) {
            *pzNext = vzOther.front();
            return 0;
        }
        // The neighbour lookups below rely on this order, so all uses must be pushed before it.
        zSorter.Sort(adTol, dTol0, pzSurface, pzVertex);
        // Arriving from the west with edges to the north, east and south on the test plane,
        // direction 1 gives north and -1 gives south.
        auto fnStep = [&](AX_ELEMENT* pzUse) {
            return iTrimDir == 1 ? zSorter.GetNext(pzUse) : zSorter.GetPrev(pzUse);
        };
        AX_ELEMENT* pzTaken = fnStep(pzIncomingUse);
        // Only the first neighbour is tested, and at most one is passed over. At least two others
        // were pushed, so there is another edge to step on to.
        if (bAcuteCheck && st_IsAcuteConnection(adTol, pzIncomingUse, pzTaken))
            pzTaken = fnStep(pzTaken);
        *pzNext = KtpDirectedEdge(st_UseEdge(pzTaken), st_UseConnection(pzTaken) == 1 ? 1 : -1);
        return 0;
    });
}

int st_ExtractRelatedTrimEdges(const std::vector<KtpEdgeSequence>& vzXEdgeSeq, NF_SURFACE* pzSurface, int iTrimDir,
                               AX_ELEMENT* const apzConnectingEdge[2], AX_ELEMENT* const apzTrimVtx[2],
                               bool bAcuteCheck, KtpEdgeSequence* pzTrimEdgeSeq,
                               std::vector<AX_ELEMENT*>* pvpzSeamEdge)
{
    return KXU_GUARD_RC("st_ExtractRelatedTrimEdges", RC_FAILED, [&] {
        AX_CHECK(pzTrimEdgeSeq);
        AX_CHECK(pvpzSeamEdge);
        double adTol[3];
        exface::CalcTol(adTol);
        const double dTol0 = exface::ModelTol(0);

        // Both directions of each edge are offered, whichever way its sequence runs it, because a
        // spur has to be walked out and back. The set absorbs an edge that occurs in several
        // sequences.
        st_DirectedEdgeSet sCandidate;
        for (const KtpEdgeSequence& zSeq : vzXEdgeSeq)
            for (int i = 0; i < zSeq.CountEdge(); ++i) {
                AX_ELEMENT* pzEdge = zSeq.GetDirectedEdge(i).GetEdge();
                sCandidate.insert(KtpDirectedEdge(pzEdge, 1));
                sCandidate.insert(KtpDirectedEdge(pzEdge, -1));
            }
        // Read before the walk starts erasing. Three distinct edges, for example, allow six steps.
        const size_t nStepLimit = sCandidate.size();

        // Each step uses up one directed edge, so the walk cannot run longer
        // than there are directed edges.
        AX_ELEMENT* pzVertex = apzTrimVtx[0];
        AX_ELEMENT* pzIncoming = apzConnectingEdge[0];
        std::vector<KtpDirectedEdge> vzWalk;
        bool bReached = false;
        // Arrival is tested only after a step, so with equal trim vertices the walk still has to
        // leave and come back. Without candidates the loop does not run and the walk fails below.
        for (size_t iStep = 0; iStep < nStepLimit && !bReached; ++iStep) {
            KtpDirectedEdge zNext(nullptr, 1);
            if (st_GetNextTrimmingEdge(adTol, dTol0, pzVertex, pzIncoming, sCandidate, pzSurface, iTrimDir,
                                       bAcuteCheck, &zNext) != 0)
                AX_RAISE("st_GetNextTrimmingEdge");
            vzWalk.push_back(zNext);
            pzVertex = zNext.GetEndVertex();
            pzIncoming = zNext.GetEdge();
            // Only the direction just used goes; the opposite one stays for the way back.
            sCandidate.erase(zNext);
            bReached = pzVertex == apzTrimVtx[1];
        }
        if (!bReached)
            AX_RAISE("found no trimming edges");

        // Counts crossings whatever their direction. Keying by edge id rather than by address
        // gives the seam edges a repeatable order.
        std::map<AX_ELEMENT*, int32_t, KelCompareIdElementPtr> mapCount;
        for (const KtpDirectedEdge& z : vzWalk)
            ++mapCount[z.GetEdge()];
        KtpEdgeSequence zTrim;
        // Goes through the walk again to keep its order. A walk over A, B, B reversed and C counts
        // 1, 2, 1: A and C form the trim sequence and B becomes a seam edge.
        for (const KtpDirectedEdge& z : vzWalk)
            if (mapCount[z.GetEdge()] == 1)
                zTrim.AddEdge(z);
        std::vector<AX_ELEMENT*> vpzSeam;
        for (const auto& zEntry : mapCount) {
            if (zEntry.second == 2)
                vpzSeam.push_back(zEntry.first);
            else if (zEntry.second != 1)
                AX_RAISE("bad number of reference");
        }
        // The outputs are touched only now, after the last check that can raise. Seam edges are
        // added to what the caller has, while the trim sequence is replaced.
        pvpzSeamEdge->insert(pvpzSeamEdge->end(), vpzSeam.begin(), vpzSeam.end());
        *pzTrimEdgeSeq = std::move(zTrim);
        return 0;
    });
}

int st_ExtractRelatedTrimEdgesFromOneSequence(const KtpEdgeSequence& zSeq, AX_ELEMENT* const apzTrimVtx[2],
                                              KtpEdgeSequence* pzOut)
{
    return KXU_GUARD_RC("st_ExtractRelatedTrimEdgesFromOneSequence", RC_FAILED, [&] {
        AX_CHECK(pzOut != 0);
        const int nEdge = zSeq.CountEdge();
        // Vertex positions along the sequence: i for the start of edge i, and the edge count for
        // the final end vertex. -1 means not found.
        int f = -1, g = -1;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzStart = zSeq.GetDirectedEdge(i).GetStartVertex();
            if (pzStart == apzTrimVtx[0])
                f = i;
            if (pzStart == apzTrimVtx[1])
                g = i;
        }
        // The last match wins, so in a closed sequence the joining vertex gets position nEdge
        // instead of 0.
        AX_ELEMENT* pzEnd = zSeq.GetEndVertex();
        if (pzEnd == apzTrimVtx[0])
            f = nEdge;
        if (pzEnd == apzTrimVtx[1])
            g = nEdge;
        if (f < 0 || g < 0)
            AX_RAISE("Vertex is not found");
        if (f == g)
            return 0;
        KtpEdgeSequence zPiece;
        // The edges between positions 1 and 3 are 1 and 2. From 3 to 1 the same two are collected
        // and then reversed, giving edge 2 backward and then edge 1 backward.
        for (int i = std::min(f, g); i < std::max(f, g); ++i)
            zPiece.AddEdge(zSeq.GetDirectedEdge(i));
        if (g < f)
            zPiece.Reverse();
        // Whatever pzOut already holds stays in front of the piece.
        pzOut->PushBackEdges(zPiece);
        return 0;
    });
}

void st_AlignEdgeGeometry(int iDir, KtpEdgeSequence* pzSeq)
{
    KXU_GUARD("st_AlignEdgeGeometry", [&] {
        AX_CHECK(pzSeq != 0);
        const bool bReversed = iDir == -1;
        KtpEdgeSequence zAligned;
        for (int i = 0; i < pzSeq->CountEdge(); ++i) {
            const KtpDirectedEdge z = pzSeq->GetDirectedEdge(i);
            // Reversing the edge and flipping its direction cancel out, so the chain still passes
            // the same vertices in the same order. An edge from C to B run backward becomes one
            // from B to C run forward. The edge changes in the model itself, so anything else that
            // holds it sees the swapped ends.
            if (z.IsReversed() != bReversed && ax_ReverseEdge(z.GetEdge()) != 0)
                AX_RAISE("ax_ReverseEdge");
            zAligned.AddEdge(KtpDirectedEdge(z.GetEdge(), iDir));
        }
        *pzSeq = std::move(zAligned);
    });
}

} // namespace vuq
