/*
 * Extends an open chain of edges to a closed one by a depth-first search over free edges. The
 * loop's edges are first collected as the start of the path, then the chain's start vertex becomes
 * the target and its end vertex the place to search from. st_VisitUses and
 * st_SearchClosedFreeEdgeLoopFromVtxEdg call each other, one step per edge, and share one
 * FreeEdgeSearch whose path grows and shrinks with them. When the target is reached the path is
 * left standing and copied out as the result.
 */
#include "vuq_topology/edge_sequence/ax_SearchClosedFreeEdgeLoopFromTempLoop.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_utility/KutAutoPtr.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

const char* const NAME = "ax_SearchClosedFreeEdgeLoopFromTempLoop";
const char* const NAME_SEARCH = "st_SearchClosedFreeEdgeLoopFromVtxEdg";

enum : int {
    FE_RC_NULL = 1,
    FE_RC_COLLECT = 12,
    FE_RC_FIRST_UVC = 21,
    FE_RC_FIRST_INFO = 22,
    FE_RC_PREV_UVC = 23,
    FE_RC_LAST_INFO = 24,
    FE_RC_SEARCH = 31,
    FE_RC_HAND_OUT = 32,
};

// Codes of the search.
enum : int {
    FE_SEARCH_EDGE = 21,
    FE_SEARCH_UVC_COUNT = 22,
    FE_SEARCH_CONNECTION = 23,
    FE_SEARCH_ILLEGAL_CONNECTION = 24,
    FE_SEARCH_FAR_VERTEX = 25,
    FE_SEARCH_TOO_MANY = 26,
    FE_SEARCH_USES = 27,
};

// A search path longer than this is given up.
constexpr size_t FE_MAX_PATH = 100;
// Visitor results.
enum : int { FE_GO_ON = 0, FE_FOUND = -1 };

// vPath keeps the order for the result, setPath answers whether an edge is on the path; the two
// must be changed together. setDeadEnd only grows, so the search puts a free edge on the path at
// most once.
struct FreeEdgeSearch {
    AX_ELEMENT* pzTarget = nullptr;
    std::vector<AX_ELEMENT*> vPath;
    // Membership only.
    std::set<AX_ELEMENT*> setPath;
    std::set<AX_ELEMENT*> setDeadEnd;
};

// Visitor over the loop's uv-curves: the edge of each one that is not
// degenerate joins the path.
int st_StoreEdgeInVector(AX_ELEMENT* pzUvc, int64_t lData)
{
    return KTP_STEP_GUARD("st_StoreEdgeInVector", [&] {
        auto* pz = reinterpret_cast<FreeEdgeSearch*>(static_cast<intptr_t>(lData));
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            KTP_RAISE(11, "ax_CheckUvcDegen");
        if (bDegen != 0)
            return 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            KTP_RAISE(12, "ax_GetUvcEdge");
        pz->vPath.push_back(pzEdge);
        pz->setPath.insert(pzEdge);
        return 0;
    });
}

// Declared ahead because the two search functions call each other.
int st_VisitUses(AX_ELEMENT* pzVertex, FreeEdgeSearch* pz);

// One use at the path's end: its edge extends the path when it is free
// (one uv-curve) and neither on the path nor a known dead end; the search
// goes on from its far vertex, and an edge from which no way leads to the
// target becomes a dead end. FE_FOUND when the target is reached.
int st_SearchClosedFreeEdgeLoopFromVtxEdg(AX_ELEMENT* pzVxe, FreeEdgeSearch* pz)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0)
        KTP_RAISE(FE_SEARCH_EDGE, "ax_GetVxeEdge");
    if (pzEdge == nullptr || pz->setPath.count(pzEdge) != 0 || pz->setDeadEnd.count(pzEdge) != 0)
        return FE_GO_ON;
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        KTP_RAISE(FE_SEARCH_UVC_COUNT, "ax_GetEdgeNumUvc");
    if (nUvc != 1)
        return FE_GO_ON;
    int iCon = 0;
    if (ax_GetVxeConnection(pzVxe, &iCon) != 0)
        KTP_RAISE(FE_SEARCH_CONNECTION, "ax_GetVxeConnection");
    AX_ELEMENT* pzFar = nullptr;
    // Connection 1 means the use sits at the edge's start, so the way goes on from the end vertex;
    // 2 is the reverse. For an edge from A to B met at B the flag is 2 and the far vertex A.
    if (iCon == 1) {
        if (ax_GetEdgeEndVertex(pzEdge, &pzFar) != 0)
            KTP_RAISE(FE_SEARCH_FAR_VERTEX, "ax_GetEdgeEndVertex");
    } else if (iCon == 2) {
        if (ax_GetEdgeStartVertex(pzEdge, &pzFar) != 0)
            KTP_RAISE(FE_SEARCH_FAR_VERTEX, "ax_GetEdgeStartVertex");
    } else {
        KTP_RAISE(FE_SEARCH_ILLEGAL_CONNECTION, "illegal connection flag");
    }
    pz->vPath.push_back(pzEdge);
    pz->setPath.insert(pzEdge);
    // Tested before the length, so the closing edge itself may exceed the limit. With 99 edges in
    // the chain and two to add, the 100th passes because 100 is not above 100, and the 101st
    // reaches the target before it is counted.
    if (pzFar == pz->pzTarget)
        return FE_FOUND;
    if (pz->vPath.size() > FE_MAX_PATH)
        KTP_RAISE(FE_SEARCH_TOO_MANY, "too many edges");
    if (st_VisitUses(pzFar, pz) == FE_FOUND)
        return FE_FOUND;
    // Undone in both containers, so that the next use at the same vertex starts from the path as
    // it was. A find returns earlier and skips this, which keeps the full path for the caller.
    pz->vPath.pop_back();
    pz->setPath.erase(pzEdge);
    pz->setDeadEnd.insert(pzEdge);
    return FE_GO_ON;
}

// Tries the uses in the order the vertex lists them and stops at the first that leads to the
// target, so the result is the first closing path met, not necessarily the shortest. The holder
// zUse keeps this vertex's array alive while the recursion runs below it.
int st_VisitUses(AX_ELEMENT* pzVertex, FreeEdgeSearch* pz)
{
    st_CollectedElementArray zUse;
    if (ax_GetVertexAllVxe(pzVertex, &zUse.n, &zUse.ap) != 0)
        KTP_RAISE(FE_SEARCH_USES, "ax_GetVertexAllVxe");
    for (int i = 0; i < zUse.n; ++i)
        if (st_SearchClosedFreeEdgeLoopFromVtxEdg(zUse.ap[i], pz) == FE_FOUND)
            return FE_FOUND;
    return FE_GO_ON;
}

// The caller passes the code to raise, so that the same query reports 22 for the chain's first
// uv-curve and 24 for its last.
AX_ELEMENT* st_LoopVertex(AX_ELEMENT* pzUvc, bool bFirst, int iCode)
{
    AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
    if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr) != 0)
        KTP_RAISE(iCode, "ax_GetUvcInfoInLoop");
    return bFirst ? pzFirst : pzLast;
}

} // namespace

int ax_SearchClosedFreeEdgeLoopFromTempLoop(AX_ELEMENT* pzLoop, int* pbFound, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (pbFound == nullptr || pnEdge == nullptr || ppzEdge == nullptr)
            KTP_RAISE(FE_RC_NULL, "NULL pointer");
        *pbFound = 0;
        *pnEdge = 0;
        *ppzEdge = nullptr;

        FreeEdgeSearch zSearch;
        if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_StoreEdgeInVector, 1,
                                static_cast<int64_t>(reinterpret_cast<intptr_t>(&zSearch))) > 0)
            KTP_RAISE(FE_RC_COLLECT, "st_StoreEdgeInVector");
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
            KTP_RAISE(FE_RC_FIRST_UVC, "ax_GetLoopFirstUvc");
        // An empty loop is no failure: the outputs keep the not-found values set at the start.
        if (pzFirst == nullptr)
            return 0;
        zSearch.pzTarget = st_LoopVertex(pzFirst, true, FE_RC_FIRST_INFO);
        AX_ELEMENT* pzLast = nullptr;
        // The uv-curves form a ring even when the chain is open in space, so the one before the
        // first is the last.
        if (ax_GetUvcPrevInLoop(pzFirst, &pzLast) != 0 || pzLast == nullptr)
            KTP_RAISE(FE_RC_PREV_UVC, "ax_GetUvcPrevInLoop");
        AX_ELEMENT* pzFrom = st_LoopVertex(pzLast, false, FE_RC_LAST_INFO);

        // A chain that closes already needs no free edge; searching on
        // would hang a second ring onto it.
        bool bFound = pzFrom == zSearch.pzTarget;
        if (!bFound) {
            // A guard of its own gives a failure in the search a record under the search's name
            // before the outer one reports 31. FE_FOUND is negative and passes the test for
            // positive codes.
            const int iRc = KTP_STEP_GUARD(NAME_SEARCH, [&] { return st_VisitUses(pzFrom, &zSearch); });
            if (iRc > 0)
                KTP_RAISE(FE_RC_SEARCH, NAME_SEARCH);
            bFound = iRc == FE_FOUND;
        }
        if (!bFound)
            return 0;
        const size_t n = zSearch.vPath.size();
        KutAutoPtr<AX_ELEMENT*> apzEdge;
        try {
            apzEdge.Allocate(n);
        } catch (KxuException&) {
            KTP_RAISE(FE_RC_HAND_OUT, "ax_calloc");
        }
        // The outputs are set only after the allocation has succeeded, so a failed hand-out still
        // leaves 0, 0 and null.
        std::copy(zSearch.vPath.begin(), zSearch.vPath.end(), apzEdge.Get());
        *pbFound = 1;
        *pnEdge = static_cast<int>(n);
        *ppzEdge = apzEdge.Detach();
        return 0;
    });
}
