/*
 * Cuts a set of directed edges into a face, either re-trimming the face in place or making two
 * copies of it, one for each side of the cut. The two entry points at the end share one routine,
 * which drops unusable edges, reconciles edges that coincide with edges of the face and chains the
 * rest into edge groups. A group then becomes a new loop, on its own when it is closed, or else by
 * walking on along the uv-curves of the old loops until the walk is back at its start. Old loops
 * that lost uv-curves to a new one, or that lie on the discarded side, are deleted afterwards. The
 * groups carry a traced flag that stops a group from being used twice, so it has to be cleared
 * before the same groups trim the second copy. Edge direction decides which side survives and is
 * therefore carried through all steps.
 */
#include "vuq_topology/volume_cut/retrim/ax_RetrimFaceByEdgeData.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_GetBdyGrpData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsVertexOnSeam.h"
#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/loop_face/ax_ClassifyLoopsInFace.h"
#include "vuq_uv/query/ax_CheckLoopInclude.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"
#include "vuq_uv/uv_curve/ax_GetUvValue.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <utility>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;

const char* const ST_FILE = "vuq_topology/ax_RetrimFaceByEdgeData";

// Throws instead of aborting and does not depend on the build type, so the enclosing step can log
// the failure. The do-while makes it one statement that can stand under an if without braces.
#define ST_ASSERT(cond)                                                                                      \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            throw KxuRuntimeError(#cond, ST_FILE, __LINE__);                                                 \
    } while (0)

// Each file-local step logs what passes through it under its own name and
// throws on.
#define ST_STEP(name, ...) KxuLogRethrow((name), ST_FILE, __LINE__, __VA_ARGS__)

// An array handed out by the kernel, freed on every way out.
template <class T>
struct st_AxArray {
    // Count and pointer are filled through their addresses by one query. Where a query has its own
    // count variable, n must be set by hand before Vector() is called.
    int n = 0;
    T* p = nullptr;
    st_AxArray() = default;
    // A copy would free the same array twice.
    st_AxArray(const st_AxArray&) = delete;
    st_AxArray& operator=(const st_AxArray&) = delete;
    ~st_AxArray()
    {
        // ax_free takes the address of a void pointer, and a T** does not convert to that, hence
        // the local.
        void* pv = p;
        ax_free(&pv);
    }
    // Copies the pointers, not the elements. The result is independent of the array, and a
    // range-for over it keeps the temporary alive for the whole loop.
    std::vector<T> Vector() const { return p != nullptr ? std::vector<T>(p, p + n) : std::vector<T>(); }
};

// ---------------------------------------------------------------------------
// Edge groups

class st_EdgeGroup : public KtpEdgeSequence {
public:
    st_EdgeGroup() = default;
    bool IsTraced() const { return m_bTraced; }
    void SetTraced(bool b) { m_bTraced = b; }

private:
    // Set when a st_LoopEditor takes the group and cleared again before the second copy of a face
    // is trimmed. Copying a group copies the flag.
    bool m_bTraced = false;
};

// Hands out the curve as well, so that the caller need not look it up again. The flag is returned
// as it was read; telling its values apart is left to the caller.
int st_CurveDegenFlag(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzCurve)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeCurve");
    int iDegen = -1;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        AX_RAISE("ax_GetCurveDegenFlag");
    if (ppzCurve != nullptr)
        *ppzCurve = pzCurve;
    return iDegen;
}

// An edge closed by topology whose curve is open within model tolerance 0.
bool st_IsClosedEdgeWithOpenCurve(AX_ELEMENT* pzEdge, AX_ELEMENT* pzCurve)
{
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        AX_RAISE("ax_GetEdgeVertices");
    // The geometry matters only when both ends share one vertex. An edge without a start vertex
    // counts as not closed.
    if (pzStart == nullptr || pzStart != pzEnd)
        return false;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        AX_RAISE("ax_GetTolByIndex");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    NW_CURVE* pzNbc = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzNbc) != 0 || pzNbc == nullptr)
        AX_RAISE("ax_GetCurveGeometryPtr");
    int iFlag = -1;
    if (gm_CheckNbcOpnCls(adTol, dTol0, pzNbc, &iFlag) != 0)
        AX_RAISE("gm_CheckNbcOpnCls");
    return iFlag == 0;
}

// A degenerate edge, or a closed edge whose curve is open, must not be
// used. A failed test counts as valid.
bool st_IsInvalidOpenEdge(AX_ELEMENT* pzEdge)
{
    return KxuLogReturn("st_IsInvalidOpenEdge", false, ST_FILE, __LINE__, [&]() -> bool {
        AX_ELEMENT* pzCurve = nullptr;
        const int iDegen = st_CurveDegenFlag(pzEdge, &pzCurve);
        if (iDegen == 1)
            return true;
        // A flag other than 0 or 1 lets the edge through without the closed-edge test.
        if (iDegen != 0)
            return false;
        return st_IsClosedEdgeWithOpenCurve(pzEdge, pzCurve);
    });
}

// Two edges chain when the first ends where the second starts and the
// shared vertex does not join the two sides of the surface's seam.
bool st_CanChainEdges(NF_SURFACE* pzSurface, KtpDirectedEdge zFirst, KtpDirectedEdge zSecond)
{
    // The vertices are compared first, so the seam query runs only for edges that really meet. It
    // gets the edges in running order, incoming one first.
    return zFirst.GetEndVertex() == zSecond.GetStartVertex() &&
           !ax_IsVertexConnectingOppositeSideOfSeam(pzSurface, zFirst, zSecond, true);
}

// Chains the edges greedily, orders the chains by length and appends one group per chain to the
// output, which is not cleared. For the edges 1 to 2, 3 to 4 and 2 to 3, the first starts a chain,
// the second does not fit yet, the third is appended at vertex 2, and the next scan appends the
// second, giving 1-2-3-4. An edge is joined only in its given direction, because that direction
// tells which side of the cut is kept.
void st_ClassifyEdgesIntoEdgeGroups(AX_ELEMENT* pzFace, const std::vector<KtpDirectedEdge>* pvecActualEdge,
                                    bool bReverse, bool bDropOpen, std::vector<st_EdgeGroup>* pvecEdgeGroup)
{
    ST_STEP("st_ClassifyEdgesIntoEdgeGroups", [&] {
        ST_ASSERT(pvecActualEdge != 0);
        ST_ASSERT(pvecEdgeGroup != 0);
        const std::vector<KtpDirectedEdge>& vz = *pvecActualEdge;
        std::vector<AX_ELEMENT*> vpzStart, vpzEnd;
        for (const KtpDirectedEdge& z : vz) {
            vpzStart.push_back(z.GetStartVertex());
            vpzEnd.push_back(z.GetEndVertex());
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");

        // A chain holds indices into the edge list. pzHead is the start vertex of its front edge
        // and pzTail the end vertex of its back edge, and both must be updated with the deque.
        struct Chain {
            std::deque<size_t> dq;
            AX_ELEMENT* pzHead;
            AX_ELEMENT* pzTail;
        };
        std::vector<Chain> vzChain;
        std::vector<size_t> viPending;
        for (size_t i = 0; i < vz.size(); ++i)
            viPending.push_back(i);
        while (!viPending.empty()) {
            bool bAttached = false;
            // Looking at the last chain is enough. An earlier chain was left only after a full
            // scan found no edge for it, and the pending edges only become fewer after that.
            if (!vzChain.empty()) {
                Chain& c = vzChain.back();
                for (auto it = viPending.begin(); it != viPending.end(); ++it) {
                    const size_t e = *it;
                    if (vpzEnd[e] == c.pzHead && st_CanChainEdges(pzSurface, vz[e], vz[c.dq.front()])) {
                        c.dq.push_front(e);
                        c.pzHead = vpzStart[e];
                    } else if (vpzStart[e] == c.pzTail && st_CanChainEdges(pzSurface, vz[c.dq.back()], vz[e])) {
                        c.dq.push_back(e);
                        c.pzTail = vpzEnd[e];
                    } else {
                        continue;
                    }
                    // Erasing invalidates the iterator, so the scan stops here and starts again
                    // from the front. The restart is also needed because an edge passed over
                    // before may fit the new end.
                    viPending.erase(it);
                    bAttached = true;
                    break;
                }
            }
            // Nothing fits any more, so the oldest pending edge opens a new chain. One edge leaves
            // the pending list on each turn either way, which is what ends the outer loop.
            if (!bAttached) {
                const size_t e = viPending.front();
                vzChain.push_back(Chain{std::deque<size_t>{e}, vpzStart[e], vpzEnd[e]});
                viPending.erase(viPending.begin());
            }
        }

        st_AxArray<AX_ELEMENT*> zVertex;
        if (ax_GetFaceAllVertex(pzFace, 1, &zVertex.n, &zVertex.p) != 0)
            AX_RAISE("ax_GetFaceAllVertex");
        // The vertices the face already has, used below to tell whether an open group reaches the
        // boundary.
        std::set<AX_ELEMENT*> setVertex;
        for (AX_ELEMENT* pz : zVertex.Vector())
            setVertex.insert(pz);

        std::vector<std::pair<double, size_t>> vzLength;
        for (size_t k = 0; k < vzChain.size(); ++k) {
            double dSum = 0.0;
            for (size_t e : vzChain[k].dq) {
                AX_ELEMENT* pzCurve = nullptr;
                if (ax_GetEdgeCurve(vz[e].GetEdge(), &pzCurve) != 0 || pzCurve == nullptr)
                    AX_RAISE("ax_GetEdgeCurve");
                double d = 0.0;
                if (ax_clcvln(pzCurve, &d) != 0)
                    AX_RAISE("ax_clcvln");
                dSum += d;
            }
            vzLength.emplace_back(dSum, k);
        }
        // Longest chain first, and chains of equal length stay in the order in which they were
        // found. Lengths 2, 5, 5 give the chains 1, 2, 0. The order matters later, because tracing
        // takes the first group that starts at a vertex.
        std::stable_sort(vzLength.begin(), vzLength.end(),
                         [](const std::pair<double, size_t>& a, const std::pair<double, size_t>& b) {
                             return a.first > b.first;
                         });
        for (const auto& zl : vzLength) {
            st_EdgeGroup zGroup;
            for (size_t e : vzChain[zl.second].dq)
                zGroup.AddEdge(vz[e]);
            // An open group is joined to the face through uv-curves at both of its ends. If one
            // end is not a vertex of the face, tracing would find no uv-curve there and raise, so
            // the strict mode leaves such a group out beforehand.
            if (bDropOpen && !zGroup.IsClosed() &&
                (setVertex.count(zGroup.GetStartVertex()) == 0 || setVertex.count(zGroup.GetEndVertex()) == 0))
                continue;
            // The caller asks for this when the face is used against its surface direction.
            // Turning the groups makes their sense relative to the surface, as the loops need it.
            if (bReverse)
                zGroup.Reverse();
            pvecEdgeGroup->push_back(zGroup);
        }
    });
}

// ---------------------------------------------------------------------------
// Removal of superseded old loops

struct st_LoopRecord {
    // One new loop with its outline as polyline curves. The records live in memory from ax_calloc,
    // so the initialisers here do not run for them, and the destructor of st_LoopRecords relies on
    // that memory being zeroed.
    AX_ELEMENT* pzLoop = nullptr;
    int nPolyline = 0;
    NW_CURVE** apzPolyline = nullptr;
};

// The loop records and their polylines, freed on every way out.
struct st_LoopRecords {
    st_LoopRecord* p = nullptr;
    int n = 0;
    st_LoopRecords() = default;
    st_LoopRecords(const st_LoopRecords&) = delete;
    st_LoopRecords& operator=(const st_LoopRecords&) = delete;
    ~st_LoopRecords()
    {
        // Runs also when only some records were filled. An unfilled record has no polylines and
        // passes through the inner loop without a step.
        for (int i = 0; i < n && p != nullptr; ++i) {
            for (int j = 0; j < p[i].nPolyline && p[i].apzPolyline != nullptr; ++j)
                nwFreNbs(&p[i].apzPolyline[j]);
            void* pv = p[i].apzPolyline;
            ax_free(&pv);
        }
        void* pv = p;
        ax_free(&pv);
    }
};

// Deletes the loop and then those of its edges that no uv-curve uses any more. An edge shared with
// a neighbouring face still has that face's uv-curve and stays.
void st_DeleteLoop(AX_ELEMENT* pzLoop)
{
    ST_STEP("st_DeleteLoop", [&] {
        st_AxArray<AX_ELEMENT*> zEdge;
        // Has to come before the deletion, since the edges can no longer be reached through the
        // loop afterwards.
        if (ax_CollectAllEdgeInLoop(pzLoop, &zEdge.n, &zEdge.p) != 0)
            AX_RAISE("ax_CollectAllEdgeInLoop");
        if (ax_dellop(1, pzLoop) != 0)
            AX_RAISE("ax_dellop");
        for (AX_ELEMENT* pzEdge : zEdge.Vector()) {
            st_AxArray<AX_ELEMENT*> zUvc;
            if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            if (zUvc.n < 1 && ax_deledg(&pzEdge) != 0)
                AX_RAISE("ax_deledg");
        }
    });
}

// Sorts the loops into chains, one for each outermost loop, that list inner loops before the ones
// holding them. If loop 0 holds 1 and 1 holds 2, the result is the single chain 2, 1, 0. Returns 0
// on success, also for an empty input, and a nonzero code otherwise. The callers rely on the last
// entry of a chain being its outermost loop.
int st_NestLoopsInnerToOuter(int n, const st_LoopRecord* azRecord, std::vector<std::vector<int>>* pvvChain)
{
    const char* const acName = "st_NestLoopsInnerToOuter";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&]() -> int {
        if (n <= 0)
            return 0;
        void* pvMatrix = nullptr;
        if (ax_calloc(static_cast<size_t>(n) * static_cast<size_t>(n), sizeof(int32_t), &pvMatrix) != 0 ||
            pvMatrix == nullptr)
            return ax_Fail(acName, 11, "ax_calloc");
        struct Free {
            void* pv;
            ~Free() { ax_free(&pv); }
        } zFree{pvMatrix};
        // Entry (i, j) is 1 when loop j lies inside loop i. The diagonal is not needed for that
        // and serves as a mark instead: 0 for a loop not placed yet, -1 for one already in a
        // chain. It is never initialised here, so the memory has to come zeroed.
        int32_t* M = static_cast<int32_t*>(pvMatrix);
        auto at = [&](int i, int j) -> int32_t& { return M[static_cast<size_t>(i) * static_cast<size_t>(n) + j]; };
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (i == j)
                    continue;
                int iIn = 0;
                const int rc = ax_CheckLoopInclude(azRecord[j].pzLoop, azRecord[i].nPolyline,
                                                   azRecord[i].apzPolyline, &iIn);
                if (rc > 0)
                    return ax_Fail(acName, 12, "ax_CheckLoopInclude");
                // A negative result is taken to mean that both arguments are the same loop. No
                // order can be given then, so the whole nesting fails.
                if (rc < 0)
                    return ax_Fail(acName, 13, "the same loop");
                at(i, j) = iIn == 1 ? 1 : 0;
            }
        }
        // Depth first: the loops inside b, inner ones before those holding them.
        std::vector<int> viStack;
        auto collect = [&](auto&& self, int b, std::vector<int>* pv) -> void {
            for (int k = 0; k < n; ++k) {
                // Takes a loop only if it is not placed yet and lies inside b. With 0 holding 1
                // and 2, and 1 holding 2, loop 2 is reached through 1 first; back in the scan for
                // 0 its diagonal is -1, so it is not listed twice.
                if (at(k, k) >= 0 && at(b, k) > 0) {
                    at(b, k) = 0;
                    // Recursing before the push puts the contents of k ahead of k itself.
                    self(self, k, pv);
                    pv->push_back(k);
                    at(k, k) = -1;
                }
            }
        };
        for (int i = 0; i < n; ++i) {
            if (at(i, i) == -1)
                continue;
            bool bInside = false;
            // A loop still held by another one is passed over here and gets collected when its
            // outermost holder has its turn. If 0 lies inside 1, then i = 0 is skipped and i = 1
            // yields the chain 0, 1.
            for (int j = 0; j < n && !bInside; ++j)
                bInside = j != i && at(j, i) >= 1;
            if (bInside)
                continue;
            std::vector<int> viChain;
            // Marked before collecting, so that the recursion cannot pick the root up again.
            at(i, i) = -1;
            collect(collect, i, &viChain);
            viChain.push_back(i);
            pvvChain->push_back(viChain);
        }
        return 0;
    });
}

// Decides for each old loop that tracing left whole whether it still bounds the face. The
// innermost new loop around it decides: type 1 bounds a hole, so the old loop goes; any other type
// holds face area, so it stays. Example: a closed cut with positive area in a rectangular face
// does not enclose the old rectangle, and no outermost new loop has type 1, so the rectangle is
// deleted. With the cut reversed its type is 1, the rectangle stays and the cut is a hole in it.
// The loop types must be set before this call.
int st_DeleteUnnecessaryOldLoop(AX_ELEMENT* pzFace, int nOld, AX_ELEMENT* const* apzOld,
                                const std::vector<AX_ELEMENT*>* pvNew)
{
    const char* const acName = "st_DeleteUnnecessaryOldLoop";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&]() -> int {
        // Without a new loop nothing is superseded.
        if (pvNew == nullptr || pvNew->empty())
            return 0;
        st_AxArray<AX_ELEMENT*> zLoop;
        if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &zLoop.n, &zLoop.p) != 0)
            return ax_Fail(acName, 10, "ax_GetAllElement");
        if (zLoop.n == 0)
            return 0;
        const int nNew = static_cast<int>(pvNew->size());
        st_LoopRecords zRec;
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nNew), sizeof(st_LoopRecord), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 21, "ax_calloc");
        // Pointer and count are handed over at once, so an early return below frees whatever
        // polylines exist by then.
        zRec.p = static_cast<st_LoopRecord*>(pv);
        zRec.n = nNew;
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(acName, 33, "ax_stfcpu");
        if (ax_cluvfc(pzFace) != 0)
            return ax_Fail(acName, 34, "ax_cluvfc");
        for (int i = 0; i < nNew; ++i) {
            zRec.p[i].pzLoop = (*pvNew)[static_cast<size_t>(i)];
            if (ax_CreatePolylineFromLoop(0, zRec.p[i].pzLoop, &zRec.p[i].nPolyline, &zRec.p[i].apzPolyline) != 0)
                return ax_Fail(acName, 35, "ax_CreatePolylineFromLoop");
        }
        std::vector<std::vector<int>> vvChain;
        if (st_NestLoopsInnerToOuter(nNew, zRec.p, &vvChain) != 0)
            return ax_Fail(acName, 34, "st_NestLoopsInnerToOuter");

        for (int iOld = 0; iOld < nOld; ++iOld) {
            AX_ELEMENT* pzOld = apzOld[iOld];
            st_AxArray<AX_ELEMENT*> zUvc;
            if (ax_GetLoopAllUVc(pzOld, &zUvc.n, &zUvc.p) != 0)
                return ax_Fail(acName, 40, "ax_GetLoopAllUVc");
            // Without uv-curves there is nothing to test for containment, and the loop bounds
            // nothing.
            if (zUvc.n == 0) {
                st_DeleteLoop(pzOld);
                continue;
            }
            int iDecision = 0; // 0 undecided, 1 keep, 2 delete
            for (const std::vector<int>& viChain : vvChain) {
                for (int k : viChain) {
                    const st_LoopRecord& r = zRec.p[k];
                    int iIn = 0;
                    const int rc = ax_CheckLoopInclude(pzOld, r.nPolyline, r.apzPolyline, &iIn);
                    if (rc > 0)
                        return ax_Fail(acName, 41, "ax_CheckLoopInclude");
                    // Leaves with an error. Old loops deleted on earlier turns stay deleted, and
                    // those not looked at yet stay in the face.
                    if (rc < 0)
                        return ax_Fail(acName, 42, "the same loop");
                    // The chain runs from the inside out, so the search goes on to the next larger
                    // loop.
                    if (iIn != 1)
                        continue;
                    int iType = -1;
                    if (ax_GetLoopType(r.pzLoop, &iType) != 0)
                        return ax_Fail(acName, 51, "ax_GetLoopType");
                    iDecision = iType == 1 ? 2 : 1;
                    // The first hit is the innermost holder, so the larger loops of the chain must
                    // not overrule it.
                    break;
                }
                if (iDecision != 0)
                    break;
            }
            // No new loop holds the old one. If an outermost new loop is a hole, the face lies
            // outside that hole and the old loop still bounds it. If none is, the face lies within
            // the new loops and the old one is superseded.
            if (iDecision == 0) {
                bool bInnerChain = false;
                for (const std::vector<int>& viChain : vvChain) {
                    int iType = -1;
                    // The last entry of a chain is its outermost loop, and the loops nested in it
                    // do not matter here.
                    if (ax_GetLoopType(zRec.p[viChain.back()].pzLoop, &iType) != 0)
                        return ax_Fail(acName, 52, "ax_GetLoopType");
                    bInnerChain = bInnerChain || iType == 1;
                }
                iDecision = bInnerChain ? 1 : 2;
            }
            if (iDecision == 2)
                st_DeleteLoop(pzOld);
        }
        return 0;
    });
}

// ---------------------------------------------------------------------------
// Face re-trimming by edge groups

using st_VertexUvcMap = std::map<AX_ELEMENT*, std::vector<AX_ELEMENT*>>;

// Reads the end vertices of a uv-curve in the sense in which its loop runs, which is what tracing
// compares with the directed ends of a group. Callers pass null for the values they do not need.
void st_UvcEnds(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd, int* piDir = nullptr,
                AX_ELEMENT** ppzEdge = nullptr)
{
    if (ax_GetUvcInfoInLoop(pzUvc, piDir, ppzEdge, ppzStart, ppzEnd, nullptr, nullptr) != 0)
        AX_RAISE("ax_GetUvcInfoInLoop");
}

// Lists for each vertex the non-degenerate uv-curves that start and that end there. A vertex has
// several entries where loops touch or pass it more than once, and st_ChooseUvcForEdgeGroup then
// has to pick one. The maps are built once, before the first new loop; they stay usable because
// old loops are deleted only after all groups are traced.
void st_MakeVertexToUvcMapInFace(AX_ELEMENT* pzFace, st_VertexUvcMap* pzStart, st_VertexUvcMap* pzEnd)
{
    ST_STEP("st_MakeVertexToUvcMapInFace", [&] {
        st_AxArray<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        for (AX_ELEMENT* pzLoop : zLoop.Vector()) {
            AX_ELEMENT* pzFirst = nullptr;
            if (ax_GetNonDegenUvcFirstInLoop(pzLoop, &pzFirst) != 0)
                AX_RAISE("ax_GetNonDegenUvcFirstInLoop");
            // Null when the loop has no non-degenerate uv-curve, in which case it adds nothing to
            // the maps.
            AX_ELEMENT* pzUvc = pzFirst;
            while (pzUvc != nullptr) {
                AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
                st_UvcEnds(pzUvc, &pzS, &pzE);
                (*pzStart)[pzS].push_back(pzUvc);
                (*pzEnd)[pzE].push_back(pzUvc);
                AX_ELEMENT* pzNext = nullptr;
                if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0)
                    AX_RAISE("ax_GetNonDegenUvcNextInLoop");
                // The uv-curves of a loop form a ring, so the walk ends on coming back to the
                // first one.
                pzUvc = pzNext == pzFirst ? nullptr : pzNext;
            }
        }
    });
}

// Records the loops and the number of uv-curves in each before anything is traced. The two vectors
// run in parallel, and a count that has changed later shows that a new loop took curves from that
// old one.
void st_GetFaceLoopData(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvLoop, std::vector<int>* pvCount)
{
    ST_STEP("st_GetFaceLoopData", [&] {
        st_AxArray<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        *pvLoop = zLoop.Vector();
        pvCount->clear();
        for (AX_ELEMENT* pzLoop : *pvLoop) {
            st_AxArray<AX_ELEMENT*> zUvc;
            if (ax_GetAllUvcInLoop(pzLoop, &zUvc.n, &zUvc.p) != 0)
                AX_RAISE("ax_GetAllUvcInLoop");
            pvCount->push_back(zUvc.n);
        }
    });
}

// Gives the tangent at one end of the edge's curve, turned so that it points into the edge.
// Connection 1 is the curve's start and 2 its end; any other value raises. The length is that of
// the derivative, so callers normalise it.
void st_GetEdgeTerminalVector(const double adTol[3], AX_ELEMENT* pzEdge, int iConnection, double adVec[3])
{
    ST_STEP("st_GetEdgeTerminalVector", [&] {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double t = 0.0;
        if (iConnection == 1) {
            if (ac_GetNbcStartParam(pzCurve, &t) != 0)
                AX_RAISE("ac_GetNbcStartParam");
        } else if (iConnection == 2) {
            if (ac_GetNbcEndParam(pzCurve, &t) != 0)
                AX_RAISE("ac_GetNbcEndParam");
        } else {
            AX_RAISE("invalid connection flag");
        }
        double adPoint[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 1, t, pzCurve, adPoint, adVec, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        // At the end the derivative points out of the edge. For a line from (0,0,0) to (1,0,0) the
        // start gives (1,0,0) and the end gives (-1,0,0).
        if (iConnection == 2)
            for (int k = 0; k < 3; ++k)
                adVec[k] = -adVec[k];
    });
}

// The vector from the directed start (bAtStart) or end into the edge.
void st_GetEdgeTerminalVector(const double adTol[3], AX_ELEMENT* pzEdge, int iDirection, bool bAtStart,
                              double adVec[3])
{
    // A reversed edge swaps the ends of its curve. Forward start gives 1, forward end 2, reversed
    // start 2 and reversed end 1.
    const int iConnection = (!bAtStart) != (iDirection == -1) ? 2 : 1;
    st_GetEdgeTerminalVector(adTol, pzEdge, iConnection, adVec);
}

// Leaves the vector as it is and returns false when it is shorter than the tolerance. With a
// positive tolerance this also keeps a zero vector from being divided by zero.
bool st_Normalize(double adVec[3], double dTol)
{
    const double d = std::sqrt(adVec[0] * adVec[0] + adVec[1] * adVec[1] + adVec[2] * adVec[2]);
    if (d < dTol)
        return false;
    for (int k = 0; k < 3; ++k)
        adVec[k] /= d;
    return true;
}

// Picks the uv-curve at a vertex that continues the group when several meet there. Both directions
// are taken from the shared vertex outwards, one into the group and one into the candidate's edge.
// Among the candidates on the proper side of the group, seen along the surface normal, the one
// with the smallest angle to it wins. At the group's start the candidates end at the vertex, and
// at its end they start there. The list must not be empty.
AX_ELEMENT* st_ChooseUvcForEdgeGroup(const double adTol[3], AX_ELEMENT* pzTSur, const std::vector<AX_ELEMENT*>& vzUvcs,
                                     const st_EdgeGroup& zGroup, bool bAtStart)
{
    const char* const acName = "st_ChooseUvcForEdgeGroup";
    return ST_STEP(acName, [&]() -> AX_ELEMENT* {
        if (!(vzUvcs.size() > 0))
            throw KxuRuntimeError("zUvcs.size() > 0", ST_FILE, __LINE__);
        // Also the answer when the group has no usable direction or no candidate passes the side
        // test.
        AX_ELEMENT* pzChoice = vzUvcs.front();
        const KtpDirectedEdge zEdge = zGroup.GetDirectedEdge(bAtStart ? 0 : zGroup.CountEdge() - 1);
        double g[3];
        st_GetEdgeTerminalVector(adTol, zEdge.GetEdge(), zEdge.IsReversed() ? -1 : 1, bAtStart, g);
        if (!st_Normalize(g, adTol[1])) {
            ax_Warn(acName, 0, "hxVecNrm");
            return pzChoice;
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetTSurGeometryPtr");
        // Turns the side test round between the two ends, because the group leaves the vertex at
        // its start and arrives at its end. With normal (0,0,1) and a group starting along
        // (1,0,0), a candidate along (0,1,0) has the cross product (0,0,1) and passes, while
        // (0,-1,0) fails. At the group's end it is the other way about.
        const double s = bAtStart ? 1.0 : -1.0;
        // Lower than the dot product of two unit vectors can be, so the first candidate on the
        // proper side is taken whatever its angle.
        double dBest = -2.0;
        for (AX_ELEMENT* pzUvc : vzUvcs) {
            int iDir = 1;
            AX_ELEMENT* pzEdge = nullptr;
            st_UvcEnds(pzUvc, nullptr, nullptr, &iDir, &pzEdge);
            double v[3];
            // The candidate touches the vertex with its opposite end: its own end when the group
            // starts there, its start when the group ends there.
            st_GetEdgeTerminalVector(adTol, pzEdge, iDir, !bAtStart, v);
            if (!st_Normalize(v, adTol[1])) {
                ax_Warn(acName, 0, "hxVecNrm");
                continue;
            }
            double adUv[2] = {0, 0};
            // The normal is taken on the surface at that same end of the uv-curve, since it
            // changes from place to place on a curved surface.
            if (ax_GetUvValue(bAtStart ? 1 : 0, pzUvc, adUv) != 0)
                AX_RAISE("ax_GetUvValue");
            double adP[3], adSu[3], adSv[3], N[3];
            if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adP, adSu, adSv, N) != 0)
                AX_RAISE("gm_GetVectorsOnSrf");
            const double c[3] = {g[1] * v[2] - g[2] * v[1], g[2] * v[0] - g[0] * v[2], g[0] * v[1] - g[1] * v[0]};
            const double dCross = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            // Both vectors have length 1, so dCross is the sine of the angle between them. When
            // they are nearly parallel or opposed, the side cannot be told from the sign of the
            // triple product, and the candidate is let through to the angle comparison.
            const bool bCandidate = dCross < 0.0087265 || s * (N[0] * c[0] + N[1] * c[1] + N[2] * c[2]) > 0.0;
            // The cosine of the angle, so a larger value is a smaller angle: 30 degrees gives 0.87
            // and wins over 90 degrees with 0.
            const double dDot = g[0] * v[0] + g[1] * v[1] + g[2] * v[2];
            if (bCandidate && dDot > dBest) {
                dBest = dDot;
                pzChoice = pzUvc;
            }
        }
        // Still at its starting value, so no candidate was accepted and the first one is returned
        // with a warning.
        if (dBest < -1.0)
            ax_Warn(acName, 0, "failed to found correct uvc.");
        return pzChoice;
    });
}

// Finds the old uv-curve on which the walk goes on after a group. A single candidate at the end
// vertex is taken without looking at the geometry. A vertex that the face does not have raises.
AX_ELEMENT* st_FindNextUvcFromEdgeGroup(const double adTol[3], AX_ELEMENT* pzTSur, const st_EdgeGroup& zGroup,
                                        const st_VertexUvcMap& mapStart)
{
    return ST_STEP("st_FindNextUvcFromEdgeGroup", [&]() -> AX_ELEMENT* {
        const auto it = mapStart.find(zGroup.GetEndVertex());
        if (it == mapStart.end() || it->second.empty())
            AX_RAISE("vertex is not found in face");
        if (it->second.size() == 1)
            return it->second.front();
        return st_ChooseUvcForEdgeGroup(adTol, pzTSur, it->second, zGroup, false);
    });
}

// After a uv-curve: an untraced group starting at its end, else the next
// non-degenerate uv-curve of its loop.
void st_UpdateTracingStatusByUvc(AX_ELEMENT* pzUvc, int nGroup, st_EdgeGroup* azGroup, AX_ELEMENT** ppzNextUvc,
                                 st_EdgeGroup** ppzNextGroup)
{
    ST_STEP("st_UpdateTracingStatusByUvc", [&] {
        *ppzNextUvc = nullptr;
        *ppzNextGroup = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        st_UvcEnds(pzUvc, nullptr, &pzEnd);
        for (int i = 0; i < nGroup; ++i) {
            // The first match in array order is used. The group the walk began with is already
            // marked as traced, so it cannot be picked again.
            if (!azGroup[i].IsTraced() && azGroup[i].GetStartVertex() == pzEnd) {
                *ppzNextGroup = &azGroup[i];
                return;
            }
        }
        // Reached only without a matching group, so at most one of the two results is set. The
        // caller treats both being null as an error.
        if (ax_GetNonDegenUvcNextInLoop(pzUvc, ppzNextUvc) != 0)
            AX_RAISE("ax_GetNonDegenUvcNextInLoop");
    });
}

// Creates a new uv-curve for each edge and appends it in group order, which becomes the running
// order of the loop. A reversed edge gets a uv-curve of direction -1.
void st_AddEdgeGroupToLoop(AX_ELEMENT* pzTSur, const st_EdgeGroup& zGroup, AX_ELEMENT* pzLoop)
{
    ST_STEP("st_AddEdgeGroupToLoop", [&] {
        for (int i = 0; i < zGroup.CountEdge(); ++i) {
            const KtpDirectedEdge z = zGroup.GetDirectedEdge(i);
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_adduv2(pzTSur, z.GetEdge(), nullptr, z.IsReversed() ? -1 : 1, -1, 0, 0, 0, nullptr, nullptr,
                          &pzUvc) != 0 ||
                pzUvc == nullptr)
                AX_RAISE("ax_adduv2");
            if (ax_atlpuv2(pzLoop, pzUvc) != 0)
                AX_RAISE("ax_atlpuv2");
        }
    });
}

// Adds an empty loop to the face under the next free loop id. Its type is set only after its area
// is known.
AX_ELEMENT* st_NewLoop(AX_ELEMENT* pzFace)
{
    int iId = 0;
    if (ax_mxlpid2(&iId) != 0)
        AX_RAISE("ax_mxlpid2");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_addlop2(pzFace, iId + 1, &pzLoop) != 0 || pzLoop == nullptr)
        AX_RAISE("ax_addlop2");
    return pzLoop;
}

// A closed group needs no part of the old boundary, so its loop consists of new uv-curves alone
// and the old loops are left as they are.
AX_ELEMENT* st_MakeNewCurveFromClosedEdgeGroup(AX_ELEMENT* pzFace, const st_EdgeGroup& zGroup)
{
    return ST_STEP("st_MakeNewCurveFromClosedEdgeGroup", [&]() -> AX_ELEMENT* {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        AX_ELEMENT* pzLoop = st_NewLoop(pzFace);
        st_AddEdgeGroupToLoop(pzTSur, zGroup, pzLoop);
        return pzLoop;
    });
}

// What one new loop is made of: edge groups and uv-curves taken over.
class st_LoopEditor {
public:
    // Tracing only collects entries here. The model is first touched in MakeLoop, so a walk that
    // fails midway leaves the uv-curves in their old loops.
    explicit st_LoopEditor(AX_ELEMENT* pzFace) : m_pzFace(pzFace) {}

    // Takes an untraced group and marks it, so that no later walk uses it again. Only the pointer
    // is stored, so the array of groups must not be resized while the editor is in use.
    void AddEdgeGroup(st_EdgeGroup* pzGroup)
    {
        ST_STEP("st_LoopEditor::AddEdgeGroup", [&] {
            if (!(pzGroup != 0))
                throw KxuRuntimeError("pzGroup != 0", ST_FILE, __LINE__);
            if (!(!pzGroup->IsTraced()))
                throw KxuRuntimeError("!pzGroup->IsTraced()", ST_FILE, __LINE__);
            m_vzEntry.push_back(Entry{pzGroup, nullptr});
            pzGroup->SetTraced(true);
        });
    }
    void AddUvc(AX_ELEMENT* pzUvc) { m_vzEntry.push_back(Entry{nullptr, pzUvc}); }
    bool HasUvc(AX_ELEMENT* pzUvc) const
    {
        for (const Entry& z : m_vzEntry)
            if (z.pzUvc == pzUvc)
                return true;
        return false;
    }
    bool Empty() const { return m_vzEntry.empty(); }
    bool LastIsGroup() const { return !m_vzEntry.empty() && m_vzEntry.back().pzGroup != nullptr; }
    // Null both for an empty editor and when the last entry is a group.
    AX_ELEMENT* LastUvc() const { return m_vzEntry.empty() ? nullptr : m_vzEntry.back().pzUvc; }
    // A group removed this way stays marked as traced, which keeps the walk from trying it again.
    // The editor must not be empty.
    void RemoveLast() { m_vzEntry.pop_back(); }

    // Builds the loop in the order of the entries. Groups get new uv-curves, while the old
    // uv-curves are moved out of their former loops. Those loops then hold fewer curves than
    // recorded, by which st_RetrimFaceByEdgeGroup recognises them as used up.
    AX_ELEMENT* MakeLoop()
    {
        return ST_STEP("st_LoopEditor::MakeLoop", [&]() -> AX_ELEMENT* {
            if (!(m_pzFace != 0))
                throw KxuRuntimeError("m_pzFace != 0", ST_FILE, __LINE__);
            AX_ELEMENT* pzTSur = nullptr;
            if (ax_GetFaceTSur(m_pzFace, &pzTSur) != 0 || pzTSur == nullptr)
                AX_RAISE("ax_GetFaceTSur");
            AX_ELEMENT* pzLoop = st_NewLoop(m_pzFace);
            for (const Entry& z : m_vzEntry) {
                if (z.pzGroup != nullptr) {
                    st_AddEdgeGroupToLoop(pzTSur, *z.pzGroup, pzLoop);
                    continue;
                }
                int bEmpty = 0;
                // The uv-curve has to leave its old loop before it can join the new one. Whether
                // that loop is now empty is not needed here, since used-up loops are deleted
                // later.
                if (ax_RemoveFromListUvc(z.pzUvc, &bEmpty) != 0)
                    AX_RAISE("ax_RemoveFromListUvc");
                if (ax_atlpuv2(pzLoop, z.pzUvc) != 0)
                    AX_RAISE("ax_atlpuv2");
            }
            m_vzEntry.clear();
            return pzLoop;
        });
    }

private:
    // Exactly one of the two pointers is set, and the order of the entries is the order of the
    // loop.
    struct Entry {
        st_EdgeGroup* pzGroup;
        AX_ELEMENT* pzUvc;
    };
    AX_ELEMENT* m_pzFace;
    std::vector<Entry> m_vzEntry;
};

// Walks from a group along the old boundary until it is back at the group's start. Take a square
// a, b, c, d with the uv-curves ab, bc, cd, da and a group from b to d. The closing curve is ab,
// which ends at b; from d the walk takes da, then ab, and stops with the loop bd, da, ab. The same
// group reversed gives db, bc, cd, the other half. Other untraced groups met on the way are taken
// in as well. Returns 0, or 99 with a null loop if the walk fails.
int st_TraceUvcAndMakeNewLoop(const double adTol[3], AX_ELEMENT* pzFace, st_EdgeGroup* pzInitialGroup, int nGroup,
                              st_EdgeGroup* azGroup, const st_VertexUvcMap& mapStart, const st_VertexUvcMap& mapEnd,
                              bool bSkipInvalid, AX_ELEMENT** ppzLoop)
{
    const char* const acName = "st_TraceUvcAndMakeNewLoop";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&]() -> int {
        if (!(pzInitialGroup != 0))
            throw KxuRuntimeError("pzInitialGroup != 0", ST_FILE, __LINE__);
        *ppzLoop = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        const auto it = mapEnd.find(pzInitialGroup->GetStartVertex());
        if (it == mapEnd.end() || it->second.empty())
            AX_RAISE("end vertex is not in the face.");
        // The old uv-curve that ends where the group starts. It is fixed before the walk, because
        // reaching it is the only normal way for the loop below to end.
        AX_ELEMENT* pzClosing = it->second.size() == 1
                                    ? it->second.front()
                                    : st_ChooseUvcForEdgeGroup(adTol, pzTSur, it->second, *pzInitialGroup, true);

        st_LoopEditor zEditor(pzFace);
        zEditor.AddEdgeGroup(pzInitialGroup);
        st_EdgeGroup* pzCurrentGroup = pzInitialGroup;
        AX_ELEMENT* pzCurrentUvc = nullptr;
        // The current uv-curve is null while a group has just been taken, which never equals the
        // closing curve, so the loop cannot end on a group.
        while (pzCurrentUvc != pzClosing) {
            if (pzCurrentGroup != nullptr) {
                AX_ELEMENT* pzUvc = st_FindNextUvcFromEdgeGroup(adTol, pzTSur, *pzCurrentGroup, mapStart);
                if (!(pzUvc != 0))
                    throw KxuRuntimeError("pzCurrentUvc != 0", ST_FILE, __LINE__);
                pzCurrentGroup = nullptr;
                // A uv-curve not used yet becomes the current one, and the loop condition checks
                // it at once, as it may already be the closing curve.
                if (!zEditor.HasUvc(pzUvc)) {
                    zEditor.AddUvc(pzUvc);
                    pzCurrentUvc = pzUvc;
                    continue;
                }
                // The group leads back to a uv-curve already in this loop, so the walk would
                // circle without reaching the closing curve. The strict mode drops the group and
                // carries on from the uv-curve before it. For the entries G0, U1, G1, where G1
                // leads back to U1, G1 goes and the walk follows U1 to its next curve, since G1
                // counts as traced.
                if (!bSkipInvalid)
                    AX_RAISE("infinite loop.");
                if (zEditor.LastIsGroup())
                    zEditor.RemoveLast();
                pzCurrentUvc = zEditor.LastUvc();
                ax_Warn(acName, 0, "ignored invalid trimming edge group (connected to traced vertex)");
                if (!(pzCurrentUvc != 0))
                    throw KxuRuntimeError("pzCurrentUvc != 0", ST_FILE, __LINE__);
            }
            AX_ELEMENT* pzNextUvc = nullptr;
            st_EdgeGroup* pzNextGroup = nullptr;
            st_UpdateTracingStatusByUvc(pzCurrentUvc, nGroup, azGroup, &pzNextUvc, &pzNextGroup);
            if (pzNextGroup != nullptr) {
                zEditor.AddEdgeGroup(pzNextGroup);
                pzCurrentGroup = pzNextGroup;
                pzCurrentUvc = nullptr;
            } else if (pzNextUvc != nullptr) {
                // Meeting a used uv-curve along the old loop means the closing curve was missed,
                // and the walk would never end.
                if (zEditor.HasUvc(pzNextUvc))
                    AX_RAISE("infinite loop.");
                zEditor.AddUvc(pzNextUvc);
                pzCurrentUvc = pzNextUvc;
            } else {
                AX_RAISE("neither uvc nor edge group is not found.");
            }
        }
        *ppzLoop = zEditor.MakeLoop();
        return 0;
    });
}

// Puts the edges that the face has now into a temporary body group, so that those which lose their
// last face by trimming can be found afterwards. A failure is logged and gives null, and the
// trimming then goes on without the clean-up.
AX_ELEMENT* st_InitTempEdgeGroup(AX_ELEMENT* pzFace)
{
    return KxuLogReturn("st_InitTempEdgeGroup", static_cast<AX_ELEMENT*>(nullptr), ST_FILE, __LINE__,
                        [&]() -> AX_ELEMENT* {
                            _AX_BODY* pzBody = nullptr;
                            if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
                                AX_RAISE("ax_GetElementBody");
                            int iMaxId = 0;
                            if (ax_MaxAttrIdOwner(pzBody, &iMaxId) != 0)
                                AX_RAISE("ax_MaxAttrIdOwner");
                            // Held by the wrapper until Release, so an error while attaching edges
                            // does not hand out a half-filled group.
                            KelAutoTempElement zGroup;
                            if (ax_CreateBodyGroup2(iMaxId + 1, pzBody, 0, nullptr, nullptr, zGroup.GetAddress()) !=
                                    0 ||
                                zGroup.Get() == nullptr)
                                AX_RAISE("ax_CreateBodyGroup2");
                            st_AxArray<AX_ELEMENT*> zEdge;
                            if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, &zEdge.p) != 0)
                                AX_RAISE("ax_CollectAllEdgeInFace");
                            for (AX_ELEMENT* pzEdge : zEdge.Vector())
                                if (ax_AttachAttribute(pzEdge, zGroup.Get()) > 0)
                                    AX_RAISE("ax_AttachAttribute");
                            return zGroup.Release();
                        });
}

// The edges the face had at the start and that no face uses now.
int st_CleanWfInEdgeGroup(AX_ELEMENT* pzGroup)
{
    return KxuLogReturn("st_CleanWfInEdgeGroup", 99, ST_FILE, __LINE__, [&]() -> int {
        st_AxArray<AX_ELEMENT*> zMember;
        st_AxArray<char> zType;
        if (ax_GetBodyGroupData(pzGroup, nullptr, &zMember.n, &zType.p, &zMember.p) != 0)
            AX_RAISE("ax_GetBodyGroupData");
        // The query returns one count for both arrays.
        zType.n = zMember.n;
        for (int i = 0; i < zMember.n; ++i) {
            // Without a type array the members are all taken to be edges.
            if (zType.p != nullptr && zType.p[i] != AX_TYPE_EDGE)
                continue;
            AX_ELEMENT* pzEdge = zMember.p[i];
            st_AxArray<AX_ELEMENT*> zFace;
            if (ax_GetEdgeAllFace(pzEdge, &zFace.n, &zFace.p) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            if (zFace.n == 0 && ax_dlegal(pzEdge) != 0)
                AX_RAISE("ax_dlegal");
        }
        return 0;
    });
}

// The temporary group goes on every way out, taking the face's former
// edges that were left without face.
struct st_TempGroupScope {
    AX_ELEMENT* pzGroup;
    ~st_TempGroupScope()
    {
        if (pzGroup == nullptr)
            return;
        // Edges have to be cleaned first, as the group is the only record of them. The call turns
        // a failure into a return code, which matters because an exception leaving a destructor
        // would end the program.
        st_CleanWfInEdgeGroup(pzGroup);
        ax_delatr(&pzGroup);
    }
};

// A closed group whose parameter image does not close but runs once round
// a closed direction of the surface (a circle round a cylinder that meets
// the seam at no vertex of its own). Alone it bounds nothing on the face,
// and no loop of the face reaches it, so containment cannot place it.
bool st_IsClosedGroupRoundTheSurface(const double adTol[3], NF_SURFACE* pzSurface, const st_EdgeGroup& zGroup)
{
    // Adds up how far the directed edges run in the two surface parameters and compares that with
    // the parameter range. On a cylinder with u from 0 to 1, a circle round it runs 1 in u and
    // gives true, while a small closed contour on its side comes back to 0 and gives false.
    return ST_STEP("st_IsClosedGroupRoundTheSurface", [&]() -> bool {
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
            AX_RAISE("gm_CheckNbfOpnCls");
        const bool abClosed[2] = {iU == 1 || iU == 2, iV == 1 || iV == 2};
        // On a surface closed in neither direction no curve can run round, and the uv-curves need
        // not be calculated.
        if (!abClosed[0] && !abClosed[1])
            return false;
        double adRun[2] = {0, 0};
        for (int i = 0; i < zGroup.CountEdge(); ++i) {
            const KtpDirectedEdge z = zGroup.GetDirectedEdge(i);
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(z.GetEdge(), &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            NW_CURVE* pzUv = nullptr;
            if (ax_CalculateUvcForNbc(adTol, pzCurve, pzSurface, &pzUv) != 0 || pzUv == nullptr)
                AX_RAISE("ax_CalculateUvcForNbc");
            double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
            const int rc = gm_GetNbcTerminals(adTol, pzUv, 0, adStart, adEnd, nullptr, nullptr);
            // Freed before the result is looked at, so that raising does not leak the curve.
            nwFreNbs(&pzUv);
            if (rc != 0)
                AX_RAISE("gm_GetNbcTerminals");
            // A reversed edge is run through from its end to its start, so its step counts with
            // the opposite sign.
            const double s = z.IsReversed() ? -1.0 : 1.0;
            for (int k = 0; k < 2; ++k)
                adRun[k] += s * (adEnd[k] - adStart[k]);
        }
        for (int k = 0; k < 2; ++k) {
            if (!abClosed[k])
                continue;
            double d0 = 0.0, d1 = 0.0;
            if (ac_GetNbfStartParam(pzSurface, k, &d0) != 0 || ac_GetNbfEndParam(pzSurface, k, &d1) != 0)
                AX_RAISE("ac_GetNbfStartParam");
            // The sum for a closed group is close to either zero or a full period, so half the
            // range separates the two cases despite tolerances.
            if (std::fabs(adRun[k]) > 0.5 * std::fabs(d1 - d0))
                return true;
        }
        return false;
    });
}

// Replaces the boundary of the face by one that follows the groups. The order of the steps
// matters: record edges, loops and uv-curves, make the new loops, delete the old loops that gave
// up curves, set the types from the signed areas, and only then weigh the remaining old loops
// against the new ones. Groups that earlier walks have used are passed over.
void st_RetrimFaceByEdgeGroup(const double adTol[3], AX_ELEMENT* pzFace, int nGroup, st_EdgeGroup* azGroup,
                              bool bSkipInvalid)
{
    const char* const acName = "st_RetrimFaceByEdgeGroup";
    ST_STEP(acName, [&] {
        // A mesh made for the old loops would be measured again as the
        // face's area and volume.
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        // Refused before anything changes: the face would lose its boundary
        // to a loop that encloses nothing.
        for (int i = 0; i < nGroup; ++i) {
            const st_EdgeGroup& g = azGroup[i];
            if (!g.IsTraced() && g.IsClosed() && g.CountEdge() >= 1 &&
                !ax_IsVertexConnectingOppositeSideOfSeam(pzSurface, g.GetDirectedEdge(g.CountEdge() - 1),
                                                         g.GetDirectedEdge(0), true) &&
                st_IsClosedGroupRoundTheSurface(adTol, pzSurface, g))
                AX_RAISE("closed edge group runs round the surface without reaching the seam");
        }
        if (ax_RemoveFaceMesh(pzFace) != 0)
            AX_RAISE("ax_RemoveFaceMesh");
        // Has to come before the first loop is changed, while the face still has all its former
        // edges. The scope cleans up on an exception too.
        st_TempGroupScope zTemp{st_InitTempEdgeGroup(pzFace)};
        std::vector<AX_ELEMENT*> vpzOld;
        std::vector<int> vnOld;
        st_GetFaceLoopData(pzFace, &vpzOld, &vnOld);
        st_VertexUvcMap mapStart, mapEnd;
        st_MakeVertexToUvcMapInFace(pzFace, &mapStart, &mapEnd);

        std::vector<AX_ELEMENT*> vpzNew;
        for (int i = 0; i < nGroup; ++i) {
            st_EdgeGroup& g = azGroup[i];
            // Already part of the loop of an earlier group.
            if (g.IsTraced())
                continue;
            AX_ELEMENT* pzNewLoop = nullptr;
            // A group closed within one side of the seam is a loop by itself. If its ends meet
            // only across the seam, it is traced like an open group, so that uv-curves of the old
            // boundary connect the two sides.
            if (g.IsClosed() && g.CountEdge() >= 1 &&
                !ax_IsVertexConnectingOppositeSideOfSeam(pzSurface, g.GetDirectedEdge(g.CountEdge() - 1),
                                                         g.GetDirectedEdge(0), true)) {
                pzNewLoop = st_MakeNewCurveFromClosedEdgeGroup(pzFace, g);
            } else if (st_TraceUvcAndMakeNewLoop(adTol, pzFace, &g, nGroup, azGroup, mapStart, mapEnd, bSkipInvalid,
                                                 &pzNewLoop) != 0) {
                AX_RAISE("st_TraceUvcAndMakeNewLoop");
            }
            if (!(pzNewLoop != 0))
                throw KxuRuntimeError("pzNewLoop != 0", ST_FILE, __LINE__);
            vpzNew.push_back(pzNewLoop);
        }

        std::vector<AX_ELEMENT*> vpzKept;
        for (size_t k = 0; k < vpzOld.size(); ++k) {
            st_AxArray<AX_ELEMENT*> zUvc;
            if (ax_GetAllUvcInLoop(vpzOld[k], &zUvc.n, &zUvc.p) != 0)
                AX_RAISE("ax_GetAllUvcInLoop");
            // A different count means that a new loop took some of the curves, so what is left
            // belongs to the side cut off. In the square traced from b to d, the old loop had 4
            // curves and keeps bc and cd, so it goes with them. A loop with its full count was not
            // touched and is judged below.
            if (zUvc.n != vnOld[k])
                st_DeleteLoop(vpzOld[k]);
            else
                vpzKept.push_back(vpzOld[k]);
        }

        int bSet = 0;
        // The areas below are measured on the uv-curves, which therefore have to be in place for
        // the new loops too.
        if (ax_CheckPreciseUVCurveIsSet(pzFace, &bSet) != 0)
            AX_RAISE("ax_CheckPreciseUVCurveIsSet");
        if (!bSet && ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");

        for (AX_ELEMENT* pzLoop : vpzNew) {
            double dArea = 0.0;
            if (ax_cllpar(4, pzLoop, &dArea) != 0)
                AX_RAISE("ax_cllpar");
            int iType = 0;
            // The sign of the area gives the sense of the loop. With a tolerance of 0.001, an area
            // of 5 or of -0.0005 gives type 0, while -5 gives type 1 unless the loop counts as
            // removable.
            if (dArea < -adTol[1]) {
                int bRemovable = 0;
                const int rc = ax_LoopIsRemovable(adTol[2], pzLoop, &bRemovable);
                if (rc != 0) {
                    ax_Warn(acName, rc, "ax_LoopIsRemovable");
                    // The loop stays in the face, but its type is not set here.
                    continue;
                }
                iType = bRemovable == 0 ? 1 : 0;
            }
            if (ax_SetLoopType(pzLoop, iType) != 0)
                AX_RAISE("ax_SetLoopType");
        }

        // Reads the types set above. A failure is only a warning, as the new loops are already in
        // place.
        if (st_DeleteUnnecessaryOldLoop(pzFace, static_cast<int>(vpzKept.size()), vpzKept.data(), &vpzNew) != 0)
            ax_Warn(acName, 0, "st_DeleteUnnecessaryOldLoop");
    });
}

// ---------------------------------------------------------------------------
// Re-trimming and separation by edge data

int st_TFaceDirection(AX_ELEMENT* pzTFace)
{
    int iDir = 1;
    if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
        AX_RAISE("ax_GetTFaceDirection");
    return iDir;
}

// Looks for the face edge that is the given edge or coincides with it, and gives its index or -1.
// The first match wins. Since a match is reconciled and not cut in, the new boundary does not run
// twice along the same curve.
void st_FindIdenticalEdge(const double adTol[3], double dTol0, AX_ELEMENT* pzEdge,
                          const std::vector<AX_ELEMENT*>& vpzFaceEdge, int* piIdx)
{
    ST_STEP("st_FindIdenticalEdge", [&] {
        if (!(piIdx != 0))
            throw KxuRuntimeError("piIdx != 0", ST_FILE, __LINE__);
        *piIdx = -1;
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzS, &pzE) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        for (size_t i = 0; i < vpzFaceEdge.size(); ++i) {
            AX_ELEMENT* pzFaceEdge = vpzFaceEdge[i];
            if (pzFaceEdge == pzEdge) {
                *piIdx = static_cast<int>(i);
                return;
            }
            AX_ELEMENT *pzFs = nullptr, *pzFe = nullptr;
            if (ax_GetEdgeVertices(pzFaceEdge, &pzFs, &pzFe) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // Comparing the end vertices in both orders accepts an edge running the other way, and
            // spares the geometric comparison for edges that cannot match.
            if (!((pzFs == pzS && pzFe == pzE) || (pzFs == pzE && pzFe == pzS)))
                continue;
            NW_CURVE *pzA = nullptr, *pzB = nullptr;
            if (ax_GetEdgeGeometryPtr(pzFaceEdge, &pzA) != 0 || ax_GetEdgeGeometryPtr(pzEdge, &pzB) != 0)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            int bDup = 0;
            const int rc = gm_CheckDuplicateNbs2(adTol, dTol0, pzA, pzB, &bDup);
            if (rc != 0) {
                ax_Warn("st_FindIdenticalEdge", rc, "gm_CheckDuplicateNbs2");
                // An edge that could not be compared counts as different, and the search goes on.
                continue;
            }
            if (bDup) {
                *piIdx = static_cast<int>(i);
                return;
            }
        }
    });
}

// Merges the face edge into the given edge; true when the given direction
// keeps the face on the same side.
bool st_MergeIdenticalEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzEdgeInFace, int iDirection)
{
    return ST_STEP("st_MergeIdenticalEdge", [&]() -> bool {
        AX_ELEMENT* pzFaceEdge = *ppzEdgeInFace;
        int s = 1;
        // For one and the same edge s stays 1, since it runs the same way as itself.
        if (pzEdge != pzFaceEdge && ax_Check2EdgeDirection4Merge(pzEdge, pzFaceEdge, &s, nullptr, nullptr, nullptr,
                                                                 nullptr) != 0)
            AX_RAISE("ax_Check2EdgeDirection4Merge");
        AX_ELEMENT* pzUvc = nullptr;
        // The direction of the face's uv-curve is read before the merge changes the edge it
        // belongs to.
        if (ax_GetEdgeUvcCorresponding2Face(pzFaceEdge, pzFace, &pzUvc) != 0 || pzUvc == nullptr)
            AX_RAISE("pzEdgeInFace is not in pzFace");
        int u = 1;
        if (ax_GetUvcDirectionFlag(pzUvc, &u) != 0)
            AX_RAISE("ax_GetUvcDirectionFlag");
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
            AX_RAISE("ax_GetFaceFirstTFace");
        const int t = pzTFace != nullptr ? st_TFaceDirection(pzTFace) : 0;
        if (pzEdge != pzFaceEdge) {
            // The list entry is switched to the given edge afterwards, so later searches compare
            // with that edge.
            const int rc = ax_mrgedg(pzEdge, &pzFaceEdge);
            if (rc != 0)
                ax_Warn("st_MergeIdenticalEdge", rc, "ax_mrgedg");
            *ppzEdgeInFace = pzEdge;
        }
        // Each opposite sense flips the answer. With s, u, iDirection and t all 1 the result is
        // true; turning one of them to -1 gives false, and turning two gives true again. A face
        // without a TFace has t = 0, which counts as not reversed.
        return ((s != 1) != (u == iDirection)) != (t == -1);
    });
}

// Separates the face from its neighbours along a cut edge that coincides with one of its own
// edges. The uv-curves on the face edge are shared out between the two edges: either the face's
// own one moves to the given edge or all the others do, depending on the side the direction asks
// for.
void st_UnstitchIdenticalEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzFaceEdge, const KtpDirectedEdge& zEntry)
{
    ST_STEP("st_UnstitchIdenticalEdge", [&] {
        AX_ELEMENT* pzEdge = zEntry.GetEdge();
        // Moving uv-curves from an edge onto itself changes nothing.
        if (pzEdge == pzFaceEdge)
            return;
        st_AxArray<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzFaceEdge, &zUvc.n, &zUvc.p) != 0)
            AX_RAISE("ax_GetEdgeAllUvc");
        AX_ELEMENT *pzStartFace = nullptr, *pzStartEdge = nullptr;
        if (ax_GetEdgeStartVertex(pzFaceEdge, &pzStartFace) != 0 || ax_GetEdgeStartVertex(pzEdge, &pzStartEdge) != 0)
            AX_RAISE("ax_GetEdgeStartVertex");
        AX_ELEMENT* pzOwn = nullptr;
        if (ax_GetEdgeUvcCorresponding2Face(pzFaceEdge, pzFace, &pzOwn) != 0)
            AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
        if (pzOwn == nullptr)
            return;
        int u = 1;
        if (ax_GetUvcDirectionFlag(pzOwn, &u) != 0)
            AX_RAISE("ax_GetUvcDirectionFlag");
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
            AX_RAISE("ax_GetFaceFirstTFace");
        const int t = pzTFace != nullptr ? st_TFaceDirection(pzTFace) : 0;
        const int d = zEntry.IsReversed() ? -1 : 1;
        // True when the two edges run opposite ways, judged by their start vertices. It plays the
        // part that s != 1 has in st_MergeIdenticalEdge.
        const bool D = pzStartFace != pzStartEdge;
        // True moves the face's own uv-curve, false moves all the others. With u, d and t equal to
        // 1 and edges running alike, the own one moves; with d = -1 it stays and the rest move.
        const bool X = ((u == d) != D) != (t == -1);
        for (AX_ELEMENT* pzUvc : zUvc.Vector()) {
            if ((pzUvc == pzOwn) != X)
                continue;
            int bEmpty = 0;
            if (ax_RemoveFromList(pzUvc, AX_LIST_EDGE_UVC, &bEmpty) != 0)
                AX_RAISE("ax_RemoveFromList");
            if (ax_PushBack(pzUvc, pzEdge, AX_LIST_EDGE_UVC) != 0)
                AX_RAISE("ax_PushBack");
            // An edge running the same way leaves the direction and the 2D curve of the uv-curve
            // valid.
            if (!D)
                continue;
            int iFlag = 1;
            if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            if (ax_SetUvcDirectionFlag(pzUvc, iFlag == 1 ? -1 : 1) != 0)
                AX_RAISE("ax_SetUvcDirectionFlag");
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
                pz2D = nullptr;
            if (pz2D != nullptr) {
                // The flag was turned to keep the sense in the loop, so the 2D curve has to be
                // reversed to run with the new edge again. Where there is none to reverse, the 2D
                // geometry is removed instead.
                NW_CURVE* pzRev = nullptr;
                if (nwRevNbs(pz2D, &pzRev) != 0 || pzRev == nullptr)
                    AX_RAISE("nwRevNbs");
                const int rc = ax_AttachUvcGeometry(pzUvc, pzRev, iStatus);
                // The reversed curve belongs to this block and is freed before the result is
                // checked, so that raising does not leak it.
                nwFreNbs(&pzRev);
                if (rc != 0)
                    AX_RAISE("ax_AttachUvcGeometry");
            } else if (ax_RemoveUvc2DGeometry(pzUvc) != 0) {
                AX_RAISE("ax_RemoveUvc2DGeometry");
            }
        }
    });
}

// Gathers the shells that the cut touches, without repeats and in the order found. For an edge
// that is in no shell it takes the faces on that edge that have no TFace, so the caller can add
// them to the common shell.
void st_CollectShell(const std::vector<KtpDirectedEdge>& vzEdge, std::vector<AX_ELEMENT*>* pvShell,
                     std::vector<AX_ELEMENT*>* pvFreeFace)
{
    ST_STEP("st_CollectShell", [&] {
        auto add = [](std::vector<AX_ELEMENT*>* pv, AX_ELEMENT* pz) {
            if (std::find(pv->begin(), pv->end(), pz) == pv->end())
                pv->push_back(pz);
        };
        for (const KtpDirectedEdge& z : vzEdge) {
            st_AxArray<AX_ELEMENT*> zShell;
            if (ax_GetEdgeAllShell(z.GetEdge(), &zShell.n, &zShell.p) != 0)
                AX_RAISE("ax_GetEdgeAllShell");
            for (AX_ELEMENT* pz : zShell.Vector())
                if (pz != nullptr)
                    add(pvShell, pz);
            if (zShell.n > 0)
                continue;
            st_AxArray<AX_ELEMENT*> zFace;
            if (ax_GetEdgeAllFace(z.GetEdge(), &zFace.n, &zFace.p) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            for (AX_ELEMENT* pzFace : zFace.Vector()) {
                AX_ELEMENT* pzTFace = nullptr;
                if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
                    AX_RAISE("ax_GetFaceFirstTFace");
                if (pzTFace == nullptr)
                    add(pvFreeFace, pzFace);
            }
        }
    });
}

// Merges all the listed shells into the given one, or into the first of the list when none is
// given. Null comes back only when there is no shell at all.
AX_ELEMENT* st_MergeShells(AX_ELEMENT* pzShell, const std::vector<AX_ELEMENT*>& vpzShell)
{
    return ST_STEP("st_MergeShells", [&]() -> AX_ELEMENT* {
        AX_ELEMENT* pzResult = pzShell != nullptr ? pzShell : (vpzShell.empty() ? nullptr : vpzShell.front());
        for (AX_ELEMENT* pz : vpzShell) {
            if (pz == pzResult)
                continue;
            // ax_MergeShell takes the address of the pointer, so it gets a local and the list is
            // left unchanged.
            AX_ELEMENT* pzOther = pz;
            if (ax_MergeShell(1, pzResult, &pzOther) != 0)
                AX_RAISE("ax_MergeShell");
        }
        return pzResult;
    });
}

bool st_HasTFace(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        AX_RAISE("ax_GetFaceFirstTFace");
    return pzTFace != nullptr;
}

// The common core of both entry points. With bRetrim the face itself is trimmed and the two
// results are not written. Otherwise two copies are trimmed, one with the groups as given and one
// with them reversed, and returned as the two sides. Having nothing to cut counts as success. A
// nonzero return means failure.
int st_SeparateFaceByEdgeData(AX_ELEMENT** ppzFace, const std::vector<KtpDirectedEdge>* pvzEdge, bool bRetrim,
                              bool bDelete, bool bShareSurface, bool bStrict, AX_ELEMENT** ppzResult1,
                              AX_ELEMENT** ppzResult2)
{
    const char* const acName = "st_SeparateFaceByEdgeData";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&]() -> int {
        ST_ASSERT(ppzFace != 0 && *ppzFace != 0);
        ST_ASSERT(pvzEdge != 0);
        AX_ELEMENT* pzFace = *ppzFace;
        std::vector<KtpDirectedEdge> vzKept;
        for (const KtpDirectedEdge& z : *pvzEdge)
            if (!st_IsInvalidOpenEdge(z.GetEdge()))
                vzKept.push_back(z);
        // No usable edge leaves the face and the results as they were.
        if (vzKept.empty())
            return 0;

        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
            AX_RAISE("ax_GetFaceFirstTFace");
        // A face without a TFace counts as forward. The value also serves as the direction of the
        // TFaces added at the end.
        int iTFaceDir = 1;
        AX_ELEMENT* pzShell = nullptr;
        if (pzTFace != nullptr) {
            iTFaceDir = st_TFaceDirection(pzTFace);
            if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
                AX_RAISE("ax_GetTFaceShell");
        }
        std::vector<AX_ELEMENT*> vpzShell, vpzFreeFace;
        // Has to run before the edges are reconciled, because merging and moving uv-curves changes
        // which faces and shells an edge leads to.
        st_CollectShell(vzKept, &vpzShell, &vpzFreeFace);

        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        st_AxArray<AX_ELEMENT*> zFaceEdge;
        if (ax_CollectAllEdgeInFace(pzFace, &zFaceEdge.n, &zFaceEdge.p) != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        std::vector<AX_ELEMENT*> vpzFaceEdge = zFaceEdge.Vector();

        // Repeats are dropped by edge id and direction.
        std::set<std::pair<int32_t, bool>> setNew;
        std::vector<KtpDirectedEdge> vzNew;
        bool bSameSide = false;
        for (const KtpDirectedEdge& z : vzKept) {
            int iIdx = -1;
            st_FindIdenticalEdge(adTol, dTol0, z.GetEdge(), vpzFaceEdge, &iIdx);
            if (iIdx < 0) {
                int32_t iId = 0;
                if (ax_getidx(z.GetEdge(), &iId) != 0)
                    AX_RAISE("ax_getidx");
                // Edge 7 given twice forward is cut once, while 7 forward and 7 reversed both
                // stay, since they ask for different sides.
                if (setNew.insert(std::make_pair(iId, z.IsReversed())).second)
                    vzNew.push_back(z);
            } else if (bRetrim) {
                st_UnstitchIdenticalEdge(pzFace, vpzFaceEdge[static_cast<size_t>(iIdx)], z);
            } else if (st_MergeIdenticalEdge(pzFace, z.GetEdge(), &vpzFaceEdge[static_cast<size_t>(iIdx)],
                                             z.IsReversed() ? -1 : 1)) {
                // One coinciding edge that keeps the side is enough to put the whole face on the
                // first side, if no new edge remains.
                bSameSide = true;
            }
        }
        // Moving uv-curves to the given edges can leave face edges that no face uses, and they
        // would remain as loose wires.
        if (bRetrim) {
            for (AX_ELEMENT* pzEdge : vpzFaceEdge) {
                st_AxArray<AX_ELEMENT*> zFace;
                if (ax_GetEdgeAllFace(pzEdge, &zFace.n, &zFace.p) != 0)
                    AX_RAISE("ax_GetEdgeAllFace");
                if (zFace.n == 0 && ax_dlegal(pzEdge) != 0)
                    AX_RAISE("ax_dlegal");
            }
        }
        // All the edges lie on the present boundary, so nothing divides the face. When separating,
        // the face itself is handed over as one of the sides, and the caller's pointer is cleared
        // even if bDelete is false.
        if (vzNew.empty()) {
            if (bRetrim)
                return 0;
            if (ppzResult1 != nullptr)
                *ppzResult1 = bSameSide ? pzFace : nullptr;
            if (ppzResult2 != nullptr)
                *ppzResult2 = bSameSide ? nullptr : pzFace;
            *ppzFace = nullptr;
            return 0;
        }

        std::vector<st_EdgeGroup> vzGroup;
        st_ClassifyEdgesIntoEdgeGroups(pzFace, &vzNew, iTFaceDir == -1, bStrict, &vzGroup);
        const int nGroup = static_cast<int>(vzGroup.size());
        // The pointer goes into the vector, which must not grow from here on.
        st_EdgeGroup* azGroup = vzGroup.empty() ? nullptr : vzGroup.data();
        AX_ELEMENT* apzResult[2] = {nullptr, nullptr};
        if (bRetrim) {
            st_RetrimFaceByEdgeGroup(adTol, pzFace, nGroup, azGroup, bStrict);
            apzResult[0] = pzFace;
        } else {
            AX_ELEMENT* pzTSur = nullptr;
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
                AX_RAISE("ax_GetFaceTSur");
            int32_t iFaceId = 0;
            if (ax_getidx(pzFace, &iFaceId) != 0)
                AX_RAISE("ax_getidx");
            KelAutoTempElement azCopy[2];
            for (int k = 0; k < 2; ++k) {
                KelAutoMappingArrayPtr zMap;
                if (zMap.Init() != 0)
                    AX_RAISE("ax_InitMappingArray");
                // Mapping the surface to itself makes the copy refer to it instead of copying it.
                if (bShareSurface)
                    zMap.Get()->Insert(AX_MAPPING_ARRAY::TSUR, pzTSur, pzTSur);
                if (ax_CopyFace(pzFace, 0, nullptr, 1, zMap.Get(), azCopy[k].GetAddress()) != 0 ||
                    azCopy[k].Get() == nullptr)
                    AX_RAISE("ax_CopyFace");
                if (ax_CopyNonAssemblyAttribute(pzFace, azCopy[k].Get()) != 0)
                    AX_RAISE("ax_CopyNonAssemblyAttribute");
                if (k == 1) {
                    // The first copy has used up the groups, so the marks are cleared or nothing
                    // would be cut. Reversing them makes the walk follow the other part of the
                    // boundary: in the square, b to d gave the half with a, and d to b gives the
                    // half with c.
                    for (st_EdgeGroup& g : vzGroup) {
                        g.Reverse();
                        g.SetTraced(false);
                    }
                }
                st_RetrimFaceByEdgeGroup(adTol, azCopy[k].Get(), nGroup, azGroup, bStrict);
            }
            // Released only after both sides are trimmed. Until then the wrappers hold the copies,
            // and the original face is still there if a step raises.
            apzResult[0] = azCopy[0].Release();
            apzResult[1] = azCopy[1].Release();
            if (bDelete) {
                if (ax_delfac(0, pzFace) != 0)
                    AX_RAISE("ax_delfac");
                *ppzFace = nullptr;
            }
        }

        // The cut edges may join the face with other shells, so these become one before faces are
        // added to it. Without any shell the faces stay free.
        AX_ELEMENT* pzMerged = st_MergeShells(pzShell, vpzShell);
        if (pzMerged != nullptr) {
            std::vector<AX_ELEMENT*> vpzAdd;
            for (AX_ELEMENT* pz : apzResult)
                if (pz != nullptr && !st_HasTFace(pz))
                    vpzAdd.push_back(pz);
            // Faces on the cut edges that were free so far join the same shell. The check against
            // the list keeps a result from being added twice.
            for (AX_ELEMENT* pz : vpzFreeFace)
                if (std::find(vpzAdd.begin(), vpzAdd.end(), pz) == vpzAdd.end() && !st_HasTFace(pz))
                    vpzAdd.push_back(pz);
            for (AX_ELEMENT* pz : vpzAdd) {
                AX_ELEMENT* pzNewTFace = nullptr;
                const int rc = ax_addtfc(pz, pzMerged, iTFaceDir, &pzNewTFace);
                if (rc != 0)
                    ax_Warn(acName, rc, "ax_addtfc");
            }
        }
        if (!bRetrim) {
            if (ppzResult1 != nullptr)
                *ppzResult1 = apzResult[0];
            if (ppzResult2 != nullptr)
                *ppzResult2 = apzResult[1];
        }
        return 0;
    });
}

// The side divided into its connected faces; the list gets them.
void st_DivideSide(AX_ELEMENT* pzSide, std::vector<AX_ELEMENT*>* pvSide)
{
    const char* const acName = "ax_SeparateFaceByEdgeData";
    st_AxArray<AX_ELEMENT*> zFace;
    // A side can consist of separate pieces that the trimming left in one face. They are returned
    // as faces of their own.
    const int rc = ax_DivideFaceByLoops(pzSide, &zFace.n, &zFace.p);
    if (rc != 0) {
        ax_Warn(acName, rc, "ax_DivideFaceByLoops");
        // The undivided side is still a valid result, so it is returned alone.
        if (pvSide != nullptr)
            *pvSide = {pzSide};
        return;
    }
    const std::vector<AX_ELEMENT*> v = zFace.Vector();
    // When the pieces are all new faces, the side they came from is removed, or it would lie on
    // top of them. If it is itself among the pieces, it stays.
    if (!v.empty() && std::find(v.begin(), v.end(), pzSide) == v.end()) {
        const int rcDel = ax_delfac(1, pzSide);
        if (rcDel != 0)
            ax_Warn(acName, rcDel, "ax_delfac");
    }
    if (pvSide != nullptr) {
        pvSide->clear();
        // The pieces keep their order, and repeats are left out.
        for (AX_ELEMENT* pz : v)
            if (std::find(pvSide->begin(), pvSide->end(), pz) == pvSide->end())
                pvSide->push_back(pz);
    }
}

} // namespace

// Trims the face in place and returns 0, or 99 when an error is caught. The strict mode is off, so
// an open group that does not reach the boundary makes the call fail instead of being left out.
int ax_RetrimFaceByEdgeData(AX_ELEMENT* pzFace, const std::vector<vuq::KtpDirectedEdge>& vzEdgeData)
{
    return KXU_GUARD_RC("ax_RetrimFaceByEdgeData", 99, [&]() -> int {
        if (!(pzFace != 0))
            throw KxuRuntimeError("pzFace != 0", ST_FILE, __LINE__);
        // A local pointer, because the shared routine takes the address of the face pointer.
        AX_ELEMENT* pzWork = pzFace;
        if (st_SeparateFaceByEdgeData(&pzWork, &vzEdgeData, true, true, false, false, nullptr, nullptr) != 0)
            AX_RAISE("st_SeparateFaceByEdgeData");
        int nOuter = 0;
        st_AxArray<AX_ELEMENT*> zOuter, zInner;
        if (ax_ClassifyLoopsInFace(pzFace, &nOuter, &zInner.n, &zOuter.p, &zInner.p) != 0)
            AX_RAISE("ax_ClassifyLoopsInFace");
        // The two arrays have separate counts, and the outer one comes through nOuter.
        zOuter.n = nOuter;
        // A single outer loop is moved to the front of the face's loop list. With none or several
        // the order is left as it is.
        if (nOuter == 1 && ax_SetFirstElement(pzFace, AX_LIST_FACE_LOOP, zOuter.p[0]) != 0)
            AX_RAISE("ax_SetFirstElement");
        return 0;
    });
}

// Separates the face and divides each side into its connected faces. A side that does not arise
// leaves its list untouched, for instance when all the edges lie on the boundary or none is
// usable. Either list may be null. With bDelete the original face is removed and the caller's
// pointer cleared after a successful cut.
int ax_SeparateFaceByEdgeData(AX_ELEMENT** ppzFace, const std::vector<vuq::KtpDirectedEdge>& vzEdgeData,
                              bool bDelete, bool bShareSurface, bool bStrict, std::vector<AX_ELEMENT*>* pvzSide1,
                              std::vector<AX_ELEMENT*>* pvzSide2)
{
    return KXU_GUARD_RC("ax_SeparateFaceByEdgeData", 99, [&]() -> int {
        if (!(ppzFace != 0 && *ppzFace != 0))
            throw KxuRuntimeError("ppzFace != 0 && *ppzFace != 0", ST_FILE, __LINE__);
        AX_ELEMENT* pzSide1 = nullptr;
        AX_ELEMENT* pzSide2 = nullptr;
        if (st_SeparateFaceByEdgeData(ppzFace, &vzEdgeData, false, bDelete, bShareSurface, bStrict, &pzSide1,
                                      &pzSide2) != 0)
            AX_RAISE("st_SeparateFaceByEdgeData");
        if (pzSide1 != nullptr)
            st_DivideSide(pzSide1, pvzSide1);
        if (pzSide2 != nullptr)
            st_DivideSide(pzSide2, pvzSide2);
        return 0;
    });
}
