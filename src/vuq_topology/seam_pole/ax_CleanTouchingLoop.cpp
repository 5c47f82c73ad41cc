/*
 * Joins loops of one face that meet at a common vertex into a single loop, deleting the edge pairs
 * that only bridged them. A face is first prepared by merging its coincident vertices and reading
 * its loops; sorted vertex sets then rule out loop pairs with no vertex in common. For the
 * remaining pairs two nested list scans, sharing one ScanRecord, find the touching vertex and the
 * uv-curves on both sides of it. st_ConnectTouchingLoop needs exactly those two pairs to splice
 * the second loop into the first. Helpers below the cleanings return codes, while the cleanings
 * themselves raise exceptions inside a guard.
 */
#include "vuq_topology/seam_pole/ax_CleanTouchingLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_MergeVertexInFace.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

const char* const SOURCE = "ax_CleanTouchingLoop";

// A comma expression: the error is recorded first and the code is then the value, so one return
// statement does both.
#define ST_FAIL(name, code, text) (ax_ErrorPush((name), (code), (text), SOURCE, __LINE__), (code))

// State shared by the two nested scans, which receive its address as an integer. pzVertex doubles
// as the "found" mark, and pzVertex2 is filled only in multi mode.
struct ScanRecord {
    AX_ELEMENT* pzLoop2 = nullptr;
    AX_ELEMENT* pzVertex = nullptr;   // the touching vertex
    AX_ELEMENT* pzCurrent = nullptr;  // start vertex of the first loop's uv-curve at hand
    // Each pair holds the uv-curve arriving at the touching vertex in [0] and the one leaving it
    // in [1], for the first and the second loop respectively.
    AX_ELEMENT* apzPair1[2] = {nullptr, nullptr};
    AX_ELEMENT* apzPair2[2] = {nullptr, nullptr};
    int bMulti = 0;
    AX_ELEMENT* pzVertex2 = nullptr;
};

// The vertex at which the uv-curve starts as its loop is walked. 0; 1 edge;
// 2 direction flag; 3 start vertex; 4 end vertex; 5 a flag neither 1 nor -1.
int st_StartVertexOfUvc(const char* acName, AX_ELEMENT* pzUvc, AX_ELEMENT** ppzVertex)
{
    *ppzVertex = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ST_FAIL(acName, 1, "ax_GetUvcEdge");
    int iDir = 0;
    // Only a positive code is a failure of the read. A negative one is turned into direction 0,
    // which matches neither branch below and so ends as code 5.
    if (const int iRc = ax_getdir(pzUvc, &iDir); iRc > 0)
        return ST_FAIL(acName, 2, "ax_getdir");
    else if (iRc < 0)
        iDir = 0;
    // The edge's own start is the start of the walk only when the uv-curve runs along the edge;
    // against it, the walk starts at the edge's end vertex.
    if (iDir == 1) {
        if (ax_GetEdgeStartVertex(pzEdge, ppzVertex) != 0 || *ppzVertex == nullptr)
            return ST_FAIL(acName, 3, "ax_GetEdgeStartVertex");
    } else if (iDir == -1) {
        if (ax_GetEdgeEndVertex(pzEdge, ppzVertex) != 0 || *ppzVertex == nullptr)
            return ST_FAIL(acName, 4, "ax_GetEdgeEndVertex");
    } else {
        return ST_FAIL(acName, 5, "Cannot get direction flag of UVC");
    }
    return 0;
}

// Loops are treated as rings, so a missing neighbour counts as a failure here and in
// st_NextInLoop, not as the end of the list.
int st_PrevInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPrev)
{
    *ppzPrev = nullptr;
    return ax_GetPrevElement(pzUvc, AX_LIST_LOOP_UVC, ppzPrev) == 0 && *ppzPrev != nullptr ? 0 : 1;
}

int st_NextInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNext)
{
    *ppzNext = nullptr;
    return ax_GetNextElement(pzUvc, AX_LIST_LOOP_UVC, ppzNext) == 0 && *ppzNext != nullptr ? 0 : 1;
}

// Inner scan: compares one uv-curve of the second loop with pzCurrent, which the outer scan must
// have set. Vertices match by handle, so coincident but separate vertices do not touch.
int st_ScanLoop1(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_ScanLoop1";
    auto* pz = reinterpret_cast<ScanRecord*>(lData);
    AX_ELEMENT* pzV = nullptr;
    if (int iRc = st_StartVertexOfUvc(acName, pzUvc, &pzV); iRc != 0)
        return iRc;
    if (pzV != pz->pzCurrent)
        return 0;
    // Reached for a match after the first one. The known vertex may turn up again and is skipped;
    // a different one is the second touching vertex, and one is enough, hence -1.
    if (pz->pzVertex != nullptr) {
        if (pzV == pz->pzVertex)
            return 0;
        pz->pzVertex2 = pzV;
        return -1;
    }
    pz->pzVertex = pzV;
    AX_ELEMENT* pzPrev = nullptr;
    if (st_PrevInLoop(pzUvc, &pzPrev) != 0)
        return ST_FAIL(acName, 6, "ax_GetPrevElement");
    pz->apzPair2[0] = pzPrev;
    pz->apzPair2[1] = pzUvc;
    // In multi mode the scan goes on, because a further touching vertex is still wanted; otherwise
    // the first match settles it.
    return pz->bMulti ? 0 : -1;
}

// Outer scan: for each uv-curve of the first loop it publishes the start vertex in pzCurrent and
// runs the inner scan over the whole second loop.
int st_ScanLoop0(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_ScanLoop0";
    auto* pz = reinterpret_cast<ScanRecord*>(lData);
    if (int iRc = st_StartVertexOfUvc(acName, pzUvc, &pz->pzCurrent); iRc != 0)
        return iRc;
    // The inner scan's -1 means "found", so only positive results are failures.
    if (ax_DoForAllWithData(pz->pzLoop2, AX_LIST_LOOP_UVC, st_ScanLoop1, 1, lData) > 0)
        return ST_FAIL(acName, 6, "ax_DoForAllWithData");
    // The pair is taken in the very round in which pzVertex was set, so pzUvc is the curve that
    // leaves that vertex. The test on apzPair1[1] keeps later rounds of multi mode from
    // overwriting it.
    if (pz->pzVertex != nullptr && pz->apzPair1[1] == nullptr) {
        AX_ELEMENT* pzPrev = nullptr;
        if (st_PrevInLoop(pzUvc, &pzPrev) != 0)
            return ST_FAIL(acName, 7, "ax_GetPrevElement");
        pz->apzPair1[0] = pzPrev;
        pz->apzPair1[1] = pzUvc;
    }
    if ((!pz->bMulti && pz->pzVertex != nullptr) || pz->pzVertex2 != nullptr)
        return -1;
    return 0;
}

// The number of uv-curves of the loop; -1 when it cannot be read.
int st_CountUvc(AX_ELEMENT* pzLoop)
{
    int n = 0;
    // With a null array pointer only the count is asked for, so there is nothing to free.
    return ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &n, nullptr) == 0 ? n : -1;
}

// The return value tells whether both edges could be read; the answer itself is in *pbSame. Two
// uv-curves without an edge do not count as lying on the same one.
bool st_SameEdge(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, bool* pbSame)
{
    AX_ELEMENT* pz1 = nullptr;
    AX_ELEMENT* pz2 = nullptr;
    if (ax_GetUvcEdge(pzUvc1, &pz1) != 0 || ax_GetUvcEdge(pzUvc2, &pz2) != 0)
        return false;
    *pbSame = pz1 != nullptr && pz1 == pz2;
    return true;
}

// The edge goes when the deletion of a bridge left it without uv-curve.
// 0; 1 its uv-curves cannot be read; 2 its deletion failed.
int st_DropEdgeWhenUnused(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &n, &apz) != 0)
        return 1;
    // Only the count matters, so the array is released before either return.
    void* pv = apz;
    ax_free(&pv);
    if (n > 0)
        return 0;
    return ax_deledg(&pzEdge) == 0 ? 0 : 2;
}

// One bridge step: both uv-curves lie on one edge; they and, when nothing
// else uses it, the edge go. Codes as the caller numbers them.
int st_DropBridgePair(const char* acName, AX_ELEMENT* pzUvcB, AX_ELEMENT* pzUvcA, int iDelB, int iDelA,
                      int iEdgeUvc, int iEdgeDel)
{
    // The edge must be fetched now: once the uv-curves are deleted there is no way from them to
    // it.
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvcB, &pzEdge) != 0 || pzEdge == nullptr)
        return ST_FAIL(acName, iDelB, "ax_GetUvcEdge");
    if (ax_deluvc(1, pzUvcB) != 0)
        return ST_FAIL(acName, iDelB, "ax_deluvc");
    if (ax_deluvc(1, pzUvcA) != 0)
        return ST_FAIL(acName, iDelA, "ax_deluvc");
    if (int iRc = st_DropEdgeWhenUnused(pzEdge); iRc != 0)
        return ST_FAIL(acName, iRc == 1 ? iEdgeUvc : iEdgeDel, iRc == 1 ? "ax_GetEdgeAllUvc" : "ax_deledg");
    return 0;
}

// Joins B into A at the vertex at which pA and pB end and uA and uB start.
// Every bridge step reads both neighbours before it deletes, and stops
// before it would delete uA, pB or B's last uv-curve, so no uv-curve is
// read after its deletion.
int st_ConnectTouchingLoop(AX_ELEMENT* pzA, AX_ELEMENT** ppzB, AX_ELEMENT* const apzPairA[2],
                           AX_ELEMENT* const apzPairB[2])
{
    // Example: A is a1 a2 a3 and B is b1 b2 b3, with a1 and b1 leaving the vertex. If b1 and a3
    // share an edge, both go, leaving x = b2 and y = a2. If b3 and a1 share one, both go, leaving
    // c = b2 and d = a2. Then b2 is inserted before a2 and A becomes b2 a2 as a ring. Without any
    // bridge, b1 b2 b3 would go between a3 and a1.
    static const char* const acName = "st_ConnectTouchingLoop";
    AX_ELEMENT* const pzB = *ppzB;
    AX_ELEMENT* const pA = apzPairA[0];
    AX_ELEMENT* const uA = apzPairA[1];
    AX_ELEMENT* const pB = apzPairB[0];
    AX_ELEMENT* const uB = apzPairB[1];

    // 1. The bridge after the vertex: B leaves it along the edge on which
    // A arrives.
    AX_ELEMENT* x = uB;
    AX_ELEMENT* y = pA;
    // B is walked forwards and A backwards, so the two move away from the vertex along the same
    // chain of edges. Since pB and uA survive this loop, step 3 can start from them.
    while (x != pB && y != uA) {
        bool bSame = false;
        if (!st_SameEdge(x, y, &bSame))
            return ST_FAIL(acName, 1, "ax_GetUvcEdge");
        if (!bSame)
            break;
        // Counted anew in each round because the deletions shrink both loops. A must keep a
        // uv-curve too, as B's remainder needs one to be inserted before.
        const int nA = st_CountUvc(pzA);
        const int nB = st_CountUvc(pzB);
        if (nA < 0 || nB < 0)
            return ST_FAIL(acName, 20, "ax_GetAllElement");
        if (nA <= 1 || nB <= 1)
            break;
        AX_ELEMENT* pzNext = nullptr;
        AX_ELEMENT* pzPrev = nullptr;
        if (st_NextInLoop(x, &pzNext) != 0)
            return ST_FAIL(acName, 3, "ax_GetNextElement");
        if (st_PrevInLoop(y, &pzPrev) != 0)
            return ST_FAIL(acName, 5, "ax_GetPrevElement");
        if (int iRc = st_DropBridgePair(acName, x, y, 4, 6, 30, 31); iRc != 0)
            return iRc;
        x = pzNext;
        y = pzPrev;
    }
    // 2.
    const int nB1 = st_CountUvc(pzB);
    if (nB1 < 0)
        return ST_FAIL(acName, 20, "ax_GetAllElement");
    if (nB1 == 0) {
        if (ax_dellop(1, pzB) != 0)
            return ST_FAIL(acName, 4, "ax_dellop");
        *ppzB = nullptr;
        return 0;
    }

    // 3. The bridge before the vertex: B arrives along the edge on which A
    // leaves.
    AX_ELEMENT* c = pB;
    AX_ELEMENT* d = uA;
    // The mirror of step 1, with B walked backwards and A forwards. Stopping at x and y, where
    // step 1 ended, leaves the run from x to c non-empty and in order.
    while (c != x && d != y) {
        bool bSame = false;
        if (!st_SameEdge(c, d, &bSame))
            return ST_FAIL(acName, 7, "ax_GetUvcEdge");
        if (!bSame)
            break;
        const int nA = st_CountUvc(pzA);
        const int nB = st_CountUvc(pzB);
        if (nA < 0 || nB < 0)
            return ST_FAIL(acName, 22, "ax_GetAllElement");
        if (nA <= 1 || nB <= 1)
            break;
        AX_ELEMENT* pzPrev = nullptr;
        AX_ELEMENT* pzNext = nullptr;
        if (st_PrevInLoop(c, &pzPrev) != 0)
            return ST_FAIL(acName, 9, "ax_GetPrevElement");
        if (st_NextInLoop(d, &pzNext) != 0)
            return ST_FAIL(acName, 11, "ax_GetNextElement");
        if (int iRc = st_DropBridgePair(acName, c, d, 10, 10, 32, 33); iRc != 0)
            return iRc;
        c = pzPrev;
        d = pzNext;
    }
    // 4.
    const int nB2 = st_CountUvc(pzB);
    if (nB2 < 0)
        return ST_FAIL(acName, 10, "ax_GetAllElement");
    if (nB2 == 0) {
        if (ax_dellop(1, pzB) != 0)
            return ST_FAIL(acName, 4, "ax_dellop");
        *ppzB = nullptr;
        return 0;
    }

    // 5. B's uv-curves from x to c go, in B's order, before d.
    AX_ELEMENT* pzUvc = x;
    for (;;) {
        // The successor has to be read while pzUvc is still in B; after the move its neighbours
        // are those in A.
        AX_ELEMENT* pzNext = nullptr;
        if (st_NextInLoop(pzUvc, &pzNext) != 0)
            return ST_FAIL(acName, 1, "ax_GetNextElement");
        int bEmpty = 0;
        if (ax_RemoveFromListUvc(pzUvc, &bEmpty) != 0)
            return ST_FAIL(acName, 2, "ax_RemoveFromListUvc");
        if (ax_InsertBeforeUvc(d, pzUvc) != 0)
            return ST_FAIL(acName, 3, "ax_InsertBeforeUvc");
        // c is the last curve to move. An emptied B ends the loop as well, since there is no
        // successor left to follow.
        if (pzUvc == c || bEmpty)
            break;
        pzUvc = pzNext;
    }
    // 6.
    if (ax_dellop(1, pzB) != 0)
        return ST_FAIL(acName, 4, "ax_dellop");
    *ppzB = nullptr;
    return 0;
}

// Raises the failure of a step after recording it under the caller.
[[noreturn]] void st_Raise(const char* acName, int iCode, const char* acCallee, int iLine)
{
    KxuErrorLog::ErrorPush(acName, iCode, acCallee, SOURCE, iLine);
    throw KxuRuntimeError(acCallee, SOURCE, iLine);
}

// A macro so that __LINE__ is that of the failing step and not of st_Raise.
#define ST_RAISE(name, code, callee) st_Raise((name), (code), (callee), __LINE__)

// The distinct vertices of the loop's edges, sorted by handle.
std::vector<AX_ELEMENT*> st_VertexSet(const char* acName, AX_ELEMENT* pzLoop)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (int iRc = ax_CollectAllEdgeInLoop(pzLoop, &nEdge, &apzEdge); iRc != 0)
        ST_RAISE(acName, iRc, "ax_CollectAllEdgeInLoop");
    int nVertex = 0;
    AX_ELEMENT** apzVertex = nullptr;
    const int iRc = ax_CollectVerticesRelatedToEdges(nEdge, apzEdge, &nVertex, &apzVertex);
    // Freed before the result is tested, because raising leaves the function and the edge array
    // would be lost.
    void* pv = apzEdge;
    ax_free(&pv);
    if (iRc != 0)
        ST_RAISE(acName, iRc, "ax_CollectVerticesRelatedToEdges");
    std::vector<AX_ELEMENT*> v;
    if (apzVertex != nullptr)
        v.assign(apzVertex, apzVertex + nVertex);
    pv = apzVertex;
    ax_free(&pv);
    std::sort(v.begin(), v.end());
    return v;
}

// Both inputs must be sorted: the smaller head is advanced until two are equal. With {2, 5, 9} and
// {3, 5}, 2 and then 3 are passed over and 5 matches. An empty set meets nothing, so a cleared set
// drops its loop from the search.
bool st_Intersect(const std::vector<AX_ELEMENT*>& a, const std::vector<AX_ELEMENT*>& b)
{
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() && j != b.end()) {
        if (*i < *j)
            ++i;
        else if (*j < *i)
            ++j;
        else
            return true;
    }
    return false;
}

// Steps common to both cleanings: coincident vertices merged, the loops
// read. False when there is nothing to join.
bool st_PrepareFace(const char* acName, AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvLoop)
{
    // Merging comes first because touching is decided by vertex handle; two vertices at the same
    // place would otherwise keep the loops apart. The loops are read only afterwards, so the list
    // reflects the merged face.
    if (int iRc = ax_MergeVertexInFace(pzFace); iRc != 0)
        ST_RAISE(acName, iRc, "ax_MergeVertexInFace");
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, pvLoop))
        ST_RAISE(acName, 2, "ax_GetAllElement");
    return pvLoop->size() > 1;
}

} // namespace

// When the loops do not touch, only *pbTouching is written and the other outputs keep their
// values. In multi mode *ppzVertex2 is null if the loops touch at one vertex only. The pairs and
// ppzVertex may be null when not wanted.
int ax_AreTouchingLoop2(int bMulti, AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2, int* pbTouching,
                        AX_ELEMENT** ppzVertex, AX_ELEMENT* apzPair1[2], AX_ELEMENT* apzPair2[2],
                        AX_ELEMENT** ppzVertex2)
{
    static const char* const acName = "ax_AreTouchingLoop2";
    if (pbTouching == nullptr || (bMulti && ppzVertex2 == nullptr))
        return ST_FAIL(acName, 1, "NULL pointer");
    *pbTouching = 0;
    ScanRecord z;
    z.pzLoop2 = pzLoop2;
    z.bMulti = bMulti;
    // The record lives on this stack frame, which is enough as the scans finish before the call
    // returns.
    if (ax_DoForAllWithData(pzLoop1, AX_LIST_LOOP_UVC, st_ScanLoop0, 1, reinterpret_cast<int64_t>(&z)) > 0)
        return ST_FAIL(acName, 2, "ax_DoForAllWithData");
    if (z.pzVertex == nullptr)
        return 0;
    *pbTouching = 1;
    if (ppzVertex != nullptr)
        *ppzVertex = z.pzVertex;
    for (int i = 0; i < 2; ++i) {
        if (apzPair1 != nullptr)
            apzPair1[i] = z.apzPair1[i];
        if (apzPair2 != nullptr)
            apzPair2[i] = z.apzPair2[i];
    }
    if (bMulti)
        *ppzVertex2 = z.pzVertex2;
    return 0;
}

int ax_AreTouchingLoop(AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2, int* pbTouching, AX_ELEMENT** ppzVertex,
                       AX_ELEMENT* apzPair1[2], AX_ELEMENT* apzPair2[2])
{
    return ax_AreTouchingLoop2(0, pzLoop1, pzLoop2, pbTouching, ppzVertex, apzPair1, apzPair2, nullptr);
}

// In multi mode it also reports, for each join, a second vertex at which the two loops met, if
// there was one. The same vertex can be listed more than once, as different joins may find it.
int ax_CleanAllTouchingLoopsInFace2(int bMulti, AX_ELEMENT* pzFace, int* pnVertex, AX_ELEMENT*** ppzVertex)
{
    static const char* const acName = "ax_CleanAllTouchingLoopsInFace2";
    std::vector<AX_ELEMENT*> vOut;
    size_t nRoom = 0;
    const int iRc = KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzFace == nullptr || (bMulti && (pnVertex == nullptr || ppzVertex == nullptr)))
            ST_RAISE(acName, 1, "null pointer");
        if (bMulti) {
            *pnVertex = 0;
            *ppzVertex = nullptr;
        }
        std::vector<AX_ELEMENT*> vLoop;
        if (!st_PrepareFace(acName, pzFace, &vLoop))
            return 0;
        if (bMulti) {
            int nEdge = 0;
            if (int iRc2 = ax_CollectAllEdgeInFace(pzFace, &nEdge, nullptr); iRc2 != 0)
                ST_RAISE(acName, iRc2, "ax_CollectAllEdgeInFace");
            // An edge has two ends, so twice the edge count bounds the number of vertices. It is
            // taken before any join, while all edges are still there. With fewer than two loops it
            // stays 0 and the outputs remain 0 and null.
            nRoom = 2 * static_cast<size_t>(nEdge);
        }
        const int n = static_cast<int>(vLoop.size());
        std::vector<std::vector<AX_ELEMENT*>> vvSet(vLoop.size());
        for (int i = 0; i < n; ++i)
            vvSet[i] = st_VertexSet(acName, vLoop[i]);
        // Loops are folded from the back into earlier ones. If loop 2 touches 1 and 1 touches 0,
        // loop 2 goes into 1 first, and the enlarged loop 1 is then tested against 0, so the chain
        // collapses in one pass.
        for (int k = n - 1; k > 0; --k) {
            for (int j = k - 1; j >= 0; --j) {
                // A cheap filter ahead of the nested scan, which compares each uv-curve of one
                // loop with those of the other.
                if (!st_Intersect(vvSet[j], vvSet[k]))
                    continue;
                int bTouching = 0;
                AX_ELEMENT* pzVertex2 = nullptr;
                AX_ELEMENT* apzPairJ[2] = {nullptr, nullptr};
                AX_ELEMENT* apzPairK[2] = {nullptr, nullptr};
                if (int iRc2 = ax_AreTouchingLoop2(bMulti, vLoop[j], vLoop[k], &bTouching, nullptr, apzPairJ,
                                                   apzPairK, bMulti ? &pzVertex2 : nullptr);
                    iRc2 != 0)
                    ST_RAISE(acName, iRc2, "ax_AreTouchingLoop2");
                if (!bTouching)
                    continue;
                if (bMulti && pzVertex2 != nullptr && vOut.size() < nRoom)
                    vOut.push_back(pzVertex2);
                if (int iRc2 = st_ConnectTouchingLoop(vLoop[j], &vLoop[k], apzPairJ, apzPairK); iRc2 != 0)
                    ST_RAISE(acName, iRc2, "st_ConnectTouchingLoop");
                // Loop k is gone and its entry in vLoop is null. Loop j has gained vertices from
                // it and may have lost those of deleted bridges, so its set must be rebuilt before
                // later comparisons. The break is needed because k can be joined only once.
                vvSet[k].clear();
                vvSet[j] = st_VertexSet(acName, vLoop[j]);
                break;
            }
        }
        return 0;
    });
    // The array is built only after success and passes to the caller. It has nRoom zeroed slots,
    // of which the first *pnVertex are filled, and it is handed out even when no second vertex was
    // found.
    if (iRc == 0 && bMulti && nRoom > 0) {
        void* pv = nullptr;
        if (ax_calloc(nRoom, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ST_FAIL(acName, 99, "ax_calloc");
        auto** ap = static_cast<AX_ELEMENT**>(pv);
        std::copy(vOut.begin(), vOut.end(), ap);
        *pnVertex = static_cast<int>(vOut.size());
        *ppzVertex = ap;
    }
    return iRc;
}

int ax_CleanAllTouchingLoopsInFace(AX_ELEMENT* pzFace)
{
    return ax_CleanAllTouchingLoopsInFace2(0, pzFace, nullptr, nullptr);
}

// Joins other loops into the first loop only: if loops 1 and 2 touch each other but not loop 0,
// they stay separate. The vertex sets are taken once, before the first join.
int ax_CleanTouchingLoop(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_CleanTouchingLoop";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzFace == nullptr)
            ST_RAISE(acName, 1, "null pointer");
        std::vector<AX_ELEMENT*> vLoop;
        if (!st_PrepareFace(acName, pzFace, &vLoop))
            return 0;
        std::vector<std::vector<AX_ELEMENT*>> vvSet(vLoop.size());
        for (size_t i = 0; i < vLoop.size(); ++i)
            vvSet[i] = st_VertexSet(acName, vLoop[i]);
        for (size_t j = 1; j < vLoop.size(); ++j) {
            if (vLoop[j] == nullptr || !st_Intersect(vvSet[0], vvSet[j]))
                continue;
            int bTouching = 0;
            AX_ELEMENT* apzPair0[2] = {nullptr, nullptr};
            AX_ELEMENT* apzPairJ[2] = {nullptr, nullptr};
            // The pairs are looked up afresh for each loop, since an earlier join may have deleted
            // uv-curves of loop 0 or put new ones next to the vertex.
            if (int iRc = ax_AreTouchingLoop(vLoop[0], vLoop[j], &bTouching, nullptr, apzPair0, apzPairJ); iRc != 0)
                ST_RAISE(acName, iRc, "ax_AreTouchingLoop");
            if (!bTouching)
                continue;
            if (int iRc = st_ConnectTouchingLoop(vLoop[0], &vLoop[j], apzPair0, apzPairJ); iRc != 0)
                ST_RAISE(acName, iRc, "st_ConnectTouchingLoop");
        }
        return 0;
    });
}
