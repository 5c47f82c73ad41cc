/*
 * Checks that the edges of each loop join head to tail: the vertex where one UV curve's edge ends
 * along the loop must be the vertex where the next one's starts. The body walk goes over the
 * faces, then their loops, and st_CheckEdgeBadDor steps round each loop's ring of non-degenerate
 * UV curves. For each one, ck_CheckEdgeBadDir compares it with its successor and records a
 * mismatch on the UV curve.
 */
#include "vuq_check/items/ck_CheckEdgeFree.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Adapter for the walk over loops. The flag is dropped because the records are already made at the
// UV curves, and a failure is logged with its own code and passed up as 11.
int CheckEdgeBadDirInLoop(AX_ELEMENT* pzLoop)
{
    int bFound = 0;
    if (const int iRc = st_CheckEdgeBadDor(pzLoop, &bFound)) {
        ax_ErrorPush("CheckEdgeBadDirInLoop", iRc, "st_CheckEdgeBadDor", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

int st_CheckEdgeBadDirInFace(AX_ELEMENT* pzFace)
{
    return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, CheckEdgeBadDirInLoop, 0);
}

// The vertex where the UV curve's edge ends (bEnd) or starts along the
// loop. 0 with *ppzVertex null: no verdict (a flag other than 1 and -1).
int VertexAlongLoop(const char* acName, AX_ELEMENT* pzUvc, AX_ELEMENT* pzEdge, bool bEnd, AX_ELEMENT** ppzVertex)
{
    *ppzVertex = nullptr;
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 31, "ax_GetUvcDirectionFlag");
    if (iDir != 1 && iDir != -1)
        return 0;
    // A flag of -1 means the loop runs against the edge, which swaps its vertices. With -1 and
    // bEnd true the comparison gives false, so the edge's start vertex is where the loop leaves
    // it. With -1 and bEnd false it gives true, so the end vertex is taken.
    const bool bEdgeEnd = (iDir == 1) == bEnd;
    const int iRc = bEdgeEnd ? ax_GetEdgeEndVertex(pzEdge, ppzVertex) : ax_GetEdgeStartVertex(pzEdge, ppzVertex);
    // Reset to null, so that a failed call does not leave a half-valid vertex with the caller.
    if (iRc != 0 || *ppzVertex == nullptr) {
        *ppzVertex = nullptr;
        return ax_Fail(acName, 33, bEdgeEnd ? "ax_GetEdgeEndVertex" : "ax_GetEdgeStartVertex");
    }
    return 0;
}

} // namespace

int ck_CheckEdgeBadDir(AX_ELEMENT* pzUvc, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeBadDir";
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 1, "ax_GetUvcEdge");
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzEdge, &iMust) != 0)
        return ax_Fail(NAME, 2, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzNext = nullptr;
    // Degenerate UV curves are stepped over, so the comparison is between edges with a real
    // extent. If the ring holds a single UV curve, it is its own successor and its edge must close
    // on itself.
    if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(NAME, 11, "ax_GetNonDegenUvcNextInLoop");
    AX_ELEMENT* pzNextEdge = nullptr;
    if (ax_GetUvcEdge(pzNext, &pzNextEdge) != 0 || pzNextEdge == nullptr)
        return ax_Fail(NAME, 24, "ax_GetUvcEdge");
    AX_ELEMENT* pzEnd = nullptr;
    if (const int iRc = VertexAlongLoop(NAME, pzUvc, pzEdge, true, &pzEnd))
        return iRc;
    // A null vertex with code 0 means no verdict: the function returns without a record and
    // without writing *pbFound.
    if (pzEnd == nullptr)
        return 0;
    AX_ELEMENT* pzStart = nullptr;
    if (const int iRc = VertexAlongLoop(NAME, pzNext, pzNextEdge, false, &pzStart))
        return iRc;
    if (pzStart == nullptr)
        return 0;
    // The vertices are compared as elements, so two vertices at the same point still count as a
    // mismatch. Example: edge v1-v2 with flag 1 ends at v2. A next edge v3-v2 with flag -1 starts
    // at v2 and fits, but with flag 1 it would start at v3 and be recorded.
    if (pzEnd == pzStart) {
        if (pbFound != nullptr)
            *pbFound = 0;
        return 0;
    }
    // The record goes on the UV curve before the gap, not on the edge, since an edge can fit in
    // one loop and not in another.
    if (ck_SetErrorEdgeBadDir(pzUvc, nullptr) != 0)
        return ax_Fail(NAME, 13, "ck_SetErrorEdgeBadDir");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int st_CheckEdgeBadDor(AX_ELEMENT* pzLoop, int* pbFound)
{
    static const char* const NAME = "st_CheckEdgeBadDor";
    // Here the flag is required, unlike in ck_CheckEdgeBadDir, where it may be null.
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    // This asks about the loop as a whole. Each edge is asked about again in ck_CheckEdgeBadDir.
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzLoop, &iMust) != 0)
        return ax_Fail(NAME, 2, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetNonDegenUvcFirstInLoop(pzLoop, &pzFirst) != 0)
        return ax_Fail(NAME, 11, "ax_GetNonDegenUvcFirstInLoop");
    // A loop in which no non-degenerate UV curve is found is an error, not a loop without
    // findings.
    if (pzFirst == nullptr)
        return ax_Fail(NAME, 12, "loop with no edge");
    // The walk is bounded by the loop's UV curves, should the ring be broken.
    int nUvc = 0;
    // The count can only be an upper bound, because the walk steps over degenerate UV curves. With
    // 4 UV curves, one of them degenerate, a sound ring is back at pzFirst after 3 steps. One that
    // never comes back fails at nStep 4.
    if (ax_gnuvlp(pzLoop, &nUvc) != 0)
        return ax_Fail(NAME, 11, "ax_gnuvlp");
    AX_ELEMENT* pzUvc = pzFirst;
    for (int nStep = 0;; ++nStep) {
        if (nStep >= nUvc)
            return ax_Fail(NAME, 16, "invalid topology");
        // A UV curve without a verdict leaves the flag of the others.
        int bOne = 0;
        // A failure ends the walk of this loop, but the records made at earlier UV curves stay.
        if (ck_CheckEdgeBadDir(pzUvc, &bOne) != 0)
            return ax_Fail(NAME, 16, "ck_CheckEdgeBadDir");
        if (bOne == 1)
            *pbFound = 1;
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
            return ax_Fail(NAME, 16, "ax_GetNonDegenUvcNextInLoop");
        pzUvc = pzNext;
        // Tested after the step, so pzFirst itself is checked once and the last UV curve is
        // compared with it.
        if (pzUvc == pzFirst)
            break;
    }
    return 0;
}

int ck_CheckEdgeBadDirInBody(AX_ELEMENT* pzBody)
{
    // The walk is over faces and not edges, because the direction of an edge has a meaning only
    // within a loop.
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_CheckEdgeBadDirInFace, 0, 0, 100);
}
