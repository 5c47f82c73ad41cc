/*
 * Repairs the edge and vertex network of a face and then splits the face where its loops are still
 * illegal. The wire frame step drops short edges, merges coincident vertices, breaks edges at
 * vertices and merges identical edges; geometry is adjusted and closed edges are broken only if
 * the edge, vertex or UV curve counts have changed. Those steps may delete elements, so the face
 * is known by its id and looked up again between them, and edge and vertex arrays are collected
 * afresh. A face that is gone is reported as a null pointer with return code 0, so callers must
 * test both.
 */
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_AdjustGeometryAroundEdges.h"
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalEdges.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_topology/seam_pole/ax_CleanTouchingLoop.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "nurbs/zb/er_stack.h"

#include <cinttypes>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// Shared with the two collecting helpers below, so their failures are reported under the public
// function's name and with its step codes.
const char* const CLEAN_NAME = "ax_CleanWireFrame2";

// An array handed out by a callee, freed on every way out.
struct StElementArray {
    // Both members are passed by address to collecting calls, which overwrite them; a holder that
    // is used again must be Reset first or its old array is lost. Copying is deleted because two
    // holders would free the same array.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    StElementArray() = default;
    StElementArray(const StElementArray&) = delete;
    StElementArray& operator=(const StElementArray&) = delete;
    ~StElementArray() { Reset(); }
    // Frees the array of pointers only; the elements belong to the model. Clearing both members
    // lets the holder be filled again.
    void Reset()
    {
        void* pv = apz;
        ax_free(&pv);
        apz = nullptr;
        n = 0;
    }
};

// The ids of the edges whose curves are closed or periodic.
int st_StoreIdOfClosedEdges(const double adTol[3], double dTol, int nEdge, AX_ELEMENT* const* apzEdge,
                            std::set<int32_t>* pzId)
{
    static const char* const acName = "st_StoreIdOfClosedEdges";
    if (pzId == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
        int iFlag = 0;
        if (gm_CheckNbcOpnCls(adTol, dTol, pzCurve, &iFlag) != 0)
            return ax_Fail(acName, 13, "gm_CheckNbcOpnCls");
        // Ids are stored rather than pointers, because the set is read again only after the
        // merging, when an edge seen here may have been deleted.
        if (iFlag == 1 || iFlag == 2) {
            int32_t iId = 0;
            if (ax_getidx(apzEdge[i], &iId) != 0)
                return ax_Fail(acName, 14, "ax_getidx");
            pzId->insert(iId);
        }
    }
    return 0;
}

// Callback for the loop walk: lData is the address of an int passed as an integer. The count is
// added to it, so whoever starts the walk must set it to zero.
int st_CountUVcNum(AX_ELEMENT* pzLoop, int64_t lData)
{
    int n = 0;
    // The null array means that only the number is taken, and nothing has to be freed.
    if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &n, nullptr) != 0)
        return ax_Fail("st_CountUVcNum", 11, "ax_GetAllElement");
    *reinterpret_cast<int*>(lData) += n;
    return 0;
}

// The number of UV curves over the loops of the face.
int st_CountUVcNumInFace(AX_ELEMENT* pzFace, int* pnUvc)
{
    static const char* const acName = "st_CountUVcNumInFace";
    if (pnUvc == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnUvc = 0;
    // The callback adds to *pnUvc directly: loops with 4 and 3 UV curves leave 7. If the walk
    // fails, the value may be a partial sum and must not be used.
    if (ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_CountUVcNum, 1, reinterpret_cast<int64_t>(pnUvc)) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithData(st_CountUVcNum)");
    return 0;
}

// Adjusts the geometry around the edges of one loop; a loop without edges counts as success.
int st_AdjustGeometryInLoop(AX_ELEMENT* pzLoop)
{
    static const char* const acName = "st_AdjustGeometryInLoop";
    StElementArray zEdge;
    if (ax_CollectAllEdgeInLoop(pzLoop, &zEdge.n, &zEdge.apz) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInLoop");
    if (zEdge.n == 0)
        return 0;
    double adTol[3];
    double dTol = -1.0;
    // When the switch is 2, the && stops before the second tolerance is fetched and dTol stays at
    // -1.0; otherwise dTol becomes the tolerance of index 6.
    if (ax_GetTol(adTol) != 0 ||
        (ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) != 2 && ax_GetTolByIndex(6, &dTol) != 0))
        return ax_Fail(acName, 12, "ax_GetTolByIndex");
    if (ax_AdjustGeometryAroundEdges2(adTol, dTol, nullptr, zEdge.n, zEdge.apz, 1, nullptr, nullptr) != 0)
        return ax_Fail(acName, 13, "ax_AdjustGeometryAroundEdges2");
    return 0;
}

// Runs the adjustment loop by loop. The face pointer may be stale afterwards, which is why the
// caller looks the face up again.
int st_AdjustGeometryInFace(AX_ELEMENT* pzFace)
{
    if (ax_DoForAllByTableCheck(pzFace, AX_LIST_FACE_LOOP, st_AdjustGeometryInLoop, 1) != 0)
        return ax_Fail("st_AdjustGeometryInFace", 11, "ax_DoForAllByTableCheck(st_AdjustGeometryInLoop)");
    return 0;
}

// The second half goes into the first when their curves coincide.
int st_CheckAndMergeDuplicateEdge(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2)
{
    static const char* const acName = "st_CheckAndMergeDuplicateEdge";
    NW_CURVE* pzCurve1 = nullptr;
    NW_CURVE* pzCurve2 = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge1, &pzCurve1) != 0 || ax_GetEdgeGeometryPtr(pzEdge2, &pzCurve2) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    int bDuplicate = 0;
    if (ax_CheckDuplicateNbs(pzCurve1, pzCurve2, &bDuplicate) != 0)
        return ax_Fail(acName, 12, "ax_CheckDuplicateNbs");
    // ax_mrgedg gets the address of this function's own parameter, so the caller's second pointer
    // is not updated and must not be used after a merge.
    if (bDuplicate != 0 && ax_mrgedg(pzEdge1, &pzEdge2) != 0)
        return ax_Fail(acName, 13, "ax_mrgedg");
    return 0;
}

// The face of the id, or null (the miss cleared) when it is gone.
AX_ELEMENT* st_FindFace(int32_t iId)
{
    // A failed lookup and a null result are treated alike. The error stack is cleared because a
    // missing face is an expected outcome here and must not look like a failure later.
    AX_ELEMENT* pzFace = nullptr;
    if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr) {
        erClear();
        return nullptr;
    }
    return pzFace;
}

// Gives the early exits one form: no face, but success.
int st_Vanished(AX_ELEMENT** ppzFace)
{
    *ppzFace = nullptr;
    return 0;
}

// The face's edges, and the distinct vertices of edges; iCode on failure.
int st_CollectEdges(AX_ELEMENT* pzFace, StElementArray* pzEdge, int iCode)
{
    // The same holder is filled several times during one cleaning, so the previous array is freed
    // before the callee overwrites the pointer.
    pzEdge->Reset();
    if (ax_CollectAllEdgeInFace(pzFace, &pzEdge->n, &pzEdge->apz) != 0)
        return ax_Fail(CLEAN_NAME, iCode, "ax_CollectAllEdgeInFace");
    return 0;
}

int st_CollectVertices(const StElementArray& zEdge, StElementArray* pzVertex, int iCode)
{
    // The vertices come from the edge array as it stands, so the edges must be collected again
    // first whenever the topology has changed.
    pzVertex->Reset();
    if (ax_CollectVerticesRelatedToEdges(zEdge.n, zEdge.apz, &pzVertex->n, &pzVertex->apz) != 0)
        return ax_Fail(CLEAN_NAME, iCode, "ax_CollectVerticesRelatedToEdges");
    return 0;
}

} // namespace

// Gathers the end vertices without repeats, in order of first appearance: edges A-B and B-C give
// A, B, C and a count of 3. The caller owns the array and frees it with ax_free; a null ppzVertex
// asks for the count alone.
int ax_CollectVerticesRelatedToEdges(int nEdge, AX_ELEMENT* const* apzEdge, int* pnVertex, AX_ELEMENT*** ppzVertex)
{
    static const char* const acName = "ax_CollectVerticesRelatedToEdges";
    // Cleared outside the guarded body, so the caller holds null rather than an old pointer when
    // something inside throws.
    if (ppzVertex != nullptr)
        *ppzVertex = nullptr;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pnVertex == nullptr)
            throw KxuRuntimeError("piNumVtx", __FILE__, __LINE__);
        *pnVertex = 0;
        // Tested before the array pointer, so that no edges with a null array is a valid, empty
        // request and not an error.
        if (nEdge <= 0)
            return 0;
        if (apzEdge == nullptr)
            throw KxuRuntimeError("apzEdge", __FILE__, __LINE__);
        std::vector<AX_ELEMENT*> v;
        // An edge adds at most two vertices, so this is the upper bound.
        v.reserve(2 * static_cast<size_t>(nEdge));
        std::set<AX_ELEMENT*> zTaken;
        for (int i = 0; i < nEdge; ++i) {
            if (apzEdge[i] == nullptr)
                continue;
            AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
            if (ax_GetEdgeVertices(apzEdge[i], &apzEnd[0], &apzEnd[1]) != 0)
                throw KxuRuntimeError("ax_GetEdgeVertices", __FILE__, __LINE__);
            // The set only tells whether a vertex is new; the vector keeps the order, which a set
            // sorted by address would lose. A closed edge with the same vertex at both ends adds
            // it once.
            for (AX_ELEMENT* p : apzEnd)
                if (p != nullptr && zTaken.insert(p).second)
                    v.push_back(p);
        }
        if (ppzVertex != nullptr && !v.empty()) {
            void* pv = nullptr;
            // A failed allocation throws before the count is written, so the caller sees 0 and
            // null together.
            if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                throw KxuRuntimeError("ax_calloc", __FILE__, __LINE__);
            auto** ap = static_cast<AX_ELEMENT**>(pv);
            for (size_t i = 0; i < v.size(); ++i)
                ap[i] = v[i];
            *ppzVertex = ap;
        }
        *pnVertex = static_cast<int>(v.size());
        return 0;
    });
}

// Cleans the wire frame in place. dTol is used only for merging vertices. A return of 0 may come
// with *ppzFace null, and on success the pointer may differ from the one passed in.
int ax_CleanWireFrame2(double dTol, AX_ELEMENT** ppzFace)
{
    static const char* const acName = CLEAN_NAME;
    if (ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL poiter");
    // Read before anything is changed, because the id is the only handle that stays usable once
    // the steps below start deleting elements.
    int32_t iFaceId = 0;
    if (ax_getidx(*ppzFace, &iFaceId) != 0)
        return ax_Fail(acName, 2, "ax_getidx");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 4, "ax_GetTolByIndex");
    // Done before the counts are taken, so that dropping these edges does not by itself count as a
    // change.
    if (ax_RemoveTemporaryDegenerateEdgeFromFace(*ppzFace) != 0)
        return ax_Fail(acName, 5, "ax_RemoveTemporaryDegenerateEdgeFromFace");
    AX_ELEMENT* pzFace = st_FindFace(iFaceId);
    if (pzFace == nullptr)
        return st_Vanished(ppzFace);
    *ppzFace = pzFace;

    // The starting state, to tell whether the cleaning changed anything.
    StElementArray zEdge, zVertex;
    if (int iRc = st_CollectEdges(pzFace, &zEdge, 11))
        return iRc;
    // Edges closed from the start are remembered here, so that the last loop can tell them from
    // edges that the merging has closed.
    std::set<int32_t> zClosedId;
    if (st_StoreIdOfClosedEdges(adTol, dTol0, zEdge.n, zEdge.apz, &zClosedId) != 0)
        return ax_Fail(acName, 12, "st_StoreIdOfClosedEdges");
    int nUvc0 = 0;
    if (st_CountUVcNumInFace(pzFace, &nUvc0) != 0)
        return ax_Fail(acName, 13, "st_CountUVcNumInFace");
    if (int iRc = st_CollectVertices(zEdge, &zVertex, 14))
        return iRc;
    // Copied because both holders are refilled below, which overwrites their counts.
    const int nEdge0 = zEdge.n, nVertex0 = zVertex.n;
    // A face without edges is reported in the same way as a vanished one.
    if (nEdge0 == 0)
        return st_Vanished(ppzFace);

    // Short edges; each edge found again by its id, as an earlier removal
    // may have taken it along.
    std::vector<int32_t> viEdgeId(static_cast<size_t>(zEdge.n));
    for (int i = 0; i < zEdge.n; ++i)
        if (ax_getidx(zEdge.apz[i], &viEdgeId[static_cast<size_t>(i)]) != 0)
            return ax_Fail(acName, 15, "ax_getidx");
    // Counts the edges still present after their turn: of four edges, one deleted and one taken
    // along with it leave 2. With 0 there is no wire frame left to clean.
    int nSurvived = 0;
    for (int32_t iId : viEdgeId) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            continue;
        }
        if (ax_DeleteOneShortEdge2(&pzEdge, 1, 1, 0, 0, 1) != 0)
            return ax_Fail(acName, 15, "ax_DeleteOneShortEdge2");
        // ax_DeleteOneShortEdge2 takes the pointer by address; a null afterwards means the edge is
        // gone.
        if (pzEdge != nullptr)
            ++nSurvived;
    }
    if (nSurvived == 0)
        return st_Vanished(ppzFace);
    pzFace = st_FindFace(iFaceId);
    if (pzFace == nullptr)
        return st_Vanished(ppzFace);
    *ppzFace = pzFace;

    // Coincident vertices, then edges through vertices, then identical edges.
    if (int iRc = st_CollectEdges(pzFace, &zEdge, 21))
        return iRc;
    if (int iRc = st_CollectVertices(zEdge, &zVertex, 22))
        return iRc;
    if (zVertex.n > 0 && ax_MergeIdenticalVertices(dTol, zVertex.n, zVertex.apz, 0) != 0)
        return ax_Fail(acName, 23, "ax_MergeIdenticalVertices");
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(acName, 24, "ax_stfcpu");
    if (ax_RemoveTemporaryDegenerateEdgeFromFace(pzFace) != 0)
        return ax_Fail(acName, 25, "ax_RemoveTemporaryDegenerateEdgeFromFace");
    // The vertex merging and the removal of degenerate edges have outdated both arrays, so they
    // are collected again before any edge is broken.
    if (int iRc = st_CollectEdges(pzFace, &zEdge, 31))
        return iRc;
    if (int iRc = st_CollectVertices(zEdge, &zVertex, 32))
        return iRc;
    if (zEdge.n > 0 &&
        ax_BreakEdgeByVertexAll(zEdge.n, zEdge.apz, zVertex.n, zVertex.apz, 0, nullptr, nullptr) != 0)
        return ax_Fail(acName, 33, "ax_BreakEdgeByVertexAll");
    // Breaking comes before merging because only pieces can match: an edge A-C lying over A-B and
    // B-C has no twin until it is cut at B. The new pieces must therefore be in the array.
    if (int iRc = st_CollectEdges(pzFace, &zEdge, 34))
        return iRc;
    if (zEdge.n > 0 && ax_MergeIdenticalEdges(zEdge.n, zEdge.apz, 0, 0) != 0)
        return ax_Fail(acName, 37, "ax_MergeIdenticalEdges");

    pzFace = st_FindFace(iFaceId);
    if (pzFace == nullptr)
        return st_Vanished(ppzFace);
    *ppzFace = pzFace;
    if (int iRc = st_CollectEdges(pzFace, &zEdge, 41))
        return iRc;
    if (int iRc = st_CollectVertices(zEdge, &zVertex, 42))
        return iRc;
    int nUvc = 0;
    if (st_CountUVcNumInFace(pzFace, &nUvc) != 0)
        return ax_Fail(acName, 43, "st_CountUVcNumInFace");
    // With the three counts unchanged, the geometry adjustment, the breaking of closed edges and
    // the touching loop step are skipped. One short edge removed, taking 5 edges to 4, is enough
    // to go on.
    if (zEdge.n == nEdge0 && zVertex.n == nVertex0 && nUvc == nUvc0)
        return 0;

    if (st_AdjustGeometryInFace(pzFace) != 0)
        return ax_Fail(acName, 51, "st_AdjustGeometryInFace");
    pzFace = st_FindFace(iFaceId);
    if (pzFace == nullptr)
        return st_Vanished(ppzFace);
    *ppzFace = pzFace;
    if (int iRc = st_CollectEdges(pzFace, &zEdge, 52))
        return iRc;
    // An edge that the merging closed onto one vertex is broken at its
    // middle, so that no loop passes through a closed edge it did not have.
    for (int i = 0; i < zEdge.n; ++i) {
        // The array is not collected again inside the loop, so it runs over the edges as they
        // stood before the first break.
        AX_ELEMENT* const pzEdge = zEdge.apz[i];
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
            return ax_Fail(acName, 53, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(acName, 54, "ax_GetCurveDegenFlag");
        // A degenerate edge can also start and end at one vertex, so it is passed over before the
        // vertices are compared.
        if (iDegen == 1)
            continue;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            return ax_Fail(acName, 55, "ax_GetEdgeVertices");
        // The null test keeps two missing vertices from passing as a closed edge.
        if (pzStart == nullptr || pzStart != pzEnd)
            continue;
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 56, "ax_getidx");
        // An edge that was closed before the cleaning, such as a full circle, is legitimate and
        // stays whole.
        if (zClosedId.count(iId) != 0)
            continue;
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzSecond = nullptr;
        // Only a positive code is a failure; a negative one leaves the loop to go on to the next
        // edge without using the halves.
        const int iRc = ax_Break1EdgeTo2_2(pzEdge, 0.5, adTol[1], &pzFirst, &pzSecond);
        if (iRc > 0)
            return ax_Fail(acName, 57, "ax_Break1EdgeTo2_2");
        // An edge that runs out and back along the same path gives two coinciding halves, which
        // become one edge. Failing to merge them only warns, and the cleaning goes on.
        if (iRc == 0 && st_CheckAndMergeDuplicateEdge(pzFirst, pzSecond) != 0)
            ax_Warn(acName, 57, "st_CheckAndMergeDuplicateEdge");
    }

    pzFace = st_FindFace(iFaceId);
    if (pzFace == nullptr)
        return st_Vanished(ppzFace);
    *ppzFace = pzFace;
    // Reported as a warning but still returned as nonzero, so ax_CleanIllegalFaceAtVertex2 stops
    // with its own code 11. *ppzFace already holds the current face here.
    if (ax_CleanTouchingLoop(pzFace) != 0) {
        ax_Warn(acName, 58, "ax_CleanTouchingLoop");
        return 58;
    }
    return 0;
}

int ax_CleanWireFrame(AX_ELEMENT** ppzFace)
{
    return ax_CleanWireFrame2(-1.0, ppzFace);
}

// Cleans one face and divides it if needed. An undivided face stays in *ppzFace; after a division
// *ppzFace is null and the pieces are in *pppzFace, an array the caller must free.
int ax_CleanIllegalFaceAtVertex2(double dTol, AX_ELEMENT** ppzFace, int* pnFace, AX_ELEMENT*** pppzFace)
{
    static const char* const acName = "ax_CleanIllegalFaceAtVertex2";
    // Outputs are cleared before the first check, so the early returns leave no faces and a null
    // array.
    if (pnFace != nullptr)
        *pnFace = 0;
    if (pppzFace != nullptr)
        *pppzFace = nullptr;
    if (ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL poiter");
    AX_ELEMENT* pzFace = *ppzFace;
    // Such a face is left untouched, and 0 is returned with *ppzFace unchanged; the same holds for
    // create status 3 below.
    if (ax_GetCheckLevelOfSelfIntersectingLoop(pzFace) > 1)
        return 0;
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
        return ax_Fail(acName, 2, "ax_GetFaceCreateStatus");
    if (iStatus == 3)
        return 0;
    // Works on the local copy, so the caller's pointer is replaced only when the cleaning
    // succeeds.
    if (ax_CleanWireFrame2(dTol, &pzFace) != 0)
        return ax_Fail(acName, 11, "ax_CleanWireFrame2");
    *ppzFace = pzFace;
    if (pzFace == nullptr)
        return 0;
    // The cleaning changed the loops: an earlier verdict no longer holds.
    if (ax_UnmarkFaceWithoutSelfIntersection(pzFace) != 0)
        ax_Warn(acName, 0, "ax_UnmarkFaceWithoutSelfIntersection");

    int bDivided = 0;
    // Holds the pieces until they are handed over, so the failure returns below free the array.
    StElementArray zFaces;
    if (ax_DivideIllegalFace(&pzFace, &bDivided, &zFaces.n, &zFaces.apz) != 0)
        return ax_Fail(acName, 12, "ax_DivideIllegalFace");
    *ppzFace = pzFace;
    if (bDivided == 1 && pzFace != nullptr) {
        AX_ELEMENT* pzTSur = nullptr;
        // The trimmed surface has to be read while the old face still exists, as it is reached
        // through that face.
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 21, "ax_GetFaceTSur");
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0)
            return ax_Fail(acName, 22, "ax_GetTSurSurface");
        // The pieces stand on the same trimmed surface, which has changed.
        if (pzSurface != nullptr && ax_IncrementTSurModification(pzTSur) != 0)
            return ax_Fail(acName, 23, "ax_IncrementTSurModification");
        if (ax_GetDebugLevel() > 2) {
            int32_t iId = -1;
            ax_getidx(pzFace, &iId);
            char acText[128];
            mog_sprintf(acText, "(%s) Face[%" PRId32 "] was cleaned", acName, iId);
            ax_ShowMessageString(AX_MESSAGE_INFO, 3, acText);
        }
        // Comes last in this branch, because the surface and the id in the message are both taken
        // from the old face.
        if (ax_dlfcal(0, pzFace) != 0)
            return ax_Fail(acName, 24, "ax_dlfcal");
        *ppzFace = nullptr;
    }
    // Must come before the hand-over below, which sets n to 0. A caller may ask for the number
    // alone; the array is then freed here.
    if (pnFace != nullptr)
        *pnFace = zFaces.n;
    if (pppzFace != nullptr) {
        *pppzFace = zFaces.apz;
        // Ownership has passed to the caller; without this the destructor would free the array
        // just handed out.
        zFaces.apz = nullptr;
        zFaces.n = 0;
    }
    return 0;
}

int ax_CleanIllegalFaceAtVertex(AX_ELEMENT** ppzFace, int* pnFace, AX_ELEMENT*** pppzFace)
{
    // Passes -1.0 on as the tolerance, the same value that ax_CleanWireFrame uses.
    return ax_CleanIllegalFaceAtVertex2(-1.0, ppzFace, pnFace, pppzFace);
}
