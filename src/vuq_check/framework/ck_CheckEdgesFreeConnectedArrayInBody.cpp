/*
 * Collects the free edges of a body, joins them into runs and records one error for each run. The
 * driver first removes the old records of the check, then lists the free edges and tries them one
 * by one as the origin of a run. From the origin one walk goes out on either side, and both walks
 * and the origin are put together in a single reused chain. The records also serve as the memory
 * between origins: an edge that already has one is passed over, so the removal has to come before
 * the first run.
 */
#include "vuq_check/framework/ck_CheckEdgesFreeConnectedArrayInBody.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/framework/ck_SetErrorEdgesFreeConnectedArray.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

const char* const CHECK_NAME = "ck_CheckEdgesFreeConnectedArrayInBody";

// The end through which the walk leaves its current edge, taken in that edge's own direction, so
// it can change from edge to edge.
enum : int { CK_SIDE_START = 1, CK_SIDE_END = 2 };
// Handed to KXU_GUARD_RC; it lies apart from the check's own codes 11, 21 and 22.
enum : int { CK_RC_INTERNAL = 99 };

// Tests selection, degenerate curve and number of UV curves in that order. Not being free is a
// normal result, 0 with *pbFree 0; a nonzero code means that a query failed.
int st_IsFreeEdge(AX_ELEMENT* pzEdge, int* pbFree)
{
    static const char* const acName = "st_IsFreeEdge";
    if (pbFree == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFree = 0;
    int bMust = 0;
    if (ck_ElementMustBeChecked(pzEdge, &bMust) != 0)
        return ax_Fail(acName, 5, "ck_ElementMustBeChecked");
    if (!bMust)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 12, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 21, "ax_GetEdgeNumUvc");
    *pbFree = nUvc == 1;
    return 0;
}

// The free edges of the body in the order of its edge list.
int st_GetAllFreeEdgeInBody(AX_ELEMENT* pzBody, CkArray<AX_ELEMENT*>& zFree)
{
    static const char* const acName = "st_GetAllFreeEdgeInBody";
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &zFree.n, &zFree.p) != 0)
        return ax_Fail(acName, 21, "ax_GetAllEdgeInBody");
    // Compacts in place: nKept never passes i, so no entry is overwritten before it is read. From
    // a, b, c with only b not free, c moves to index 1 and n becomes 2.
    int nKept = 0;
    for (int i = 0; i < zFree.n; ++i) {
        int bFree = 0;
        if (st_IsFreeEdge(zFree.p[i], &bFree) != 0)
            return ax_Fail(acName, 22, "st_IsFreeEdge");
        if (bFree)
            zFree.p[nKept++] = zFree.p[i];
    }
    zFree.n = nKept;
    return 0;
}

// A run under construction; never longer than the body's free edges.
struct Chain {
    // Number of free edges in the body. A longer chain would hold some edge twice.
    size_t nCapacity;
    std::vector<AX_ELEMENT*> v;
    bool Holds(AX_ELEMENT* pz) const { return std::find(v.begin(), v.end(), pz) != v.end(); }
};

// The free edges beyond one end of pzEdge, nearest first: the walk goes on
// through every vertex where exactly two free edges meet and stops at a
// branch, at an open end, on coming back to pzOrigin, or on reaching an
// edge already taken. Written as a loop so that long runs need no deep
// recursion.
int st_ParseEdges(AX_ELEMENT* pzOrigin, AX_ELEMENT* pzEdge, int iSide, const Chain& zChain,
                  std::vector<AX_ELEMENT*>& vWalk)
{
    static const char* const acName = "st_ParseEdges";
    for (;;) {
        AX_ELEMENT* pzVertex = nullptr;
        if (iSide == CK_SIDE_START ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0
                                   : ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0)
            return ax_Fail(acName, iSide == CK_SIDE_START ? 11 : 12,
                           iSide == CK_SIDE_START ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex");
        // An edge without a vertex at this end finishes the walk normally.
        if (pzVertex == nullptr)
            return 0;
        CkArray<AX_ELEMENT*> zUse;
        if (ax_GetVertexAllVxe(pzVertex, &zUse.n, &zUse.p) != 0)
            return ax_Fail(acName, 21, "ax_GetVertexAllVxe");
        if (zUse.n == 0)
            return ax_Fail(acName, 22, "internal error");
        // Counts the current edge and the other free edges at the vertex: 1 at an open end, 1 + 1
        // = 2 at a plain joint, 1 + 3 = 4 where two rings touch.
        int nCount = 0;
        AX_ELEMENT* pzNext = nullptr;
        for (int i = 0; i < zUse.n; ++i) {
            AX_ELEMENT* pzUseEdge = nullptr;
            if (ax_GetVxeEdge(zUse.p[i], &pzUseEdge) != 0)
                return ax_Fail(acName, 31, "ax_GetVxeEdge");
            // Counted without another test: the origin was found free by the caller, and a later
            // edge was tested before it became pzNext.
            if (pzUseEdge == pzEdge) {
                ++nCount;
                continue;
            }
            int bFree = 0;
            if (pzUseEdge != nullptr && st_IsFreeEdge(pzUseEdge, &bFree) != 0)
                return ax_Fail(acName, 32, "st_IsFreeEdge");
            if (bFree) {
                ++nCount;
                pzNext = pzUseEdge;
            }
        }
        // An edge closed on itself can be listed twice at its vertex; nCount is then 2 without a
        // neighbour, hence the test of pzNext.
        if (nCount != 2 || pzNext == nullptr || pzNext == pzOrigin)
            return 0;
        // The origin is tested separately above because it is not yet in the chain during the
        // first walk. On a closed ring that walk takes everything but the origin, and the second
        // one stops here at once.
        if (zChain.Holds(pzNext) || std::find(vWalk.begin(), vWalk.end(), pzNext) != vWalk.end())
            return 0;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzNext, &pzStart, &pzEnd) != 0)
            return ax_Fail(acName, 41, "ax_GetEdgeVertices");
        // The walk enters pzNext at the shared vertex and must leave by the opposite end,
        // whichever way the edge is directed.
        if (pzVertex == pzStart && pzVertex != pzEnd)
            iSide = CK_SIDE_END;
        else if (pzVertex == pzEnd && pzVertex != pzStart)
            iSide = CK_SIDE_START;
        else
            return ax_Fail(acName, 42, "internal error");
        // Bounds the walk and keeps the joined chain within the storage reserved by the driver.
        if (zChain.v.size() + vWalk.size() >= zChain.nCapacity)
            return ax_Fail(acName, 43, "internal error");
        vWalk.push_back(pzNext);
        pzEdge = pzNext;
    }
}

// The run through pzEdge: from the far end beyond its start vertex,
// through the edge, to the far end beyond its end vertex. Empty for an edge
// of a run recorded before and for an edge that is not free.
int st_CheckEdge(AX_ELEMENT* pzEdge, Chain& zChain)
{
    static const char* const acName = "st_CheckEdge";
    zChain.v.clear();
    int bHas = 0;
    if (ck_GetElementError(pzEdge, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &bHas, nullptr, nullptr) != 0)
        return ax_Fail(acName, 5, "ck_GetElementError");
    if (bHas)
        return 0;
    int bFree = 0;
    if (st_IsFreeEdge(pzEdge, &bFree) != 0)
        return ax_Fail(acName, 11, "st_IsFreeEdge");
    if (!bFree)
        return 0;
    std::vector<AX_ELEMENT*> vWalk;
    if (st_ParseEdges(pzEdge, pzEdge, CK_SIDE_START, zChain, vWalk) != 0)
        return ax_Fail(acName, 21, "st_ParseEdges");
    // The walk lists the nearest edge first, so it is reversed. With origin c in the run a b c d
    // it yields b, a; stored are a, b, then c, and the second walk adds d.
    zChain.v.assign(vWalk.rbegin(), vWalk.rend());
    // The first walk does not count the origin, so its place is tested here.
    if (zChain.v.size() >= zChain.nCapacity)
        return ax_Fail(acName, 22, "internal error");
    zChain.v.push_back(pzEdge);
    vWalk.clear();
    if (st_ParseEdges(pzEdge, pzEdge, CK_SIDE_END, zChain, vWalk) != 0)
        return ax_Fail(acName, 23, "st_ParseEdges");
    zChain.v.insert(zChain.v.end(), vWalk.begin(), vWalk.end());
    return 0;
}

} // namespace

int ck_CheckEdgesFreeConnectedArrayInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC(CHECK_NAME, static_cast<int>(CK_RC_INTERNAL), [&] {
        if (ax_RemoveAttributeOwnerAll(pzBody, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY) != 0)
            return ax_Fail(CHECK_NAME, 11, "ax_RemoveAttributeOwnerAll");
        CkArray<AX_ELEMENT*> zFree;
        if (st_GetAllFreeEdgeInBody(pzBody, zFree) != 0)
            return ax_Fail(CHECK_NAME, 21, "st_GetAllFreeEdgeInBody");
        // Comes after the removal, so a body without free edges still loses its old records.
        if (zFree.n == 0)
            return 0;
        Chain zChain;
        zChain.nCapacity = static_cast<size_t>(zFree.n);
        try {
            // Reserved once for the longest possible run; clearing the chain keeps the storage for
            // the next origin.
            zChain.v.reserve(zChain.nCapacity);
        } catch (const std::bad_alloc&) {
            return ax_Fail(CHECK_NAME, 22, "ax_calloc");
        }
        // A run that fails is reported; the others are still recorded.
        for (int i = 0; i < zFree.n; ++i) {
            // A failed call can leave part of a run in zChain; it must not be recorded, and the
            // next call clears it.
            if (st_CheckEdge(zFree.p[i], zChain) != 0) {
                ax_Warn(CHECK_NAME, 0, "st_CheckEdge");
                continue;
            }
            // An empty chain is an edge passed over, not a failure.
            if (!zChain.v.empty() &&
                ck_SetErrorEdgesFreeConnectedArray(static_cast<int>(zChain.v.size()), zChain.v.data(), nullptr) != 0)
                ax_Warn(CHECK_NAME, 0, "ck_SetErrorEdgesFreeConnectedArray");
        }
        return 0;
    });
}
