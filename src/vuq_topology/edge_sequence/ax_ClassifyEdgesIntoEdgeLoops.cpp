/*
 * Sorts edges into closed loops or open chains by walking from vertex to vertex through the
 * vertex-edge uses. Null and degenerate edges are dropped first, and in closed-only mode dangling
 * chains as well; each edge still free then starts a search of its own. The walk, its driver and
 * the storing step share one AX_LOOP_SEARCH_DATA: an edge leaves setRemaining when it is taken,
 * and edges given up in a dead branch return only after the whole search. Results are handed out
 * once every start edge has been tried, so an error on the way leaves the outputs empty.
 */
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/st_CullDanglingEdges.h"
#include "vuq_topology/edge_sequence/st_LoopSearchData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// The values reach the caller as return codes and are listed in the header, so they must stay as
// they are.
enum : int {
    AX_EL_NULL = 1,
    AX_EL_CURVE = 12,
    AX_EL_DEGEN_FLAG = 13,
    AX_EL_CULL = 14,
    AX_EL_SEARCH = 21,
    AX_EL_STORE = 22,
    AX_EL_INTERNAL = 99,
};

// Visitor results of a walk.
enum : int { AX_WALK_GO_ON = 0, AX_WALK_STOP = -1 };

// Carries no step code. The walk helpers throw it, and st_SearchLoopFromVertex turns it into a
// return code.
#define EL_RAISE(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

using EdgeSet = std::set<AX_ELEMENT*>; // membership only, never walked

// ---- Dangling chains ----

// How many edges of the group meet the vertex (an edge closing on it
// counts twice), stopping at 3; *ppzOther the last one other than pzEdge.
int st_CheckVertexUsageInEdgeGroup(AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge, const EdgeSet& zGroup, int* piUsage,
                                   AX_ELEMENT** ppzOther)
{
    static const char* const acName = "st_CheckVertexUsageInEdgeGroup";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_EL_INTERNAL), [&] {
        st_CollectedElementArray zEdge;
        if (ax_GetVertexAllEdge(pzVertex, &zEdge.n, &zEdge.ap) != 0)
            return ax_Fail(acName, 11, "ax_GetVertexAllEdge");
        int nUsage = 0;
        AX_ELEMENT* pzOther = nullptr;
        for (AX_ELEMENT* pz : zEdge) {
            if (zGroup.count(pz) == 0)
                continue;
            // With a usage of 2 this is the one edge that continues the chain. At 3 it is merely
            // the last one seen, so callers follow it only when the usage is exactly 2.
            if (pz != pzEdge)
                pzOther = pz;
            // Callers only tell apart a free end (1), a plain passage (2) and a junction (3 or
            // more), so counting further gains nothing.
            if (++nUsage == 3)
                break;
        }
        if (piUsage != nullptr)
            *piUsage = nUsage;
        if (ppzOther != nullptr)
            *ppzOther = pzOther;
        return 0;
    });
}

// Marks the chain that hangs from the edge's free end, up to the first
// vertex where three or more group edges meet.
int st_SearchDanglingEdges(AX_ELEMENT* pzEdge, const EdgeSet& zGroup, EdgeSet& zDangling)
{
    static const char* const acName = "st_SearchDanglingEdges";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_EL_INTERNAL), [&] {
        AX_ELEMENT *s = nullptr, *t = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &s, &t) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeVertices");
        int us = 0, ut = 0;
        AX_ELEMENT *pzOtherS = nullptr, *pzOtherT = nullptr;
        if (st_CheckVertexUsageInEdgeGroup(s, pzEdge, zGroup, &us, &pzOtherS) != 0 ||
            st_CheckVertexUsageInEdgeGroup(t, pzEdge, zGroup, &ut, &pzOtherT) != 0)
            return ax_Fail(acName, 12, "st_CheckVertexUsageInEdgeGroup");
        AX_ELEMENT *q = nullptr, *r = nullptr;
        // A usage of 1 means the edge itself is the only group edge at s, so s is a free end. If
        // the other end is free too or is a junction, the chain is this single edge.
        if (us == 1) {
            zDangling.insert(pzEdge);
            if (ut != 2)
                return 0;
            q = t, r = pzOtherT;
        } else if (ut == 1) {
            zDangling.insert(pzEdge);
            if (us != 2)
                return 0;
            q = s, r = pzOtherS;
        } else {
            // Neither end is free. An inner edge of a dangling chain also lands here and is marked
            // when the search starts from the chain's end edge.
            return 0;
        }
        // For an open chain 0-1, 1-2, 2-3 started at its first edge, q is vertex 1 and r the
        // second edge. That edge is marked, q moves to 2 with usage 2, the third edge is marked, q
        // moves to 3 with usage 1 and the loop ends with all three marked. The count limits the
        // walk to the size of the group.
        for (size_t k = 0; k < zGroup.size() && r != nullptr; ++k) {
            zDangling.insert(r);
            AX_ELEMENT *rs = nullptr, *rt = nullptr;
            if (ax_GetEdgeVertices(r, &rs, &rt) != 0)
                return ax_Fail(acName, 21, "ax_GetEdgeVertices");
            // Steps to the end of r that was not the way in, whichever direction the edge runs.
            q = rs == q ? rt : rs;
            int uq = 0;
            AX_ELEMENT* pzNext = nullptr;
            if (st_CheckVertexUsageInEdgeGroup(q, r, zGroup, &uq, &pzNext) != 0)
                return ax_Fail(acName, 22, "st_CheckVertexUsageInEdgeGroup");
            if (uq != 2)
                break;
            r = pzNext;
        }
        return 0;
    });
}

} // namespace

int st_CullDanglingEdges(int* pnEdge, AX_ELEMENT** apzEdge)
{
    // Usage is counted against the full input group, not against what is left after marking, so
    // the order of the edges does not change the counts. A bridge between two loops has no free
    // end and stays; the walk has to back out of it.
    const EdgeSet zGroup(apzEdge, apzEdge + *pnEdge);
    EdgeSet zDangling;
    for (int i = 0; i < *pnEdge; ++i) {
        if (zDangling.count(apzEdge[i]) != 0)
            continue;
        // A failed search only gives a warning, and the other edges are still examined.
        if (st_SearchDanglingEdges(apzEdge[i], zGroup, zDangling) != 0)
            ax_Warn("st_CullDanglingEdges", 0, "st_SearchDanglingEdges");
    }
    // Compacts the array in place and keeps the order of the survivors. Entries past the new count
    // are left over and must not be read.
    AX_ELEMENT** pzEnd = std::remove_if(apzEdge, apzEdge + *pnEdge,
                                         [&](AX_ELEMENT* pz) { return zDangling.count(pz) != 0; });
    *pnEdge = static_cast<int>(pzEnd - apzEdge);
    return 0;
}

// Keeps the input order and skips null entries. The two error codes come from the caller, so that
// each caller can report a failure under its own numbering.
std::vector<AX_ELEMENT*> st_NonDegenerateEdges(int nEdge, AX_ELEMENT* const* apzEdge, int iCurveCode,
                                               int iDegenCode)
{
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < nEdge; ++i) {
        if (apzEdge[i] == nullptr)
            continue;
        AX_ELEMENT* pzCurve = nullptr;
        int iDegen = 0;
        if (ax_GetEdgeCurve(apzEdge[i], &pzCurve) != 0)
            KTP_RAISE(iCurveCode, "ax_GetEdgeCurve");
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            KTP_RAISE(iDegenCode, "ax_GetCurveDegenFlag");
        if (iDegen == 0)
            v.push_back(apzEdge[i]);
    }
    return v;
}

namespace {

// ---- Walks ----

AX_ELEMENT* st_EdgeOf(AX_ELEMENT* pzVxe)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0)
        EL_RAISE("ax_GetVxeEdge");
    return pzEdge;
}

AX_ELEMENT* st_VertexOf(AX_ELEMENT* pzVxe)
{
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetVxeVertex(pzVxe, &pzVertex) != 0)
        EL_RAISE("ax_GetVxeVertex");
    return pzVertex;
}

AX_ELEMENT* st_FirstVxeOf(AX_ELEMENT* pzVertex)
{
    AX_ELEMENT* pzVxe = nullptr;
    if (ax_GetVertexFirstVtxEdg(pzVertex, &pzVxe) != 0)
        EL_RAISE("ax_GetVertexFirstVtxEdg");
    return pzVxe;
}

// The use after this one at its vertex; null once round.
AX_ELEMENT* st_GetNextVxe(AX_ELEMENT* pzVxe)
{
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetVxeNext(pzVxe, &pzNext) != 0)
        EL_RAISE("ax_GetVxeNext");
    // Accepts a list that ends in null as well as a ring that returns to the vertex's first use.
    // Without the second test the walk would circle a ring for ever.
    if (pzNext == nullptr || pzNext == st_FirstVxeOf(st_VertexOf(pzVxe)))
        return nullptr;
    return pzNext;
}

// The vertex an edge taken through this use leads to.
AX_ELEMENT* st_FarVertexOf(AX_ELEMENT* pzVxe, AX_ELEMENT* pzEdge)
{
    int iCon = 0;
    if (ax_GetVxeConnection(pzVxe, &iCon) != 0)
        EL_RAISE("ax_GetVxeConnection");
    AX_ELEMENT* pzVertex = nullptr;
    // Connection 1 leads to the edge's end vertex and 2 to its start vertex, so an edge can be
    // walked against its own direction.
    if (iCon == 1) {
        if (ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0)
            EL_RAISE("ax_GetEdgeEndVertex");
    } else if (iCon == 2) {
        if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0)
            EL_RAISE("ax_GetEdgeStartVertex");
    } else {
        EL_RAISE("Illegal value for eCon");
    }
    return pzVertex;
}

// One walk from a use of the path's end vertex: a depth-first search with
// one candidate use per path vertex. Closed-only mode backtracks out of
// dead branches; chain mode never needs to (the arrival edge is taken) and
// stops at the first vertex without a free edge.
int st_WalkFromVertex(AX_ELEMENT* pzFirstUse, AX_LOOP_SEARCH_DATA* pz)
{
    const bool bChain = pz->iMode == 0;
    // The stack and vPath grow and shrink together: each entry above the bottom one is the current
    // use at the vertex that the matching path edge leads to. The bottom entry stands at the end
    // of the path as the caller passed it.
    std::vector<AX_ELEMENT*> vStack{pzFirstUse};
    while (!vStack.empty()) {
        AX_ELEMENT* pzUse = vStack.back();
        if (pzUse == nullptr) {
            if (bChain && pz->bClosed != 0)
                return AX_WALK_STOP;
            // No use is left at this vertex. If it was the bottom one, the search is exhausted and
            // the path is back to what the caller gave.
            vStack.pop_back();
            if (vStack.empty())
                return AX_WALK_GO_ON;
            AX_ELEMENT* pzTaken = vStack.back();
            // Moves the vertex before on to its next use and gives up the edge that led here. The
            // edge goes to vDropped, not back to setRemaining, so one search tries an edge at most
            // once and must end.
            vStack.back() = st_GetNextVxe(pzTaken);
            pz->vDropped.push_back(pz->vPath.back());
            pz->vPath.pop_back();
            continue;
        }
        AX_ELEMENT* pzEdge = st_EdgeOf(pzUse);
        auto it = pzEdge != nullptr ? pz->setRemaining.find(pzEdge) : pz->setRemaining.end();
        if (it == pz->setRemaining.end()) {
            if (bChain) {
                // A provisional dead end: the arrival edge always brings the walk through here. If
                // a later use still has a free edge the walk goes on, and the next vertex
                // overwrites pzFarEnd or a closure clears it.
                pz->bClosed = 1;
                pz->pzFarEnd = st_VertexOf(pzUse);
            }
            vStack.back() = st_GetNextVxe(pzUse);
            continue;
        }
        // Taken edges are distinct, so the path stays within the number of usable edges; going
        // past it means the search data is inconsistent.
        if (pz->vPath.size() >= static_cast<size_t>(pz->nCapacity))
            EL_RAISE("path is over allocated size");
        pz->vPath.push_back(pzEdge);
        pz->setRemaining.erase(it);
        AX_ELEMENT* pzFar = st_FarVertexOf(pzUse, pzEdge);
        if (pzFar == pz->pzStartVertex) {
            pz->bClosed = 1;
            // Vertices passed in chain mode have left their mark here. Unless it is cleared,
            // st_SearchLoopFromEdge would take the closed loop for an open chain and try to extend
            // it.
            pz->pzFarEnd = nullptr;
            return AX_WALK_STOP;
        }
        vStack.push_back(st_FirstVxeOf(pzFar));
    }
    return AX_WALK_GO_ON;
}

int st_SearchLoopFromVertex(AX_ELEMENT* pzVxe, int64_t lData)
{
    // The list visitor calls this function, so exceptions end here: they are logged and become a
    // positive code, which st_WalkAllUses can tell from the two walk results.
    try {
        AX_LOOP_SEARCH_DATA* pz = reinterpret_cast<AX_LOOP_SEARCH_DATA*>(static_cast<intptr_t>(lData));
        if (pz == nullptr)
            EL_RAISE("pzSearchData");
        return st_WalkFromVertex(pzVxe, pz);
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush("st_SearchLoopFromVertex", e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush("st_SearchLoopFromVertex", AX_EL_INTERNAL, e.what(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush("st_SearchLoopFromVertex", AX_EL_INTERNAL, "unknown exception", __FILE__, __LINE__);
    }
    return AX_EL_INTERNAL;
}

int st_WalkAllUses(AX_ELEMENT* pzVertex, AX_LOOP_SEARCH_DATA* pz)
{
    // A negative result is the walk's own stop after success, so only positive values count as
    // errors.
    const int iRc = ax_DoForAllWithData(pzVertex, AX_LIST_VERTEX_VXE, st_SearchLoopFromVertex, 1,
                                        static_cast<int64_t>(reinterpret_cast<intptr_t>(pz)));
    return iRc > 0 ? iRc : 0;
}

// A loop, or in chain mode the chain, through the edge.
int st_SearchLoopFromEdge(AX_LOOP_SEARCH_DATA* pz, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_SearchLoopFromEdge";
    if (pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT *s = nullptr, *t = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &s) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeStartVertex");
    if (ax_GetEdgeEndVertex(pzEdge, &t) != 0)
        return ax_Fail(acName, 12, "ax_GetEdgeEndVertex");
    // The path leaves s through the edge and continues from t, so the loop is closed as soon as
    // the walk gets back to s.
    pz->pzStartVertex = s;
    pz->vPath.assign(1, pzEdge);
    // The start edge is not put into vDropped. If no loop closes through it, it stays out of the
    // remaining set and is not tried again.
    pz->setRemaining.erase(pzEdge);
    if (t == s) {
        pz->bClosed = 1;
        return 0;
    }
    if (st_WalkAllUses(t, pz) != 0)
        return ax_Fail(acName, 13, "ax_DoForAllWithData");
    if (pz->iMode != 0)
        return 0;
    // A vertex without uses ends the chain as well.
    if (pz->bClosed == 0)
        pz->pzFarEnd = t;
    // With edges 0-1, 1-2, 2-3 and the middle one given first, the walk from vertex 2 adds the
    // third edge and ends at vertex 3. Reversed, the path runs third, middle; the walk from vertex
    // 1 then appends the first edge, giving the whole chain in walking order.
    if (pz->pzFarEnd != nullptr) {
        // Extend the chain at its other end, now running from the dead end.
        pz->pzStartVertex = pz->pzFarEnd;
        pz->bClosed = 0;
        pz->pzFarEnd = nullptr;
        std::reverse(pz->vPath.begin(), pz->vPath.end());
        if (st_WalkAllUses(s, pz) != 0)
            return ax_Fail(acName, 14, "ax_DoForAllWithData");
        // Marks the open chain as complete, since st_ClassifyEdges stores a path only when this
        // flag is set.
        pz->bClosed = 1;
    }
    return 0;
}

int st_ClassifyEdges(int nEdge, AX_ELEMENT** apzEdge, int bClosedOnly, int* pnLoop, int** ppnLoopSize,
                     AX_ELEMENT**** ppapzLoopEdge)
{
    // The count is checked before anything else because it is written at once. All outputs are
    // emptied before the remaining checks, so a later failure leaves no stale values.
    if (pnLoop == nullptr)
        KTP_RAISE(AX_EL_NULL, "NULL pointer");
    *pnLoop = 0;
    if (ppnLoopSize != nullptr)
        *ppnLoopSize = nullptr;
    if (ppapzLoopEdge != nullptr)
        *ppapzLoopEdge = nullptr;
    if (nEdge > 0 && apzEdge == nullptr)
        KTP_RAISE(AX_EL_NULL, "NULL pointer");

    std::vector<AX_ELEMENT*> vUsable = st_NonDegenerateEdges(nEdge, apzEdge, AX_EL_CURVE, AX_EL_DEGEN_FLAG);
    int nUsable = static_cast<int>(vUsable.size());
    if (bClosedOnly != 0 && nUsable > 0 && st_CullDanglingEdges(&nUsable, vUsable.data()) != 0)
        KTP_RAISE(AX_EL_CULL, "st_CullDanglingEdges");
    // Cuts off the leftover entries behind the edges that st_CullDanglingEdges kept.
    vUsable.resize(static_cast<size_t>(nUsable));

    AX_LOOP_SEARCH_DATA zSearch(nUsable, bClosedOnly != 0 ? 1 : 0);
    // A set, so an edge given twice is searched once: its second entry is no longer found here.
    zSearch.setRemaining.insert(vUsable.begin(), vUsable.end());
    for (AX_ELEMENT* pzEdge : vUsable) {
        if (zSearch.setRemaining.count(pzEdge) == 0)
            continue;
        if (st_SearchLoopFromEdge(&zSearch, pzEdge) != 0)
            KTP_RAISE(AX_EL_SEARCH, "st_SearchLoopFromEdge");
        // The flag is always set in chain mode; in closed-only mode it stays 0 when no loop runs
        // through the edge, and the path is discarded. The 0 asks for self-touching loops to be
        // split.
        if (zSearch.bClosed != 0 && st_StoreResultLoop(&zSearch, 0) != 0)
            KTP_RAISE(AX_EL_STORE, "st_StoreResultLoop");
        // Edges tried in a dead branch may still close a later loop.
        zSearch.setRemaining.insert(zSearch.vDropped.begin(), zSearch.vDropped.end());
        zSearch.vDropped.clear();
        zSearch.bClosed = 0;
        zSearch.pzFarEnd = nullptr;
        // Needed for a search without a result, whose path still holds the start edge.
        zSearch.vPath.clear();
        zSearch.pzStartVertex = nullptr;
    }
    zSearch.HandOut(pnLoop, ppnLoopSize, ppapzLoopEdge);
    return 0;
}

} // namespace

int ax_ClassifyEdgesIntoEdgeLoops(int nEdge, AX_ELEMENT** apzEdge, int bClosedOnly, int* pnLoop,
                                  int** ppnLoopSize, AX_ELEMENT**** ppapzLoopEdge)
{
    // Step codes raised inside come out here as the return value.
    return KTP_STEP_GUARD("ax_ClassifyEdgesIntoEdgeLoops", [&] {
        return st_ClassifyEdges(nEdge, apzEdge, bClosedOnly, pnLoop, ppnLoopSize, ppapzLoopEdge);
    });
}
