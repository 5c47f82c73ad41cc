/*
 * Turns a found path of edges into stored simple loops. st_StoreResultLoop builds a temporary loop
 * from the path, and st_CheckAndStoreLoopData looks for a vertex the loop passes twice, splits it
 * there into two new temporary loops and treats each half in the same way until nothing is left to
 * split. The edges of each simple loop are then appended to AX_LOOP_SEARCH_DATA, which owns them
 * until HandOut. Temporary loops are deleted on the way, and TempLoopOwner covers the ways out on
 * failure.
 */
#include "vuq_topology/edge_sequence/st_LoopSearchData.h"

#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// A temporary loop that a failure would leave behind: deleted when the
// scope ends unless it was deleted or handed on (the slot is then null).
class TempLoopOwner {
public:
    // Keeps the address of the slot, not the loop in it, so an owner set up while the slot is
    // still null also covers a loop created later, and lets go of one that was moved elsewhere.
    explicit TempLoopOwner(AX_ELEMENT** ppzLoop) : m_ppzLoop(ppzLoop) {}
    TempLoopOwner(const TempLoopOwner&) = delete;
    TempLoopOwner& operator=(const TempLoopOwner&) = delete;
    ~TempLoopOwner()
    {
        // A destructor cannot return a code, so a failed deletion is only logged here; callers
        // that must report it call Delete themselves.
        if (*m_ppzLoop != nullptr && Delete() != 0)
            ax_Warn("st_StoreResultLoop", 0, "ax_dellop");
    }
    // Deletes the loop with its uv-curves; the slot is cleared either way
    // so that a failed deletion is not tried twice.
    int Delete()
    {
        AX_ELEMENT* pzLoop = *m_ppzLoop;
        *m_ppzLoop = nullptr;
        return pzLoop != nullptr ? ax_dellop(1, pzLoop) : 0;
    }

private:
    AX_ELEMENT** m_ppzLoop;
};

AX_LOOP_DIVISION_DATA* st_DivisionOf(int64_t lData)
{
    return reinterpret_cast<AX_LOOP_DIVISION_DATA*>(static_cast<intptr_t>(lData));
}

// The vertex between two consecutive uv-curves of a loop, and the uses of
// their edges there: the arriving one's end (start when it runs against
// its edge), the leaving one's start (end when it runs against it).
int st_GetRelatedVtxEdg(AX_ELEMENT* pzBefore, AX_ELEMENT* pzAfter, AX_ELEMENT** ppzVertex, AX_ELEMENT* apzUse[2])
{
    static const char* const acName = "st_GetRelatedVtxEdg";
    AX_ELEMENT* apzUvc[2] = {pzBefore, pzAfter};
    for (int i = 0; i < 2; ++i) {
        // Tells the two sides apart in the code: 11 to 14 for the arriving uv-curve, 21 to 24 for
        // the leaving one.
        const int iBase = i == 0 ? 10 : 20;
        int iDir = 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_getdir(apzUvc[i], &iDir) != 0)
            return ax_Fail(acName, iBase + 1, "ax_getdir");
        if (ax_GetUvcEdge(apzUvc[i], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, iBase + 2, "ax_GetUvcEdge");
        // The arriving curve meets the vertex at its far end, the leaving
        // one at its near end.
        const bool bAtEnd = (i == 0) == (iDir == 1);
        // Direction 1 gives the end for the arriving curve (i = 0) and the start for the leaving
        // one (i = 1); direction -1 swaps both. An arriving curve with -1 runs from its edge's end
        // to its start, so its use is the start one.
        if (bAtEnd) {
            if (ax_GetEdgeEndVtxEdg(pzEdge, &apzUse[i]) != 0 || apzUse[i] == nullptr)
                return ax_Fail(acName, iBase + 3, "ax_GetEdgeEndVtxEdg");
        } else if (ax_GetEdgeStartVtxEdg(pzEdge, &apzUse[i]) != 0 || apzUse[i] == nullptr) {
            return ax_Fail(acName, iBase + 4, "ax_GetEdgeStartVtxEdg");
        }
    }
    // Read from the arriving use alone; the leaving use is expected at the same vertex, which
    // holds when the directions chain.
    if (ax_GetVxeVertex(apzUse[0], ppzVertex) != 0 || *ppzVertex == nullptr)
        return ax_Fail(acName, 31, "ax_GetVxeVertex");
    return 0;
}

// Whether the use's edge has a uv-curve in the loop; for the first one
// found, the pair of uv-curves that arrives at and leaves the use's vertex.
int st_VxeIsIncludedInLoop(AX_ELEMENT* pzVxe, AX_ELEMENT* pzLoop, int* pbFound, AX_ELEMENT** ppzArrival,
                           AX_ELEMENT** ppzDeparture)
{
    static const char* const acName = "st_VxeIsIncludedInLoop";
    if (pbFound == nullptr || ppzArrival == nullptr || ppzDeparture == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetVxeEdge");
    st_CollectedElementArray zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.ap) != 0)
        return ax_Fail(acName, 12, "ax_GetEdgeAllUvc");
    for (AX_ELEMENT* pzUvc : zUvc) {
        AX_ELEMENT* pzOwner = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzOwner) != 0)
            return ax_Fail(acName, 21, "ax_GetUvcLoop");
        // An edge can have uv-curves in other loops too, those of faces for instance; only the
        // loop being examined counts.
        if (pzOwner != pzLoop)
            continue;
        int iCon = 0, iDir = 0;
        if (ax_GetVxeConnection(pzVxe, &iCon) != 0)
            return ax_Fail(acName, 22, "ax_GetVxeConnection");
        if (ax_getdir(pzUvc, &iDir) != 0)
            return ax_Fail(acName, 23, "ax_getdir");
        // Connection 1 is the edge's start. Connection 2 with direction 1 therefore arrives, 1
        // with direction 1 leaves, and 1 with direction -1 arrives, since the curve then ends at
        // its edge's start.
        const bool bArrives = (iCon != 1 && iDir == 1) || (iCon == 1 && iDir != 1);
        if (bArrives) {
            *ppzArrival = pzUvc;
            // The use fixes only one of the two uv-curves; its partner at the vertex is the
            // neighbour in the ring, the next one for an arrival and the previous one for a
            // departure.
            if (ax_GetUvcNextInLoop(pzUvc, ppzDeparture) != 0 || *ppzDeparture == nullptr)
                return ax_Fail(acName, 31, "ax_GetUvcNextInLoop");
        } else {
            *ppzDeparture = pzUvc;
            if (ax_GetUvcPrevInLoop(pzUvc, ppzArrival) != 0 || *ppzArrival == nullptr)
                return ax_Fail(acName, 32, "ax_GetUvcPrevInLoop");
        }
        *pbFound = 1;
        return 0;
    }
    return 0;
}

// Visitor over the loop's uv-curves: -1 when the junction before this one
// is passed a second time elsewhere in the loop.
int st_SearchSelfIntersectPoint(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_SearchSelfIntersectPoint";
    AX_LOOP_DIVISION_DATA* pz = st_DivisionOf(lData);
    AX_ELEMENT* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcPrevInLoop");
    // In a loop of one uv-curve the previous one is the curve itself, so there is no second
    // junction to find.
    if (pzPrev == pzUvc)
        return 0;
    AX_ELEMENT* pzVertex = nullptr;
    AX_ELEMENT* apzUse[2] = {nullptr, nullptr};
    if (st_GetRelatedVtxEdg(pzPrev, pzUvc, &pzVertex, apzUse) != 0)
        return ax_Fail(acName, 12, "st_GetRelatedVtxEdg");
    st_CollectedElementArray zUse;
    if (ax_GetVertexAllVxe(pzVertex, &zUse.n, &zUse.ap) != 0)
        return ax_Fail(acName, 21, "ax_GetVertexAllVxe");
    for (AX_ELEMENT* pzVxe : zUse) {
        // The uses of the junction under examination would only find that junction again.
        if (pzVxe == apzUse[0] || pzVxe == apzUse[1])
            continue;
        int bFound = 0;
        AX_ELEMENT *pzArrival = nullptr, *pzDeparture = nullptr;
        if (st_VxeIsIncludedInLoop(pzVxe, pz->pzLoop, &bFound, &pzArrival, &pzDeparture) != 0)
            return ax_Fail(acName, 22, "st_VxeIsIncludedInLoop");
        // A second pass that would leave one side empty is no split.
        if (bFound == 0 || pzArrival == pzPrev || pzDeparture == pzUvc)
            continue;
        // The four uv-curves say where to cut. In a ring a b c d e f whose vertex between f and a
        // comes again between c and d, the first arrival is f, the first departure a, the second
        // arrival c and the second departure d. The halves are then a b c and d e f.
        pz->pzFirstArrival = pzPrev;
        pz->pzFirstDeparture = pzUvc;
        pz->pzSecondArrival = pzArrival;
        pz->pzSecondDeparture = pzDeparture;
        pz->bFound = 1;
        // Negative stops the walk at the first crossing without counting as an error; further
        // crossings are found when the halves are examined.
        return -1;
    }
    return 0;
}

int st_FindSelfIntersectionPosition(AX_LOOP_DIVISION_DATA* pz)
{
    const int iRc = ax_DoForAllWithData(pz->pzLoop, AX_LIST_LOOP_UVC, st_SearchSelfIntersectPoint, 1,
                                        static_cast<int64_t>(reinterpret_cast<intptr_t>(pz)));
    // Only a positive result is a failure; the visitor's -1 for a find must pass.
    if (iRc > 0)
        return ax_Fail("st_FindSelfIntersectionPosition", 11, "ax_DoForAllWithData");
    return 0;
}

// Visitor that copies one uv-curve (edge and direction) into the loop given
// as data.
int st_CreateUvc4Loop(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_CreateUvc4Loop";
    AX_ELEMENT* pzLoop = reinterpret_cast<AX_ELEMENT*>(static_cast<intptr_t>(lData));
    AX_ELEMENT* pzEdge = nullptr;
    int iDir = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 12, "ax_getdir");
    AX_ELEMENT* pzCopy = nullptr;
    // The copy is made without a loop and attached in the next step. In between no loop owns it,
    // so it has to be deleted here if attaching fails, while attached copies go with their loop.
    if (ax_adduv2(nullptr, pzEdge, nullptr, iDir, -1, 0, 0, 0, nullptr, nullptr, &pzCopy) != 0)
        return ax_Fail(acName, 13, "ax_adduv2");
    if (ax_atlpuv2(pzLoop, pzCopy) != 0) {
        if (ax_deluvc(1, pzCopy) != 0)
            ax_Warn(acName, 0, "ax_deluvc");
        return ax_Fail(acName, 14, "ax_atlpuv2");
    }
    return 0;
}

// Two faceless loops: first departure to second arrival, second departure
// to first arrival. Each output holds its loop as soon as it exists.
int st_DivideLoopAtSelfIntersection(AX_LOOP_DIVISION_DATA* pz, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond)
{
    static const char* const acName = "st_DivideLoopAtSelfIntersection";
    // Read once, before either loop is added, so that the two new ids differ: a maximum of 40
    // gives 41 and 42.
    int iMax = 0;
    if (ax_mxlpid2(&iMax) != 0)
        return ax_Fail(acName, 11, "ax_mxlpid2");
    if (ax_addlop2(nullptr, iMax + 1, ppzFirst) != 0 || *ppzFirst == nullptr)
        return ax_Fail(acName, 12, "ax_addlop2");
    // Any non-zero result is a failure here, because this visitor has no early find to report. The
    // loop made so far stays in the caller's slot, whose owner deletes it.
    if (ax_DoForRange(pz->pzFirstDeparture, pz->pzSecondArrival, AX_LIST_LOOP_UVC, st_CreateUvc4Loop, 1,
                      static_cast<int64_t>(reinterpret_cast<intptr_t>(*ppzFirst))) != 0)
        return ax_Fail(acName, 13, "ax_DoForRange");
    if (ax_addlop2(nullptr, iMax + 2, ppzSecond) != 0 || *ppzSecond == nullptr)
        return ax_Fail(acName, 21, "ax_addlop2");
    if (ax_DoForRange(pz->pzSecondDeparture, pz->pzFirstArrival, AX_LIST_LOOP_UVC, st_CreateUvc4Loop, 1,
                      static_cast<int64_t>(reinterpret_cast<intptr_t>(*ppzSecond))) != 0)
        return ax_Fail(acName, 22, "ax_DoForRange");
    return 0;
}

// The loop's edges in loop order appended to the stored loops.
int st_StoreSimpleLoop(AX_ELEMENT* pzLoop, AX_LOOP_SEARCH_DATA* pzSearch)
{
    static const char* const acName = "st_CheckAndStoreLoopData";
    // The arrays have a fixed size, so a loop too many is refused before anything is allocated;
    // those stored earlier remain valid.
    if (pzSearch->nLoop >= pzSearch->nCapacity) {
        ax_ErrorPush(acName, 0, "loop counter is over allocated size", __FILE__, __LINE__);
        return 21;
    }
    st_CollectedElementArray zUvc;
    if (ax_GetLoopAllUVc(pzLoop, &zUvc.n, &zUvc.ap) != 0)
        return ax_Fail(acName, 22, "ax_GetLoopAllUVc");
    void* pv = nullptr;
    // An empty loop allocates nothing and is stored with size 0 and a null array.
    if (zUvc.n > 0 && (ax_calloc(static_cast<size_t>(zUvc.n), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr))
        return ax_Fail(acName, 23, "ax_calloc");
    AX_ELEMENT** apzEdge = static_cast<AX_ELEMENT**>(pv);
    // What is kept are the edges, not the uv-curves, so the entry outlives the temporary loop it
    // was read from.
    for (int i = 0; i < zUvc.n; ++i) {
        if (ax_GetUvcEdge(zUvc.ap[i], &apzEdge[i]) != 0) {
            ax_free(&pv);
            return ax_Fail(acName, 24, "ax_GetUvcEdge");
        }
    }
    // Written only once the array is complete. The count rises last, so the destructor, which goes
    // up to nLoop, meets finished entries only.
    pzSearch->anLoopSize[static_cast<size_t>(pzSearch->nLoop)] = zUvc.n;
    pzSearch->apzLoopEdge[static_cast<size_t>(pzSearch->nLoop)] = apzEdge;
    ++pzSearch->nLoop;
    return 0;
}

} // namespace

// A negative capacity is taken as 0, which makes the first attempt to store a loop fail with 21.
// Reserving for the path is no limit on it; vPath can still grow.
AX_LOOP_SEARCH_DATA::AX_LOOP_SEARCH_DATA(int nCapacityIn, int iModeIn)
    : anLoopSize(static_cast<size_t>(std::max(nCapacityIn, 0))),
      apzLoopEdge(static_cast<size_t>(std::max(nCapacityIn, 0))), nCapacity(std::max(nCapacityIn, 0)),
      iMode(iModeIn)
{
    vPath.reserve(static_cast<size_t>(nCapacity));
}

// Frees the edge array of each loop still owned; after a hand-out of the loops nLoop is 0 and
// nothing is left to do here.
AX_LOOP_SEARCH_DATA::~AX_LOOP_SEARCH_DATA()
{
    for (int i = 0; i < nLoop && apzLoopEdge.Get() != nullptr; ++i) {
        void* pv = apzLoopEdge[static_cast<size_t>(i)];
        ax_free(&pv);
    }
}

void AX_LOOP_SEARCH_DATA::HandOut(int* pnLoop, int** ppnSize, AX_ELEMENT**** ppapzLoop)
{
    *pnLoop = nLoop;
    // Without loops only the count is written, so the caller has to set the other two outputs
    // beforehand.
    if (nLoop == 0)
        return;
    if (ppnSize != nullptr)
        *ppnSize = anLoopSize.Detach();
    // Handing out the loops passes on the inner arrays as well, hence the count is cleared to keep
    // the destructor off them. If only the sizes are asked for, the edge arrays stay with the
    // record and are freed with it.
    if (ppapzLoop != nullptr) {
        *ppapzLoop = apzLoopEdge.Detach();
        nLoop = 0;
    }
}

int st_CheckAndStoreLoopData(AX_LOOP_DIVISION_DATA* pzDivision, AX_LOOP_SEARCH_DATA* pzSearch,
                             int bKeepSelfTouching)
{
    static const char* const acName = "st_CheckAndStoreLoopData";
    if (pzDivision == nullptr || pzSearch == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // When self-touching loops are kept the search is skipped and bFound stays as the caller set
    // it, 0 for a fresh loop, so the loop is stored whole.
    if (bKeepSelfTouching == 0 && st_FindSelfIntersectionPosition(pzDivision) != 0)
        return ax_Fail(acName, 11, "st_FindSelfIntersectionPosition");
    if (pzDivision->bFound == 0)
        return st_StoreSimpleLoop(pzDivision->pzLoop, pzSearch);

    // Both owners exist before the division starts, so a failure after the first half was made
    // still deletes it.
    AX_ELEMENT *pzFirst = nullptr, *pzSecond = nullptr;
    TempLoopOwner zFirst(&pzFirst), zSecond(&pzSecond);
    if (st_DivideLoopAtSelfIntersection(pzDivision, &pzFirst, &pzSecond) != 0)
        return ax_Fail(acName, 12, "st_DivideLoopAtSelfIntersection");
    // The halves are copies, so the loop they came from can go before they are examined. Delete
    // empties the slot, and the temporary owner's destructor then finds nothing to do.
    if (TempLoopOwner(&pzDivision->pzLoop).Delete() != 0)
        return ax_Fail(acName, 12, "ax_dellop");
    // These pointed into the loop just deleted and must not survive into the next round.
    pzDivision->pzFirstArrival = pzDivision->pzFirstDeparture = nullptr;
    pzDivision->pzSecondArrival = pzDivision->pzSecondDeparture = nullptr;
    for (AX_ELEMENT** ppzHalf : {&pzFirst, &pzSecond}) {
        // The record takes the split-off loop; whoever owns the record's loop
        // deletes it should the step fail.
        pzDivision->pzLoop = *ppzHalf;
        *ppzHalf = nullptr;
        pzDivision->bFound = 0;
        // Neither half is empty, so each has fewer uv-curves than the loop it came from and the
        // recursion ends. A loop that passes one vertex three times is split twice and stored as
        // three loops.
        if (st_CheckAndStoreLoopData(pzDivision, pzSearch, bKeepSelfTouching) != 0)
            return ax_Fail(acName, 13, "st_CheckAndStoreLoopData");
        // A half that was split again has already been deleted further down and left the slot
        // null, for which Delete returns 0. While the first half is worked on, the second still
        // belongs to its owner.
        if (TempLoopOwner(&pzDivision->pzLoop).Delete() != 0)
            return ax_Fail(acName, 13, "ax_dellop");
    }
    return 0;
}

int st_StoreResultLoop(AX_LOOP_SEARCH_DATA* pzSearch, int bKeepSelfTouching)
{
    static const char* const acName = "st_StoreResultLoop";
    if (pzSearch == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_LOOP_DIVISION_DATA zDivision;
    // Declared after the record because it refers to a slot inside it: locals are destroyed in
    // reverse order, so the owner still finds the slot.
    TempLoopOwner zOwner(&zDivision.pzLoop);
    const int nPath = static_cast<int>(pzSearch->vPath.size());
    if (ax_CreateTemporaryLoop(nPath, pzSearch->vPath.data(), &zDivision.pzLoop, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_CreateTemporaryLoop");
    if (st_CheckAndStoreLoopData(&zDivision, pzSearch, bKeepSelfTouching) != 0)
        return ax_Fail(acName, 12, "st_CheckAndStoreLoopData");
    // Called explicitly so that a failed deletion is returned as 13 and not merely logged. After a
    // split the slot is already null and this does nothing.
    if (zOwner.Delete() != 0)
        return ax_Fail(acName, 13, "ax_dellop");
    // Emptied only on success, ready for the next path; after a failure the caller still finds its
    // edges in place.
    pzSearch->vPath.clear();
    return 0;
}
