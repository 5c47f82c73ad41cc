/*
 * Splits a vertex at which separate groups of faces, or wire edges, merely touch, so that each
 * group ends up with its own vertex. A traversal of the vertex's edge uses calls back to grow one
 * fan per unclaimed use, stepping from a uv-curve to its loop neighbour at the same vertex and
 * then across that neighbour's edge. Fans gather in a vector owned by the split function, and
 * later callbacks read it to skip claimed uses. After collection the first kept fan stays on the
 * original vertex and the others move to copies. A positive join mode then joins edges at the
 * resulting vertices.
 */
#include "vuq_topology/volume_cut/vertex_volume/ax_SplitNonmanifoldVertex.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

namespace {

const char* const ST_FILE = "vuq_topology/ax_SplitNonmanifoldVertex";

using st_Fan = std::vector<AX_ELEMENT*>;

// An ax_calloc array freed on every way out.
struct st_Array {
    int n = 0;
    AX_ELEMENT** p = nullptr;
    st_Array() = default;
    // Copying is barred because two holders of the same pointer would both free it.
    st_Array(const st_Array&) = delete;
    st_Array& operator=(const st_Array&) = delete;
    ~st_Array()
    {
        void* pv = p;
        ax_free(&pv);
    }
    // Returns a separate copy of the pointers, or an empty vector when the call that should fill
    // the array left it null.
    std::vector<AX_ELEMENT*> Vector() const { return p != nullptr ? std::vector<AX_ELEMENT*>(p, p + n) : st_Fan(); }
};

// Steps round the loop from pzUvc until a uv-curve that is not degenerate turns up. In a loop a,
// d, b with d degenerate, going forward from a yields b and appends d to pvSkipped. The start
// curve itself is not tested. Success with a null neighbour means the loop holds no other usable
// curve, so callers must test the pointer as well as the return code.
int st_GetNonDegenNeighborUvcInLoop(AX_ELEMENT* pzUvc, bool bForward, AX_ELEMENT** ppzNeighborUvc,
                                    std::vector<AX_ELEMENT*>* pvSkipped)
{
    return KxuLogReturn("st_GetNonDegenNeighborUvcInLoop", 99, ST_FILE, __LINE__, [&]() -> int {
        if (ppzNeighborUvc == nullptr)
            throw KxuRuntimeError("ppzNeighborUvc", ST_FILE, __LINE__);
        *ppzNeighborUvc = nullptr;
        AX_ELEMENT* pz = pzUvc;
        for (;;) {
            AX_ELEMENT* pzNext = nullptr;
            const int rc = bForward ? ax_GetUvcNextInLoop(pz, &pzNext) : ax_GetUvcPrevInLoop(pz, &pzNext);
            if (rc != 0)
                AX_RAISE(bForward ? "ax_GetUvcNextInLoop" : "ax_GetUvcPrevInLoop");
            // Coming back to the start ends the walk; without this test a loop whose other curves
            // are all degenerate would be circled forever.
            if (pzNext == nullptr || pzNext == pzUvc)
                return 0;
            int bDegen = 0;
            if (ax_CheckUvcDegen(pzNext, &bDegen) != 0)
                AX_RAISE("ax_CheckUvcDegen");
            if (!bDegen) {
                *ppzNeighborUvc = pzNext;
                return 0;
            }
            if (pvSkipped != nullptr)
                pvSkipped->push_back(pzNext);
            pz = pzNext;
        }
    });
}

// Handed through the traversal as an int64_t. The fans live outside the callback because each call
// must see what earlier calls collected.
struct st_CollectData {
    AX_ELEMENT* pzVertex;
    std::vector<st_Fan>* pvFan;
};

// The fan of faces round the vertex that holds the use, walked across
// edges from loop to loop.
int st_CollectConnectedVxes(AX_ELEMENT* pzVxe, int64_t lData)
{
    const char* const acName = "st_CollectConnectedVxes";
    st_CollectData* pzData = reinterpret_cast<st_CollectData*>(static_cast<intptr_t>(lData));
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&]() -> int {
        std::vector<st_Fan>& vFan = *pzData->pvFan;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetVxeEdge");
        // Degenerate edges never seed a fan. Their uses join the fan whose walk passes over them,
        // further down.
        if (Ax_IsEdgeDegenCurve(pzEdge))
            return 0;
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_GetVxeVertex(pzVxe, &pzVertex) != 0 || pzVertex == nullptr)
            AX_RAISE("ax_GetVxeVertex");
        // Edges already claimed by earlier fans. It is needed later to tell whether a degenerate
        // edge is shared between two fans.
        std::set<AX_ELEMENT*> setUsedEdge;
        for (const st_Fan& f : vFan) {
            // An earlier fan reached this use already, so the traversal simply goes on to the next
            // one.
            if (std::find(f.begin(), f.end(), pzVxe) != f.end())
                return 0;
            for (AX_ELEMENT* pzUse : f) {
                AX_ELEMENT* pz = nullptr;
                if (ax_GetVxeEdge(pzUse, &pz) != 0)
                    AX_RAISE("ax_GetVxeEdge");
                setUsedEdge.insert(pz);
            }
        }

        // Breadth-first sweep seeded with this use. At a cube corner with three edges and three
        // faces, the six uv-curves each add one use, so vNew ends with seven entries that reduce
        // to three distinct ones.
        std::deque<AX_ELEMENT*> dqUse{pzVxe};
        st_Fan vNew{pzVxe};
        std::set<AX_ELEMENT*> setVisited;
        // Degenerate uv-curves met, by edge in the order first met.
        std::vector<std::pair<AX_ELEMENT*, std::vector<AX_ELEMENT*>>> vDegen;
        while (!dqUse.empty()) {
            AX_ELEMENT* pzUse = dqUse.front();
            dqUse.pop_front();
            AX_ELEMENT* pzUseEdge = nullptr;
            if (ax_GetVxeEdge(pzUse, &pzUseEdge) != 0 || pzUseEdge == nullptr)
                AX_RAISE("ax_GetVxeEdge");
            // A wire edge has no uv-curves, so the inner loop does nothing and the fan keeps just
            // its seed.
            st_Array zUvc;
            if (ax_GetEdgeAllUvc(pzUseEdge, &zUvc.n, &zUvc.p) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            for (AX_ELEMENT* pzUvc : zUvc.Vector()) {
                // Crossing each uv-curve once is what ends the sweep: a use is queued only after a
                // newly visited curve, and a closed fan leads back to its start.
                if (!setVisited.insert(pzUvc).second)
                    continue;
                AX_ELEMENT *pzNext = nullptr, *pzNextUse = nullptr;
                std::vector<AX_ELEMENT*> vSkipped;
                const int rc = ax_GetNonDegenNextUvcInLoopSharingVertex(pzUvc, pzUse, &pzNext, &pzNextUse, &vSkipped);
                if (rc != 0) {
                    ax_ErrorPush(acName, rc, "ax_GetNonDegenNextUvcInLoopSharingVertex", __FILE__, __LINE__);
                    return 99;
                }
                vNew.push_back(pzNextUse);
                for (AX_ELEMENT* pzSkip : vSkipped) {
                    AX_ELEMENT* pzSkipEdge = nullptr;
                    if (ax_GetUvcEdge(pzSkip, &pzSkipEdge) != 0)
                        AX_RAISE("ax_GetUvcEdge");
                    auto it = std::find_if(vDegen.begin(), vDegen.end(),
                                           [&](const auto& z) { return z.first == pzSkipEdge; });
                    if (it == vDegen.end()) {
                        vDegen.emplace_back(pzSkipEdge, std::vector<AX_ELEMENT*>());
                        it = vDegen.end() - 1;
                    }
                    // The same degenerate curve can be passed from either side of the loop.
                    // Listing it once keeps it from being moved to a copied edge twice.
                    if (std::find(it->second.begin(), it->second.end(), pzSkip) == it->second.end())
                        it->second.push_back(pzSkip);
                }
                AX_ELEMENT* pzOther = nullptr;
                if (ax_GetUvcNextInEdge(pzNext, &pzOther) != 0)
                    AX_RAISE("ax_GetUvcNextInEdge");
                // Only an edge with a second uv-curve leads on to another face. At a boundary edge
                // the use belongs to the fan, but there is nothing beyond it to walk.
                if (pzOther != nullptr && pzOther != pzNext)
                    dqUse.push_back(pzNextUse);
            }
        }

        // A degenerate edge an earlier fan passed over too gets a copy for
        // this fan.
        for (auto& z : vDegen) {
            AX_ELEMENT* pzDegenEdge = z.first;
            // Sharing the edge would put its uses in two fans, and the later split would pull them
            // away from the earlier one. Only the uv-curves this fan passed over move to the copy;
            // the rest stay on the original edge.
            if (setUsedEdge.count(pzDegenEdge) != 0) {
                AX_ELEMENT* pzCopy = nullptr;
                if (ax_CopyEdge(pzDegenEdge, 0, nullptr, 1, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
                    AX_RAISE("ax_CopyEdge");
                if (ax_CopyRelationsOfAttribute(pzDegenEdge, pzCopy) != 0)
                    AX_RAISE("ax_CopyRelationsOfAttribute");
                for (AX_ELEMENT* pzUvc : z.second) {
                    int bEmpty = 0;
                    if (ax_RemoveFromList(pzUvc, AX_LIST_EDGE_UVC, &bEmpty) != 0)
                        AX_RAISE("ax_RemoveFromList");
                    if (ax_PushBack(pzUvc, pzCopy, AX_LIST_EDGE_UVC) != 0)
                        AX_RAISE("ax_PushBack");
                }
                pzDegenEdge = pzCopy;
            }
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            if (ax_GetEdgeVertices(pzDegenEdge, &pzS, &pzE) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            AX_ELEMENT* pzUse = nullptr;
            // Both ends are tested separately, since an edge that starts and ends at this vertex
            // contributes two uses.
            if (pzS == pzVertex) {
                if (ax_GetEdgeStartVtxEdg(pzDegenEdge, &pzUse) != 0)
                    AX_RAISE("ax_GetEdgeStartVtxEdg");
                vNew.push_back(pzUse);
            }
            if (pzE == pzVertex) {
                if (ax_GetEdgeEndVtxEdg(pzDegenEdge, &pzUse) != 0)
                    AX_RAISE("ax_GetEdgeEndVtxEdg");
                vNew.push_back(pzUse);
            }
        }

        // Repeats must go before the fan is stored: the split moves each entry between lists once,
        // the caller recognises lone uses by a size of 1, and the count below adds up fan sizes.
        st_Fan vUnique;
        for (AX_ELEMENT* pz : vNew)
            if (pz != nullptr && std::find(vUnique.begin(), vUnique.end(), pz) == vUnique.end())
                vUnique.push_back(pz);
        vFan.push_back(vUnique);

        size_t nInFans = 0;
        for (const st_Fan& f : vFan)
            nInFans += f.size();
        st_Array zAll;
        if (ax_GetVertexAllVxe(pzVertex, &zAll.n, &zAll.p) != 0)
            AX_RAISE("ax_GetVertexAllVxe");
        // A negative result stops the traversal early without being an error. With two cubes
        // touching at a corner there are six uses: the first fan gives 3 of 6 and returns 0, the
        // second gives 6 of 6 and returns -1.
        return nInFans >= static_cast<size_t>(zAll.n) ? -1 : 0;
    });
}

// Copies the vertex and re-homes the fan's uses on the copy. The caller never passes the first
// kept fan, so the old vertex still has uses afterwards and bEmpty needs no handling.
int st_SplitVertexInVxeGroup(AX_ELEMENT* pzVertex, const st_Fan& vFan, AX_ELEMENT** ppzNewVertex)
{
    const char* const acName = "st_SplitVertexInVxeGroup";
    *ppzNewVertex = nullptr;
    if (ax_CopyVertex(pzVertex, 0, nullptr, nullptr, ppzNewVertex) != 0 || *ppzNewVertex == nullptr)
        return ax_Fail(acName, 11, "ax_CopyVertex");
    for (AX_ELEMENT* pzUse : vFan) {
        int bEmpty = 0;
        // The use leaves the old vertex's list before it is appended to the new one, so it is not
        // linked into both.
        if (ax_RemoveFromList(pzUse, AX_LIST_VERTEX_VXE, &bEmpty) != 0)
            return ax_Fail(acName, 12, "ax_RemoveFromList");
        if (ax_PushBack(pzUse, *ppzNewVertex, AX_LIST_VERTEX_VXE) != 0)
            return ax_Fail(acName, 13, "ax_PushBack");
    }
    return 0;
}

} // namespace

// Finds the next usable uv-curve of the loop on the other side of the vertex that pzVxe stands
// for, along with that curve's edge use there. pzVxe must be a use of pzUvc's own edge, because
// the direction is worked out from the two together. ppzNextVxe and pvSkipped may be null. The
// result pointers are written only on success, while pvSkipped may have grown even when the call
// fails.
int ax_GetNonDegenNextUvcInLoopSharingVertex(AX_ELEMENT* pzUvc, AX_ELEMENT* pzVxe, AX_ELEMENT** ppzNextUvc,
                                             AX_ELEMENT** ppzNextVxe, std::vector<AX_ELEMENT*>* pvSkipped)
{
    const char* const acName = "ax_GetNonDegenNextUvcInLoopSharingVertex";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzUvc == nullptr || pzVxe == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        if (ppzNextUvc == nullptr)
            return ax_Fail(acName, 2, "NULL pointer");
        int iDir = 0;
        if (ax_getdir(pzUvc, &iDir) != 0)
            return ax_Fail(acName, 11, "ax_getdir");
        // With connection 1 and direction 1 the comparison below gives false and the walk goes
        // backward; with connection 1 and the opposite direction it goes forward.
        int iConnection = 0;
        if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
            return ax_Fail(acName, 12, "ax_GetVxeConnection");
        // The vertex is the uv-curve's end in loop direction when forward.
        const bool bForward = (iConnection == 1) != (iDir == 1);
        AX_ELEMENT* pzNeighbor = nullptr;
        if (st_GetNonDegenNeighborUvcInLoop(pzUvc, bForward, &pzNeighbor, pvSkipped) != 0)
            return ax_Fail(acName, 13, "st_GetNonDegenNeighborUvcInLoop");
        int iNeighborDir = 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (pzNeighbor == nullptr ||
            ax_GetUvcInfoInLoop(pzNeighbor, &iNeighborDir, &pzEdge, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 14, "ax_GetUvcInfoInLoop");
        AX_ELEMENT* pzNextVxe = nullptr;
        // Going forward, the neighbour is entered at its beginning in loop order, which is its
        // edge's start when its direction is 1 and the edge's end otherwise. Going backward swaps
        // the two.
        if ((iNeighborDir == 1) == bForward) {
            if (ax_GetEdgeStartVtxEdg(pzEdge, &pzNextVxe) != 0 || pzNextVxe == nullptr)
                return ax_Fail(acName, 21, "ax_GetEdgeStartVtxEdg");
        } else if (ax_GetEdgeEndVtxEdg(pzEdge, &pzNextVxe) != 0 || pzNextVxe == nullptr) {
            return ax_Fail(acName, 22, "ax_GetEdgeEndVtxEdg");
        }
        AX_ELEMENT *pzVertex = nullptr, *pzNextVertex = nullptr;
        if (ax_GetVxeVertex(pzVxe, &pzVertex) != 0)
            return ax_Fail(acName, 31, "ax_GetVxeVertex");
        if (ax_GetVxeVertex(pzNextVxe, &pzNextVertex) != 0)
            return ax_Fail(acName, 32, "ax_GetVxeVertex");
        // Skipped degenerate curves must not lead away from the vertex. This check confirms that
        // both uses meet at the same one before anything is returned.
        if (pzVertex != pzNextVertex)
            return ax_Fail(acName, 99, "Invalid topology");
        *ppzNextUvc = pzNeighbor;
        if (ppzNextVxe != nullptr)
            *ppzNextVxe = pzNextVxe;
        return 0;
    });
}

// Collects all fans first and only then changes vertices, since moving uses during the traversal
// would alter the list being walked. *pbSplit becomes 1 only when at least two groups remain, and
// without a split no joining takes place either.
int ax_SplitNonmanifoldVertex2(AX_ELEMENT** ppzVertex, int iJoinMode, int* pbSplit)
{
    const char* const acName = "ax_SplitNonmanifoldVertex2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzVertex == nullptr || *ppzVertex == nullptr || pbSplit == nullptr)
            return ax_Fail(acName, 31, "null pointer");
        *pbSplit = 0;
        AX_ELEMENT* pzVertex = *ppzVertex;
        std::vector<st_Fan> vFan;
        st_CollectData zData{pzVertex, &vFan};
        const int rc = ax_DoForAllWithData(pzVertex, AX_LIST_VERTEX_VXE, st_CollectConnectedVxes, 1,
                                           static_cast<int64_t>(reinterpret_cast<intptr_t>(&zData)));
        // Only positive codes are failures; -1 is the callback's normal way of saying that every
        // use has been claimed.
        if (rc > 0)
            return ax_Fail(acName, 12, "ax_DoForAllWithData");

        // Uses standing alone (wire edges) share one extra fan.
        st_Fan vSingle;
        std::vector<st_Fan> vKept;
        for (st_Fan& f : vFan) {
            if (f.size() == 1)
                vSingle.push_back(f.front());
            else if (!f.empty())
                vKept.push_back(f);
        }
        // Lone uses go last, so a face fan, if there is one, keeps the original vertex. Fans of
        // sizes 3, 1, 1 and 4 become groups of 3, 4 and 2, which makes two new vertices.
        if (!vSingle.empty())
            vKept.push_back(vSingle);

        // Starts at 1 because group 0 stays where it is. The original vertex is joined only after
        // this loop, as each pass still copies it and takes uses from it.
        for (size_t i = 1; i < vKept.size(); ++i) {
            AX_ELEMENT* pzNew = nullptr;
            if (st_SplitVertexInVxeGroup(pzVertex, vKept[i], &pzNew) != 0)
                return ax_Fail(acName, 13, "st_SplitVertexInVxeGroup");
            int bConnected = 0;
            if (iJoinMode > 0 && ax_cntncv2(pzNew, iJoinMode, &bConnected) != 0)
                return ax_Fail(acName, 14, "ax_cntncv2");
        }
        if (vKept.size() > 1) {
            *pbSplit = 1;
            if (iJoinMode > 0) {
                // Joining the two edges left at the vertex removes it: the
                // caller's handle must not stay on the deleted vertex.
                _AX_BODY* pzBody = nullptr;
                // Body and id are read while the vertex surely exists; after the join they are the
                // means of looking it up without touching the old pointer.
                int32_t iId = 0;
                if (ax_GetElementBody(pzVertex, &pzBody) != 0 || pzBody == nullptr || ax_getidx(pzVertex, &iId) != 0)
                    return ax_Fail(acName, 15, "ax_GetElementBody");
                int bConnected = 0;
                if (ax_cntncv2(pzVertex, iJoinMode, &bConnected) != 0)
                    return ax_Fail(acName, 15, "ax_cntncv2");
                // Compares addresses only, so a deleted vertex is not dereferenced. A null handle
                // here still comes with a return code of 0 and *pbSplit set to 1.
                if (st_FindInBody(pzBody, AX_TYPE_VERTEX, iId) != pzVertex)
                    *ppzVertex = nullptr;
            }
        }
        return 0;
    });
}

int ax_SplitNonmanifoldVertex(AX_ELEMENT** ppzVertex, int* pbSplit)
{
    // Mode 3 is positive, so joining is on and callers must be ready for *ppzVertex to come back
    // null after a split.
    return ax_SplitNonmanifoldVertex2(ppzVertex, 3, pbSplit);
}
