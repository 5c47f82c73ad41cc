/*
 * Finds edges of a list that join the same two vertices along duplicate curves and merges them, so
 * that neighbouring faces come to share one edge. The driver clears a visited mark on the listed
 * edges, maps their ids to slots and runs rounds over the array; each slot gathers its partners
 * around its start vertex, and their number and loops decide how they are merged, or whether the
 * edge waits for a later round. The caller's array is working state: slots are set to null as
 * edges are merged or settled, and the ids then serve to find the survivors again.
 */
#include "vuq_topology/illegal_face/ax_MergeIdenticalEdges.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_gtegvx.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_HandleEdgeSurvivePriorityForStitch.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/interface/query/curve/ax_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/edge_sequence/ax_CheckFacesDuplicateExactly.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>
#include <map>
#include <vector>

// Thrown only beneath st_MergeEdgesAsWireFrame, whose guard body encloses both the choice of the
// prior edge and the merges. A new use needs such a guard round it too.
#define ST_THROW(step) throw KxuRuntimeErrorWithMsg((step), __FILE__, __LINE__)

namespace {

const char* const NAME = "ax_MergeIdenticalEdges2";
// The mark sits in this dummy word of the edge itself, so whatever the word held before is lost:
// the driver zeroes it for the listed edges at the start and again at the end.
const int VISITED_WORD = 1;
// An upper bound only: the rounds end sooner when no edge is postponed or when the number
// postponed stops changing.
const int MAX_ROUNDS = 21;
// The search round one edge stops as soon as this many partners are collected; later edges at the
// vertex are then not looked at for it.
const int MAX_CANDIDATES = 30;
const int SPIKE_REMOVE_MODE = 1;

// Status of one handled edge.
enum { ST_NOTHING = 0, ST_MERGED = 1, ST_POSTPONED = 2 };

// Ids of the edges of the list at the start, to their slots.
using IdMap = std::map<int32_t, int>;

// The mark outlives a round. An edge with the mark set is neither handled again nor taken as a
// partner, so clearing it is what gives a postponed edge another turn.
int SetVisited(AX_ELEMENT* pzEdge, int bOn)
{
    return ax_SetEdgeDummy(pzEdge, VISITED_WORD, bOn ? 1 : 0);
}

// ---- Identical-edge tests and survivor choice ----

void st_GetEdgeFaceAndShell(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzFace, AX_ELEMENT** ppzShell)
{
    *ppzFace = nullptr;
    *ppzShell = nullptr;
    // The climb goes from the edge's first UV curve to its loop, face, first TFace and shell, and
    // stops at the first step that gives nothing. An edge without UV curves therefore yields null
    // for both outputs, and a face can come back with a null shell. Only the first UV curve
    // counts, even when the edge bounds several faces.
    AX_ELEMENT* pzUvc = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
        return;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return;
    if (ax_GetLoopFace(pzLoop, ppzFace) != 0 || *ppzFace == nullptr) {
        *ppzFace = nullptr;
        // The face was reset just above, so that a failed query cannot hand a half-set pointer to
        // the caller.
        return;
    }
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(*ppzFace, &pzTFace) != 0 || pzTFace == nullptr)
        return;
    if (ax_GetTFaceShell(pzTFace, ppzShell) != 0)
        *ppzShell = nullptr;
}

// Answers 1 when the surface is closed in a direction and the UV curve's boundary flag belongs to
// that same direction. For example, with iU 1 and iV 0 a flag of 6 gives 1, while a flag of 5
// gives 0 because it counts for V only.
int st_EdgeIsOnSeam(AX_ELEMENT* pzUvc, int* pbOnSeam)
{
    static const char* const FN = "st_EdgeIsOnSeam";
    if (pbOnSeam == nullptr)
        return ax_Fail(FN, 1, "NULL pointer");
    *pbOnSeam = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(FN, 11, "ax_GetUvcSurfaceGeometryPtr");
    int iU = 0, iV = 0;
    if (ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
        return ax_Fail(FN, 12, "ac_GetNbfOpnCls");
    if (iU == -1 || iV == -1) {
        double adTol[3] = {0, 0, 0};
        // A value of -1 in either direction is taken as not yet determined. Both directions are
        // put back to -1 and worked out again, which changes the flags stored on the surface
        // itself, not just the local copies.
        ac_SetNbfCloseFlag(pzSurface, 0, -1);
        ac_SetNbfCloseFlag(pzSurface, 1, -1);
        if (ax_GetTol(adTol) != 0 || gm_SetNbfCloseFlag(adTol, pzSurface) != 0) {
            ax_ErrorPush(FN, 0, "gm_SetNbfCloseFlag", __FILE__, __LINE__);
            // Closure that cannot be determined is recorded on the error stack but answered as not
            // on a seam with code 0, so the topology check goes on with the pair instead of
            // failing.
            return 0;
        }
        if (ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
            return ax_Fail(FN, 12, "ac_GetNbfOpnCls");
    }
    const bool bU = iU == 1 || iU == 2;
    const bool bV = iV == 1 || iV == 2;
    if (!bU && !bV)
        return 0;
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(FN, 13, "ax_GetUvcBndFlag");
    const bool bOnU = iFlag == 3 || iFlag == 4 || iFlag == 6 || iFlag == 13 || iFlag == 14;
    const bool bOnV = iFlag == 1 || iFlag == 2 || iFlag == 5 || iFlag == 11 || iFlag == 12;
    *pbOnSeam = ((bU && bOnU) || (bV && bOnV)) ? 1 : 0;
    return 0;
}

// May E and F be merged, and would they form a spike (a there-and-back
// pair side by side in one loop)?
int stCheckTopology(AX_ELEMENT* pzE, AX_ELEMENT* pzF, int bWireFrame, int* pbCanMerge, int* pbSpike,
                    int* piSameLoop)
{
    static const char* const FN = "stCheckTopology";
    *pbCanMerge = 0;
    *pbSpike = 0;
    // In wire-frame mode -1 means that no obstructing pair of UV curves has been met yet. The
    // first one turns it to 1, and a UV curve pair in different loops may bring it down to 0; from
    // 0 it does not rise again. In face mode it starts at 0 and one obstructing pair ends the
    // check.
    int iSameLoop = bWireFrame ? -1 : 0;
    *piSameLoop = iSameLoop;
    st_CollectedElementArray zE, zF;
    if (int iRc = ax_GetEdgeAllUvc(pzE, &zE.n, &zE.ap); iRc != 0)
        return ax_Fail(FN, iRc, "ax_GetEdgeAllUvc");
    if (int iRc = ax_GetEdgeAllUvc(pzF, &zF.n, &zF.ap); iRc != 0)
        return ax_Fail(FN, iRc, "ax_GetEdgeAllUvc");
    const std::vector<AX_ELEMENT*> vE(zE.begin(), zE.end()), vF(zF.begin(), zF.end());
    bool bDifferentLoop = false;
    for (AX_ELEMENT* pzUE : vE) {
        AX_ELEMENT* pzLoopE = nullptr;
        ax_GetUvcLoop(pzUE, &pzLoopE);
        for (AX_ELEMENT* pzUF : vF) {
            AX_ELEMENT* pzLoopF = nullptr;
            ax_GetUvcLoop(pzUF, &pzLoopF);
            if (pzLoopE != pzLoopF) {
                bDifferentLoop = true;
                continue;
            }
            AX_ELEMENT* pzPrev = nullptr;
            AX_ELEMENT* pzNext = nullptr;
            // Degenerate UV curves are passed over in finding the neighbours, so two edges that
            // meet at a pole still count as side by side.
            if (int iRc = ax_GetNonDegenNeighborInLoop(pzUE, &pzPrev, &pzNext); iRc != 0)
                return ax_Fail(FN, iRc, "ax_GetNonDegenNeighborInLoop");
            const bool bNeighbour = pzUF == pzPrev || pzUF == pzNext;
            // Neighbours form a spike only when each edge has exactly one UV curve. If either has
            // more, another use depends on the edge, so the neighbouring pair is neither reported
            // as a spike nor held against the merge.
            if (bNeighbour && (vE.size() != 1 || vF.size() != 1))
                continue;
            int bSeam = 0;
            if (int iRc = st_EdgeIsOnSeam(pzUE, &bSeam); iRc != 0)
                return ax_Fail(FN, iRc, "st_EdgeIsOnSeam");
            // A loop on a closed surface may run along the seam twice, once each way. Such a pair
            // is expected to share one edge, so it does not block the merge and is not a spike.
            if (bSeam)
                continue;
            if (bNeighbour) {
                *pbSpike = 1;
            } else if (!bWireFrame) {
                *piSameLoop = 1;
                // Face mode refuses at once: merging would make one loop use the same edge twice
                // at places that are not adjacent. The merge flag is still 0 here, and the
                // same-loop flag tells the caller why.
                return 0;
            } else if (iSameLoop == -1) {
                // Take E with a UV curve in loop A and F with one in A and one in B. The pair in A
                // gives 1, the pair A and B sets bDifferentLoop, and the test after the inner loop
                // lowers the value to 0, so the merge is allowed. With F in A alone it stays 1 and
                // is refused.
                iSameLoop = 1;
            }
        }
        // UV curves in other loops as well: the pair is not only a fold of
        // one loop.
        if (bWireFrame && bDifferentLoop && iSameLoop == 1)
            iSameLoop = 0;
    }
    // No obstructing pair turned up, which includes edges without any UV curves, so the pair may
    // be merged.
    if (bWireFrame && iSameLoop == -1)
        iSameLoop = 0;
    *piSameLoop = iSameLoop;
    *pbCanMerge = iSameLoop != 1 ? 1 : 0;
    return 0;
}

// Accumulator for one end of one edge, handed through the list walk as an integer. It must outlive
// that walk; stCheckVertexEdgeGap keeps it on its stack and makes a fresh one for each end.
struct GapRecord {
    AX_ELEMENT* pzE;
    AX_ELEMENT* pzF;
    const double* adTol;
    const double* adPoint;
    double dSum;
    int nCount;
};

// Called for each edge use at a vertex. It adds the distance from the other edge's end at that
// vertex to the point in the record, and counts it so that the caller can form a mean.
int st_AddGapForOneEdge(AX_ELEMENT* pzVxe, int64_t lData)
{
    static const char* const FN = "st_AddGapForOneEdge";
    GapRecord* pz = reinterpret_cast<GapRecord*>(lData);
    if (pz == nullptr)
        return ax_Fail(FN, 1, "NULL pointer");
    AX_ELEMENT* pzG = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzG) != 0)
        return ax_Fail(FN, 11, "ax_GetVxeEdge");
    // The pair being compared is left out, so the gap measures only how well E fits the edges that
    // will remain around it after the merge.
    if (pzG == pz->pzE || pzG == pz->pzF)
        return 0;
    int iConnection = 0;
    if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        return ax_Fail(FN, 12, "ax_GetVxeConnection");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzG, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(FN, 13, "ax_GetEdgeGeometryPtr");
    double adStart[3], adEnd[3];
    if (gm_GetNbcTerminals(pz->adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(FN, 14, "gm_GetNbcTerminals");
    // Connection 1 picks the start of the other edge's curve and any other value picks its end, so
    // the distance is taken at this vertex and not at the far end.
    const double* adEndHere = iConnection == 1 ? adStart : adEnd;
    double dSq = 0.0;
    for (int i = 0; i < 3; ++i)
        dSq += (adEndHere[i] - pz->adPoint[i]) * (adEndHere[i] - pz->adPoint[i]);
    pz->dSum += std::sqrt(dSq);
    ++pz->nCount;
    return 0;
}

// How far the other edges at E's vertices end from E's curve ends: the
// mean distance at each end, summed.
int stCheckVertexEdgeGap(AX_ELEMENT* pzE, AX_ELEMENT* pzF, double* pdGap)
{
    static const char* const FN = "stCheckVertexEdgeGap";
    if (pdGap == nullptr)
        return ax_Fail(FN, 1, "NULL output");
    *pdGap = 0.0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(FN, 5, "ax_GetTol");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzE, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(FN, 11, "ax_GetEdgeGeometryPtr");
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzE, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(FN, 12, "ax_GetEdgeVertices");
    double aadPoint[2][3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, aadPoint[0], aadPoint[1], nullptr, nullptr) != 0)
        return ax_Fail(FN, 13, "gm_GetNbcTerminals");
    for (int i = 0; i < 2; ++i) {
        // A null vertex adds nothing to the gap.
        if (apzVertex[i] == nullptr)
            continue;
        GapRecord z{pzE, pzF, adTol, aadPoint[i], 0.0, 0};
        if (ax_DoForAllWithData(apzVertex[i], AX_LIST_VERTEX_VXE, st_AddGapForOneEdge, 1,
                                reinterpret_cast<int64_t>(&z)) != 0)
            return ax_Fail(FN, 21, "ax_DoForAllWithData");
        // With other edges ending 0.02 and 0.04 away at the start, and one 0.01 away at the end,
        // the gap is 0.03 + 0.01 = 0.04. An end where no other edge meets adds 0, which also
        // avoids dividing by zero.
        if (z.nCount > 0)
            *pdGap += z.dSum / z.nCount;
    }
    return 0;
}

// *piWhich 0: E survives, 1: F survives.
int stDecideSurviveEdge(AX_ELEMENT* pzE, AX_ELEMENT* pzF, int* piWhich)
{
    static const char* const FN = "stDecideSurviveEdge";
    if (piWhich == nullptr)
        return ax_Fail(FN, 1, "NULL output");
    *piWhich = 0;
    int iPrioE = 0, iPrioF = 0, bHasE = 0, bHasF = 0;
    if (ax_GetEdgeSurvivePriorityForStitch(pzE, &iPrioE, &bHasE) != 0 ||
        ax_GetEdgeSurvivePriorityForStitch(pzF, &iPrioF, &bHasF) != 0)
        return ax_Fail(FN, 21, "ax_GetEdgeSurvivePriorityForStitch");
    // Priorities decide only if both edges carry one and they differ; the larger number survives.
    // One edge having a priority while the other has none is not enough, and the geometry decides.
    if (bHasE && bHasF && iPrioE != iPrioF) {
        *piWhich = iPrioE > iPrioF ? 0 : 1;
        return 0;
    }
    double dGapE = 0.0, dGapF = 0.0;
    if (stCheckVertexEdgeGap(pzE, pzF, &dGapE) != 0)
        return ax_Fail(FN, 11, "stCheckVertexEdgeGap");
    if (stCheckVertexEdgeGap(pzF, pzE, &dGapF) != 0)
        return ax_Fail(FN, 12, "stCheckVertexEdgeGap");
    // A gap wins only when it is clearly smaller. Gaps of 0.02 and 0.04 let E survive, since 0.02
    // is below 0.03; 0.035 and 0.04 settle nothing in either direction, and neither do two zero
    // gaps, because the comparison is strict.
    if (dGapE < 0.75 * dGapF) {
        *piWhich = 0;
        return 0;
    }
    if (dGapF < 0.75 * dGapE) {
        *piWhich = 1;
        return 0;
    }
    NW_CURVE* pzCurveE = nullptr;
    NW_CURVE* pzCurveF = nullptr;
    int nE = 0, nF = 0;
    // The last resort is the simpler curve: fewer control points survive. On equal counts F
    // survives, so the result can depend on the order in which the two edges are passed.
    if (ax_GetEdgeGeometryPtr(pzE, &pzCurveE) != 0 || ax_GetEdgeGeometryPtr(pzF, &pzCurveF) != 0 ||
        ac_GetNbcNumCpt(pzCurveE, &nE) != 0 || ac_GetNbcNumCpt(pzCurveF, &nF) != 0)
        return ax_Fail(FN, 11, "ac_GetNbcNumCpt");
    *piWhich = nE < nF ? 0 : 1;
    return 0;
}

// Whether every edge in the slots has exactly E's faces.
int st_IsRelatedToSameFace(AX_ELEMENT* pzE, int nSlot, AX_ELEMENT** apzEdge, const int* aiPos, int* pbRelated)
{
    static const char* const FN = "st_IsRelatedToSameFace";
    *pbRelated = 0;
    st_CollectedElementArray zFaceE;
    if (ax_GetEdgeAllFace(pzE, &zFaceE.n, &zFaceE.ap) != 0)
        return ax_Fail(FN, 11, "ax_GetEdgeAllFace");
    const std::vector<AX_ELEMENT*> vFaceE(zFaceE.begin(), zFaceE.end());
    for (int i = 0; i < nSlot; ++i) {
        if (aiPos[i] < 0)
            continue;
        st_CollectedElementArray zFace;
        if (ax_GetEdgeAllFace(apzEdge[aiPos[i]], &zFace.n, &zFace.ap) != 0)
            return ax_Fail(FN, 12, "ax_GetEdgeAllFace");
        const std::vector<AX_ELEMENT*> vFace(zFace.begin(), zFace.end());
        // With equal counts it is enough to find each of this edge's faces in E's list, provided
        // no list names a face twice. Edges that all have empty face lists also count as related.
        if (vFace.size() != vFaceE.size())
            return 0;
        for (AX_ELEMENT* p : vFace) {
            bool bFound = false;
            for (AX_ELEMENT* q : vFaceE)
                bFound = bFound || p == q;
            if (!bFound)
                return 0;
        }
    }
    *pbRelated = 1;
    return 0;
}

// Joins the shells of two edges before the edges themselves are merged, so that the shared edge
// does not tie together faces of two separate shells. The shell of each edge is the one reached
// through its first UV curve.
int stMergeDifferentShell(AX_ELEMENT* pzE, AX_ELEMENT* pzF)
{
    static const char* const FN = "stMergeDifferentShell";
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzShellE = nullptr;
    AX_ELEMENT* pzShellF = nullptr;
    st_GetEdgeFaceAndShell(pzE, &pzFace, &pzShellE);
    st_GetEdgeFaceAndShell(pzF, &pzFace, &pzShellF);
    // An edge without a shell has nothing to join, and two edges of one shell are already where
    // they should be; both cases are a success with nothing done.
    if (pzShellE == nullptr || pzShellF == nullptr || pzShellE == pzShellF)
        return 0;
    st_CollectedElementArray zE, zF;
    if (int iRc = ax_GetShellAllFace(pzShellE, &zE.n, &zE.ap); iRc != 0)
        return ax_Fail(FN, iRc, "ax_GetShellAllFace");
    if (int iRc = ax_GetShellAllFace(pzShellF, &zF.n, &zF.ap); iRc != 0)
        return ax_Fail(FN, iRc, "ax_GetShellAllFace");
    int iRc = 0;
    // The shell with more faces is passed first and the other by address. With 3 faces for E and 5
    // for F, F's shell goes first; on equal counts E's does.
    if (zF.n > zE.n)
        iRc = ax_MergeShell(0, pzShellF, &pzShellE);
    else
        iRc = ax_MergeShell(0, pzShellE, &pzShellF);
    if (iRc != 0)
        return ax_Fail(FN, iRc, "ax_MergeShell");
    return 0;
}

// ---- Four identical edges ----

// One loop walked from a UV curve: the curve of each step's edge and the
// vertex the step starts from.
struct LoopWalk {
    std::vector<NW_CURVE*> vCurve;
    std::vector<AX_ELEMENT*> vVertex;
    // Turns false as soon as a walked edge has more than one UV curve, that is, when something
    // else already uses the edge and the loop is not free all round.
    bool bAllFree = true;
};

// Records up to n steps from a UV curve, forwards for iDir 1 and backwards otherwise. Walking back
// reads the last vertex of each UV curve in place of the first: a loop P-Q-R walked forwards from
// PQ gives P, Q, R, and the opposite loop Q-P-R walked backwards from QP gives P, Q, R as well, so
// the lists compare entry by entry. Errors carry the caller's name.
int WalkLoop(AX_ELEMENT* pzStart, int n, int iDir, LoopWalk* pz)
{
    static const char* const FN = "stGetIdenticalFaces";
    AX_ELEMENT* pzUvc = pzStart;
    for (int j = 0; j < n && pzUvc != nullptr; ++j) {
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzLast = nullptr;
        if (ax_GetUvcInfoInLoop(pzUvc, nullptr, &pzEdge, &pzFirst, &pzLast, nullptr, nullptr) != 0)
            return ax_Fail(FN, 23, "ax_GetUvcInfoInLoop");
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ax_Fail(FN, 24, "ax_GetEdgeNumUvc");
        if (nUvc > 1)
            pz->bAllFree = false;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0)
            return ax_Fail(FN, 25, "ax_GetEdgeGeometryPtr");
        pz->vCurve.push_back(pzCurve);
        pz->vVertex.push_back(iDir == 1 ? pzFirst : pzLast);
        AX_ELEMENT* pzNext = nullptr;
        if (iDir == 1 && ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0)
            return ax_Fail(FN, 26, "ax_GetUvcNextInLoop");
        if (iDir != 1 && ax_GetUvcPrevInLoop(pzUvc, &pzNext) != 0)
            return ax_Fail(FN, 27, "ax_GetUvcPrevInLoop");
        pzUvc = pzNext;
    }
    return 0;
}

// Two of the four loops that bound coincident faces, edge for edge.
int stGetIdenticalFaces(AX_ELEMENT* apzUvc[4], AX_ELEMENT* apzLoop[4], int* pbFound, int aiPair[2])
{
    static const char* const FN = "stGetIdenticalFaces";
    if (pbFound == nullptr || aiPair == nullptr)
        return ax_Fail(FN, 1, "NULL pointer");
    *pbFound = 0;
    LoopWalk azWalk[4];
    AX_ELEMENT* pzFirst0 = nullptr;
    if (ax_GetUvcInfoInLoop(apzUvc[0], nullptr, nullptr, &pzFirst0, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(FN, 12, "ax_GetUvcInfoInLoop");
    for (int i = 0; i < 4; ++i) {
        st_CollectedElementArray zUvc;
        if (ax_GetAllElement(apzLoop[i], AX_LIST_LOOP_UVC, &zUvc.n, &zUvc.ap) != 0)
            return ax_Fail(FN, 11, "ax_GetAllElement");
        int iDir = 1;
        if (i > 0) {
            AX_ELEMENT* pzFirst = nullptr;
            if (ax_GetUvcInfoInLoop(apzUvc[i], nullptr, nullptr, &pzFirst, nullptr, nullptr, nullptr) != 0)
                return ax_Fail(FN, 13, "ax_GetUvcInfoInLoop");
            // The first loop sets the direction. A loop whose UV curve starts at another vertex is
            // taken to run the opposite way and is walked backwards, to bring its vertices into
            // the same order.
            iDir = pzFirst == pzFirst0 ? 1 : -1;
        }
        if (int iRc = WalkLoop(apzUvc[i], zUvc.n, iDir, &azWalk[i]); iRc != 0)
            return iRc;
    }
    double adTol[3] = {0, 0, 0};
    const int aaiPair[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (const auto& ai : aaiPair) {
        const LoopWalk& a = azWalk[ai[0]];
        const LoopWalk& b = azWalk[ai[1]];
        // The cheap tests come first: equal length, no edge shared with anything else, and the
        // very same vertices in the same order. Curves are compared only for pairs that pass them.
        if (a.vCurve.size() != b.vCurve.size() || !a.bAllFree || !b.bAllFree || a.vVertex != b.vVertex)
            continue;
        bool bSame = true;
        for (size_t j = 1; j < a.vCurve.size() && bSame; ++j) {
            int bDup = 0;
            if (ax_CheckDuplicateNbs(a.vCurve[j], b.vCurve[j], &bDup) != 0)
                return ax_Fail(FN, 31, "ax_CheckDuplicateNbs");
            bSame = bDup == 1;
        }
        if (!bSame)
            continue;
        AX_ELEMENT* pzFaceA = nullptr;
        AX_ELEMENT* pzFaceB = nullptr;
        if (ax_GetLoopFace(apzLoop[ai[0]], &pzFaceA) != 0)
            return ax_Fail(FN, 32, "ax_GetLoopFace");
        if (ax_GetLoopFace(apzLoop[ai[1]], &pzFaceB) != 0)
            return ax_Fail(FN, 33, "ax_GetLoopFace");
        st_CollectedElementArray zLoopA, zLoopB;
        if (ax_GetFaceAllLoop(pzFaceA, &zLoopA.n, &zLoopA.ap) != 0)
            return ax_Fail(FN, 34, "ax_GetFaceAllLoop");
        if (ax_GetFaceAllLoop(pzFaceB, &zLoopB.n, &zLoopB.ap) != 0)
            return ax_Fail(FN, 35, "ax_GetFaceAllLoop");
        bool bCoincident = false;
        // With one loop on each side the walks have already covered the boundary, so the costlier
        // face comparison is kept for faces with several loops. Different loop counts leave the
        // pair not coincident, and the search moves on to the next pair.
        if (zLoopA.n <= 1 && zLoopB.n <= 1) {
            bCoincident = true;
        } else if (zLoopA.n == zLoopB.n) {
            double dTol = 0.0;
            if (ax_GetTol(adTol) != 0)
                return ax_Fail(FN, 36, "ax_GetTol");
            if (ax_GetTolByIndex(6, &dTol) != 0)
                return ax_Fail(FN, 37, "ax_GetTolByIndex");
            int bDup = 0;
            if (ax_CheckFacesDuplicateExactly(adTol, pzFaceA, pzFaceB, dTol, 0, 0, 0, &bDup) != 0)
                return ax_Fail(FN, 38, "ax_CheckFacesDuplicateExactly");
            bCoincident = bDup == 1;
        }
        if (bCoincident) {
            *pbFound = 1;
            aiPair[0] = ai[0];
            aiPair[1] = ai[1];
            // The first pair found is the answer; later pairs are not compared.
            return 0;
        }
    }
    return 0;
}

// Two coincident faces and two neighbours on four identical edges: each
// coincident face's edge takes one neighbour's edge, so that no edge ends
// up with four faces.
int stHandle4IdenticalEdges(AX_ELEMENT** apzEdge, int iIndex, const int aiPos[3], int bReset, int* piStatus)
{
    static const char* const FN = "stHandle4IdenticalEdges";
    if (piStatus != nullptr)
        *piStatus = 0;
    // The slots of W, so that each edge merged away leaves its slot at once.
    AX_ELEMENT** apSlot[4] = {&apzEdge[iIndex], &apzEdge[aiPos[0]], &apzEdge[aiPos[1]], &apzEdge[aiPos[2]]};
    // All four are marked before any early return, so a group that cannot be resolved is not taken
    // up again from one of its other members.
    for (AX_ELEMENT** pp : apSlot)
        SetVisited(*pp, 1);
    AX_ELEMENT* apzUvc[4];
    AX_ELEMENT* apzLoop[4];
    for (int i = 0; i < 4; ++i) {
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(*apSlot[i], &nUvc) != 0)
            return ax_Fail(FN, 11, "ax_GetEdgeNumUvc");
        // The pairing works only for four free edges with one face use each. If one of them is
        // already shared, the group is left as it is with status 0.
        if (nUvc != 1)
            return 0;
        if (ax_GetEdgeFirstUvc(*apSlot[i], &apzUvc[i]) != 0)
            return ax_Fail(FN, 12, "ax_GetEdgeFirstUvc");
        if (ax_GetUvcLoop(apzUvc[i], &apzLoop[i]) != 0)
            return ax_Fail(FN, 13, "ax_GetUvcLoop");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetLoopFace(apzLoop[i], &pzFace) != 0)
            return ax_Fail(FN, 14, "ax_GetLoopFace");
        AX_ELEMENT* pzOuter = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0)
            return ax_Fail(FN, 15, "ax_GetFaceFirstOuterLoop");
        // Faces are compared by their outer loops. When the edge lies on an inner loop, the walk
        // starts instead from the first non-degenerate UV curve of the outer one.
        if (pzOuter != apzLoop[i]) {
            apzLoop[i] = pzOuter;
            if (ax_GetNonDegenUvcFirstInLoop(pzOuter, &apzUvc[i]) != 0)
                return ax_Fail(FN, 16, "ax_GetNonDegenUvcFirstInLoop");
        }
    }
    int bFound = 0, aiPair[2] = {0, 0};
    if (stGetIdenticalFaces(apzUvc, apzLoop, &bFound, aiPair) != 0)
        return ax_Fail(FN, 21, "stGetIdenticalFaces");
    if (!bFound)
        return 0;
    // The two indices outside the coincident pair are the neighbours. For a pair of 1 and 3 the
    // rest is 0 and 2, so the edge in slot 1 takes the one in slot 0 and slot 3 takes slot 2.
    int aiRest[2], nRest = 0;
    for (int i = 0; i < 4; ++i)
        if (i != aiPair[0] && i != aiPair[1])
            aiRest[nRest++] = i;
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT* pzKeep = *apSlot[aiPair[k]];
        if (int iRc = stMergeDifferentShell(pzKeep, *apSlot[aiRest[k]]); iRc != 0)
            return ax_Fail(FN, 31, "stMergeDifferentShell");
        if (ax_Merge2Edges(pzKeep, apSlot[aiRest[k]], bReset) != 0)
            return ax_Fail(FN, 32, "ax_Merge2Edges");
        *apSlot[aiRest[k]] = nullptr;
    }
    if (piStatus != nullptr)
        *piStatus = 1;
    // The two survivors leave the array too. A partner must still stand in its slot to be
    // accepted, so neither of them can be merged a second time and gather more faces.
    for (AX_ELEMENT** pp : apSlot)
        *pp = nullptr;
    return 0;
}

// ---- Merging ----

// Circles before lines before the rest; among the best, the survivor
// choice decides.
AX_ELEMENT** st_SelectPriorEdge(const std::vector<AX_ELEMENT**>& vSlot)
{
    // The rank depends on the curve type alone: type 3 gives 2, type 1 gives 1 and the rest 0.
    // Types 1, 3 and 3 rank as 1, 2 and 2, so the first edge drops out and stDecideSurviveEdge
    // chooses between the other two.
    auto rank = [](AX_ELEMENT* pzEdge) {
        NW_CURVE* pzCurve = nullptr;
        int iType = 0;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || ac_GetNbcType(pzCurve, &iType) != 0)
            ST_THROW("ac_GetNbcType");
        return iType == 3 ? 2 : iType == 1 ? 1 : 0;
    };
    int iBest = -1;
    std::vector<int> viRank;
    for (AX_ELEMENT** pp : vSlot) {
        viRank.push_back(rank(*pp));
        iBest = viRank.back() > iBest ? viRank.back() : iBest;
    }
    AX_ELEMENT** ppPrior = nullptr;
    for (size_t i = 0; i < vSlot.size(); ++i) {
        if (viRank[i] != iBest)
            continue;
        if (ppPrior == nullptr) {
            ppPrior = vSlot[i];
            continue;
        }
        // The running best is passed as E and the challenger as F, so a result of 1 replaces the
        // best. On a full tie the later edge therefore wins.
        int iWhich = 0;
        if (stDecideSurviveEdge(*ppPrior, *vSlot[i], &iWhich) != 0)
            ST_THROW("stDecideSurviveEdge");
        if (iWhich == 1)
            ppPrior = vSlot[i];
    }
    return ppPrior;
}

// Every edge of the group merged into the prior one; each merged edge's
// slot is cleared by the merge itself.
int st_MergeEdgesAsWireFrame(const std::vector<AX_ELEMENT**>& vSlot, int bReset)
{
    return KXU_GUARD_RC("st_MergeEdgesAsWireFrame", 99, [&]() -> int {
        AX_ELEMENT** ppPrior = st_SelectPriorEdge(vSlot);
        // Null comes back only for an empty group. With a single edge in the group the loop below
        // merges nothing.
        if (ppPrior == nullptr)
            return 0;
        AX_ELEMENT* pzPrior = *ppPrior;
        for (AX_ELEMENT** pp : vSlot)
            if (pp != ppPrior && ax_Merge2Edges(pzPrior, pp, bReset) != 0)
                ST_THROW("ax_Merge2Edges");
        return 0;
    });
}

// Builds the group with the edge itself first and its partners after it. It holds addresses of
// array slots, not copies of the pointers, because the merge clears the slot of each edge it
// removes.
int st_MergeWireFrameEdgesWrapper(AX_ELEMENT** apzEdge, int iIndex, int nCandidate, const int* aiSlot, int bReset)
{
    std::vector<AX_ELEMENT**> vSlot{&apzEdge[iIndex]};
    for (int i = 0; i < nCandidate; ++i)
        vSlot.push_back(&apzEdge[aiSlot[i]]);
    return st_MergeEdgesAsWireFrame(vSlot, bReset) != 0 ? 99 : 0;
}

// Handles one slot: marks the edge, collects its identical partners, thins them out and merges
// according to how many are left. Wire-frame mode merges the whole group into one edge; face mode
// treats one partner, three partners and other counts differently. The status tells the driver
// whether the edge should have another round, and an edge that is already marked returns at once
// with nothing done.
int st_MaintainDuplicatedEdge(int nCount, AX_ELEMENT** apzEdge, int iIndex, int iShellMode, int bWireFrame,
                              int bReset, const IdMap& mId, int* piStatus)
{
    static const char* const FN = "st_MaintainDuplicatedEdge";
    return KXU_GUARD_RC(FN, 99, [&]() -> int {
        AX_ELEMENT* pzE = iIndex >= 0 && iIndex < nCount ? apzEdge[iIndex] : nullptr;
        if (pzE == nullptr || piStatus == nullptr)
            return ax_Fail(FN, 1, "NULL pointer");
        *piStatus = ST_NOTHING;
        int iMark = 0;
        if (int iRc = ax_GetEdgeDummy(pzE, VISITED_WORD, &iMark); iRc != 0)
            return ax_Fail(FN, iRc, "ax_GetEdgeDummy");
        if (iMark == 1)
            return 0;
        // Marking the edge before the search means that each pair is examined from one side only:
        // a later edge skips this one when it meets it at the vertex.
        if (int iRc = SetVisited(pzE, 1); iRc != 0)
            return ax_Fail(FN, iRc, "ax_SetEdgeDummy");

        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeStartVertex(pzE, &pzStart) != 0 || pzStart == nullptr)
            return ax_Fail(FN, 2, "Null Pointer");
        if (ax_GetEdgeEndVertex(pzE, &pzEnd) != 0 || pzEnd == nullptr)
            return ax_Fail(FN, 3, "Null Pointer");
        NW_CURVE* pzCurveE = nullptr;
        if (int iRc = ax_GetEdgeGeometryPtr(pzE, &pzCurveE); iRc != 0)
            return ax_Fail(FN, iRc, "ax_GetEdgeGeometryPtr");
        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzShellE = nullptr;
        // Shell mode 0 keeps merges within one shell, mode 1 joins the shells of the partners
        // before the merge, and any other value does neither.
        if (iShellMode == 0)
            st_GetEdgeFaceAndShell(pzE, &pzFace, &pzShellE);

        st_CollectedElementArray zAtStart;
        // An identical edge must touch both end vertices, so looking at the edges around the start
        // vertex is enough.
        if (int iRc = ax_gtegvx(pzStart, &zAtStart.n, &zAtStart.ap); iRc != 0)
            return ax_Fail(FN, iRc, "ax_gtegvx");
        std::vector<int> viSlot;  // slots of the candidates, in order
        bool bSpikeSeen = false, bSameLoopSeen = false;
        for (AX_ELEMENT* pzF : zAtStart) {
            if (pzF == pzE || pzF == nullptr)
                continue;
            if (iShellMode == 0) {
                AX_ELEMENT* pzShellF = nullptr;
                st_GetEdgeFaceAndShell(pzF, &pzFace, &pzShellF);
                // Two edges that have no shell compare equal as null, so they may still be paired
                // with each other in mode 0.
                if (pzShellF != pzShellE)
                    continue;
            }
            int iMarkF = 0;
            if (int iRc = ax_GetEdgeDummy(pzF, VISITED_WORD, &iMarkF); iRc != 0)
                return ax_Fail(FN, iRc, "ax_GetEdgeDummy");
            if (iMarkF == 1)
                continue;
            AX_ELEMENT* pzStartF = nullptr;
            AX_ELEMENT* pzEndF = nullptr;
            if (ax_GetEdgeStartVertex(pzF, &pzStartF) != 0 || pzStartF == nullptr)
                return ax_Fail(FN, 2, "Null Pointer");
            if (ax_GetEdgeEndVertex(pzF, &pzEndF) != 0 || pzEndF == nullptr)
                return ax_Fail(FN, 3, "Null Pointer");
            // The far vertex must match whichever way F runs. For E from A to B, an F from B to A
            // starts away from A, so its start B is compared and matches; an F from A to C fails.
            if ((pzStartF == pzStart ? pzEndF : pzStartF) != pzEnd)
                continue;
            int32_t iId = -1;
            if (int iRc = ax_getidx(pzF, &iId); iRc != 0)
                return ax_Fail(FN, iRc, "ax_getidx");
            const auto it = mId.find(iId);
            // Only edges of the caller's list whose slot still holds them qualify. Edges outside
            // the list, degenerate ones dropped at the start and those already settled are passed
            // over.
            if (it == mId.end() || apzEdge[it->second] != pzF)
                continue;
            NW_CURVE* pzCurveF = nullptr;
            if (int iRc = ax_GetEdgeGeometryPtr(pzF, &pzCurveF); iRc != 0)
                return ax_Fail(FN, iRc, "ax_GetEdgeGeometryPtr");
            int bDup = 0;
            if (int iRc = ax_CheckDuplicateNbs(pzCurveE, pzCurveF, &bDup); iRc != 0)
                return ax_Fail(FN, iRc, "ax_CheckDuplicateNbs");
            if (bDup != 1)
                continue;
            int bCanMerge = 0, bSpike = 0, iSameLoop = 0;
            if (int iRc = stCheckTopology(pzE, pzF, bWireFrame, &bCanMerge, &bSpike, &iSameLoop); iRc != 0)
                return ax_Fail(FN, iRc, "stCheckTopology");
            bSpikeSeen = bSpikeSeen || bSpike;
            bSameLoopSeen = bSameLoopSeen || iSameLoop == 1;
            if (bCanMerge) {
                viSlot.push_back(it->second);
                if (static_cast<int>(viSlot.size()) >= MAX_CANDIDATES)
                    break;
            } else {
                // A partner refused by the topology may become acceptable once other merges have
                // changed the loops, so the edge is unmarked to be tried again. The search goes
                // on, and other partners may still be merged in this round.
                SetVisited(pzE, 0);
                *piStatus = ST_POSTPONED;
            }
        }
        // If some partner was refused for lying in the same loop and none forms a spike, the
        // acceptable partners are given up as well, and the whole choice waits for the next round.
        if (*piStatus == ST_POSTPONED && !viSlot.empty() && !bSpikeSeen && bSameLoopSeen)
            viSlot.clear();

        // A candidate that folds back on E is the one to take.
        int bSpike = 0;
        for (size_t i = 0; i < viSlot.size(); ++i) {
            int bCanMerge = 0, iSameLoop = 0;
            if (int iRc = stCheckTopology(pzE, apzEdge[viSlot[i]], bWireFrame, &bCanMerge, &bSpike, &iSameLoop);
                iRc != 0)
                return ax_Fail(FN, iRc, "stCheckTopology");
            // From slots 5, 8 and 9 with 8 folding back on the edge, only 8 is kept; 5 and 9 stay
            // unmarked and get their own turn. After this loop bSpike speaks for the one partner
            // left, and it is 0 when several remain.
            if (bSpike && viSlot.size() >= 2) {
                viSlot = {viSlot[i]};
                break;
            }
        }
        // Two candidates that fold on each other: wait for a later round.
        if (viSlot.size() > 1 && !bSpike) {
            for (size_t i = 0; i < viSlot.size(); ++i)
                for (size_t k = i + 1; k < viSlot.size(); ++k) {
                    int bCanMerge = 0, bPairSpike = 0, iSameLoop = 0;
                    if (int iRc = stCheckTopology(apzEdge[viSlot[i]], apzEdge[viSlot[k]], bWireFrame, &bCanMerge,
                                                  &bPairSpike, &iSameLoop);
                        iRc != 0)
                        return ax_Fail(FN, iRc, "stCheckTopology");
                    if (bPairSpike) {
                        // Merging now could take the wrong two of the group, since these partners
                        // belong to each other. Unmarking the edge lets them be paired first.
                        SetVisited(pzE, 0);
                        *piStatus = ST_POSTPONED;
                        return 0;
                    }
                }
        }

        const int nCandidate = static_cast<int>(viSlot.size());
        // Whichever way the group is merged, edges of different shells join
        // their shells first.
        auto mergeShells = [&]() -> int {
            // Outside mode 1 there is nothing to do: mode 0 has accepted only partners from the
            // same shell.
            if (iShellMode != 1)
                return 0;
            for (int iSlot : viSlot)
                if (int iRc = stMergeDifferentShell(pzE, apzEdge[iSlot]); iRc != 0)
                    return iRc;
            return 0;
        };
        if (bWireFrame) {
            if (int iRc = mergeShells(); iRc != 0)
                return ax_Fail(FN, iRc, "stMergeDifferentShell");
            if (st_MergeWireFrameEdgesWrapper(apzEdge, iIndex, nCandidate, viSlot.data(), bReset) != 0)
                return ax_Fail(FN, 10, "st_MergeWireFrameEdgesWrapper");
            // Without partners the edge keeps its slot, so it can still be found by others if it
            // was postponed. After a merge the slots of the whole group are cleared, the
            // survivor's included.
            if (nCandidate > 0) {
                apzEdge[iIndex] = nullptr;
                for (int iSlot : viSlot)
                    apzEdge[iSlot] = nullptr;
            }
            return 0;
        }
        if (nCandidate == 1) {
            const int iSlotF = viSlot[0];
            if (int iRc = mergeShells(); iRc != 0)
                return ax_Fail(FN, iRc, "stMergeDifferentShell");
            int iWhich = 0;
            if (int iRc = stDecideSurviveEdge(pzE, apzEdge[iSlotF], &iWhich); iRc != 0)
                return ax_Fail(FN, iRc, "stDecideSurviveEdge");
            // With slots 2 and 7 and a decision of 1, slot 7 is kept and slot 2 is merged away;
            // the edge being handled is not necessarily the one that survives.
            const int iKeep = iWhich == 0 ? iIndex : iSlotF;
            const int iGone = iWhich == 0 ? iSlotF : iIndex;
            if (int iRc = ax_Merge2Edges(apzEdge[iKeep], &apzEdge[iGone], bReset); iRc != 0)
                return ax_Fail(FN, iRc, "ax_Merge2Edges");
            apzEdge[iGone] = nullptr;
            // Two neighbouring edges of one loop merged into one leave an edge that the loop runs
            // out and back along. It is taken out of the loop here; a failure is only a warning,
            // since the merge itself has already been done.
            if (bSpike) {
                if (int iRc = ax_RemoveNonSeamSpikeEdge(SPIKE_REMOVE_MODE, &apzEdge[iKeep]); iRc != 0)
                    ax_Warn(FN, iRc, "ax_RemoveNonSeamSpikeEdge");
            }
            apzEdge[iKeep] = nullptr;
            // A postponement noted during the search is kept even though a merge took place, so
            // the driver still counts it when it decides on another round.
            if (*piStatus != ST_POSTPONED)
                *piStatus = ST_MERGED;
            return 0;
        }
        // Three partners make four identical edges, which are split into two pairs instead of
        // being merged into one edge with four faces.
        if (nCandidate == 3) {
            int iStatus = 0;
            if (int iRc = stHandle4IdenticalEdges(apzEdge, iIndex, viSlot.data(), bReset, &iStatus); iRc != 0)
                return ax_Fail(FN, iRc, "stHandle4IdenticalEdges");
            if (iStatus == 1 && *piStatus != ST_POSTPONED)
                *piStatus = ST_MERGED;
            return 0;
        }
        if (nCandidate == 0)
            return 0;
        int bRelated = 0;
        // This branch sees two partners, or four and more. They are merged only if they all bound
        // the same faces; if that cannot be determined, the answer is taken as no and the edges
        // are left alone.
        if (int iRc = st_IsRelatedToSameFace(pzE, nCandidate, apzEdge, viSlot.data(), &bRelated); iRc != 0) {
            ax_Warn(FN, iRc, "st_IsRelatedToSameFace");
            bRelated = 0;
        }
        if (bRelated) {
            if (int iRc = mergeShells(); iRc != 0)
                return ax_Fail(FN, iRc, "stMergeDifferentShell");
            // Every partner goes into the edge being handled; no survivor is chosen here, unlike
            // in the case of a single partner.
            for (int iSlot : viSlot) {
                if (int iRc = ax_Merge2Edges(pzE, &apzEdge[iSlot], bReset); iRc != 0)
                    return ax_Fail(FN, iRc, "ax_Merge2Edges");
                apzEdge[iSlot] = nullptr;
            }
            apzEdge[iIndex] = nullptr;
            *piStatus = ST_MERGED;
        } else {
            for (int iSlot : viSlot)
                SetVisited(apzEdge[iSlot], 1);
            // Set again because a refused partner may have cleared the mark during the search.
            // With the whole group marked, the undecided edges are not taken up again in later
            // rounds.
            SetVisited(pzE, 1);
        }
        return 0;
    });
}

}  // namespace

// The array is changed in place: on return the slots of degenerate edges, merged edges and their
// survivors are null, so a caller that needs its list afterwards must keep a copy. Null entries
// are allowed, and a count of 0 or less succeeds even with a null array.
int ax_MergeIdenticalEdges2(int nCount, AX_ELEMENT** apzEdge, int iShellMode, int bWireFrame,
                            int bResetUvGeometry, int bRemoveUvcInSameLoop, int bProgress)
{
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        if (nCount <= 0)
            return 0;
        if (apzEdge == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        // An id of -1 stays with slots that were null or degenerate at the start; the later passes
        // over cleared slots use it to leave them out.
        std::vector<int32_t> viId(static_cast<size_t>(nCount), -1);
        IdMap mId;
        for (int i = 0; i < nCount; ++i) {
            AX_ELEMENT* pzEdge = apzEdge[i];
            if (pzEdge == nullptr)
                continue;
            if (int iRc = SetVisited(pzEdge, 0); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_SetEdgeDummy");
            AX_ELEMENT* pzCurve = nullptr;
            if (int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_GetEdgeCurve");
            int iDegen = 0;
            if (int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_GetCurveDegenFlag");
            // A degenerate edge is taken out before it gets an id, so it is neither handled nor
            // accepted as a partner.
            if (iDegen == 1) {
                apzEdge[i] = nullptr;
                continue;
            }
            if (int iRc = ax_getidx(pzEdge, &viId[i]); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_getidx");
            mId[viId[i]] = i;
        }

        int nPostponedBefore = 0;
        for (int iRound = 0; iRound < MAX_ROUNDS; ++iRound) {
            int nPostponed = 0, nHandled = 0;
            for (int i = 0; i < nCount; ++i) {
                if (apzEdge[i] == nullptr)
                    continue;
                ++nHandled;
                int iStatus = ST_NOTHING;
                if (int iRc = st_MaintainDuplicatedEdge(nCount, apzEdge, i, iShellMode, bWireFrame,
                                                        bResetUvGeometry, mId, &iStatus);
                    iRc != 0)
                    ax_Warn(NAME, iRc, "st_MaintainDuplicatedEdge");
                // A failure on one edge was only reported as a warning, and the round goes on with
                // the others. Of the status values just the postponed one matters here.
                if (iStatus == ST_POSTPONED)
                    ++nPostponed;
            }
            if (bProgress && nHandled > 0)
                ax_ShowProgressInRange(100);
            for (int i = 0; i < nCount; ++i) {
                if (apzEdge[i] != nullptr || viId[i] < 0)
                    continue;
                AX_ELEMENT* pzEdge = nullptr;
                // The pointer in the slot is gone and the edge may have been merged away, so the
                // id is looked up again. A failed lookup is normal for a merged edge, and its
                // error is dropped so that it does not stay on the error stack.
                if (ax_ckegid(viId[i], &pzEdge) != 0 || pzEdge == nullptr) {
                    erClear();
                    continue;
                }
                int nUvc = 0;
                // Only survivors that now have several UV curves can have two in one loop. This
                // runs after each round, before edges postponed in it are tried against the
                // changed loops.
                if (bRemoveUvcInSameLoop && ax_GetEdgeNumUvc(pzEdge, &nUvc) == 0 && nUvc > 1) {
                    if (int iRc = ax_RemoveUVCInSameLoop(&pzEdge); iRc != 0)
                        ax_Warn(NAME, iRc, "ax_RemoveUVCInSameLoop");
                }
            }
            // Counts of 4, 2 and 2 end the work after the third round: an unchanged count is taken
            // to mean that further rounds would bring no progress.
            if (nPostponed == 0 || nPostponed == nPostponedBefore)
                break;
            nPostponedBefore = nPostponed;
        }

        // Survivors left the array too: clear the mark of every edge of the
        // list that still exists.
        for (int i = 0; i < nCount; ++i) {
            AX_ELEMENT* pzEdge = apzEdge[i];
            if (pzEdge == nullptr && viId[i] >= 0 && (ax_ckegid(viId[i], &pzEdge) != 0 || pzEdge == nullptr)) {
                erClear();
                continue;
            }
            if (pzEdge == nullptr)
                continue;
            if (int iRc = SetVisited(pzEdge, 0); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_SetEdgeDummy");
        }
        return 0;
    });
}

// Wire-frame variant that also joins shells. The two overloads differ only in the number of
// arguments: a third argument alone is the progress switch, but with a fourth one it becomes the
// shell mode and the merge runs in face mode.
int ax_MergeIdenticalEdges(int nCount, AX_ELEMENT** apzEdge, int bProgress)
{
    return ax_MergeIdenticalEdges2(nCount, apzEdge, 1, 1, 1, 0, bProgress);
}

// Face-mode variant with the shell mode left to the caller. Like the other overload, it resets the
// UV geometry on merging and does not remove UV curves that share a loop.
int ax_MergeIdenticalEdges(int nCount, AX_ELEMENT** apzEdge, int iShellMode, int bProgress)
{
    return ax_MergeIdenticalEdges2(nCount, apzEdge, iShellMode, 0, 1, 0, bProgress);
}
