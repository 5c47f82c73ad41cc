/*
 * Collects the distinct faces around a vertex. pt_ctnfac2 walks the ring of the vertex's edge
 * uses, and for each use ap_AddToFaceTable walks the uv-curves of the edge and appends faces not
 * yet in the list. If skipping is asked for, ap_UvcMustBeSkipped first decides whether a
 * uv-curve's face is left out because its corner touches the parameter boundary. The list belongs
 * to pt_ctnfac2 until it succeeds, then passes to the caller, sorted by element index except for
 * one pair of CAD ids.
 */
#include "vuq_vertex/pt_ctnfac.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cstdint>

static bool st_OnBoundary(int iBnd)
{
    return iBnd >= 1 && iBnd <= 4;
}

// The tests run in a fixed order and the first that decides ends the function: no face means skip,
// a small surface means keep, then the uv-curve's own boundary flag, then its neighbour's. The
// small-surface test has to precede the flags, or a small face would be dropped for touching its
// boundary.
int ap_UvcMustBeSkipped(AX_ELEMENT* pzUvc, AX_ELEMENT* pzVxe, int* pbSkip)
{
    static const char* const acName = "ap_UvcMustBeSkipped";
    if (pbSkip == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbSkip = 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        return ax_Fail(acName, 2, "ax_GetUvcFace");
    // A uv-curve without a face is no error; it is merely marked to be skipped.
    if (pzFace == nullptr) {
        *pbSkip = 1;
        return 0;
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 12, "ax_GetTol");
    double dTol6 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 6, &dTol6) != 0)
        return ax_Fail(acName, 13, "ax_GetModelTolerance");
    int bSmallU = 0, bSmallV = 0;
    if (gm_IsSmallSurface(adTol, dTol6, pzSurface, &bSmallU, &bSmallV) != 0)
        return ax_Fail(acName, 14, "gm_IsSmallSurface");
    // A small face is all boundary: keep it.
    if (bSmallU || bSmallV)
        return 0;
    int iBnd = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
        return ax_Fail(acName, 21, "ax_GetUvcBndFlag");
    if (st_OnBoundary(iBnd)) {
        *pbSkip = 1;
        return 0;
    }
    // Direction and connection together tell which end of the uv-curve is at the vertex. It leaves
    // when both are 1, or when neither is: an edge ending at the vertex but run backwards in the
    // loop starts there.
    int iDirection = 0, iConnection = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDirection) != 0)
        return ax_Fail(acName, 22, "ax_GetUvcDirectionFlag");
    if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        return ax_Fail(acName, 23, "ax_GetVxeConnection");
    // The loop's other uv-curve at the vertex: the previous one when this
    // one leaves the vertex, else the next.
    const bool bLeaves = (iDirection == 1) == (iConnection == 1);
    AX_ELEMENT* pzOther = nullptr;
    if ((bLeaves ? ax_GetUvcPrevInLoop(pzUvc, &pzOther) : ax_GetUvcNextInLoop(pzUvc, &pzOther)) != 0 ||
        pzOther == nullptr)
        return ax_Fail(acName, bLeaves ? 24 : 25, bLeaves ? "ax_GetUvcPrevInLoop" : "ax_GetUvcNextInLoop");
    // Looking at one uv-curve is not enough, since the corner also touches the boundary when just
    // the neighbour runs along it.
    if (ax_GetUvcBndFlag(pzOther, &iBnd) != 0)
        return ax_Fail(acName, 26, "ax_GetUvcBndFlag");
    *pbSkip = st_OnBoundary(iBnd) ? 1 : 0;
    return 0;
}

// Appends to the caller's list, which may be moved to a larger block on the way, so the caller
// must read apzFace afresh afterwards. On failure the faces added so far stay in the list, and
// freeing it remains the caller's task.
int ap_AddToFaceTable(AX_ELEMENT* pzVxe, int bSkip, PT_FACE_LIST* pzList)
{
    static const char* const acName = "ap_AddToFaceTable";
    if (pzVxe == nullptr || pzList == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 2, "ax_GetVxeEdge");
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzFirst) != 0)
        return ax_Fail(acName, 3, "ax_GetEdgeFirstUvc");
    for (AX_ELEMENT* pzUvc = pzFirst; pzUvc != nullptr;) {
        int bSkipThis = 0;
        // With bSkip at 0 the test is not run, so uv-curves without a face reach the null check
        // below and are dropped there.
        if (bSkip > 0 && ap_UvcMustBeSkipped(pzUvc, pzVxe, &bSkipThis) != 0)
            return ax_Fail(acName, 4, "ap_UvcMustBeSkipped");
        if (!bSkipThis) {
            AX_ELEMENT* pzLoop = nullptr;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0)
                return ax_Fail(acName, 5, "ax_GetLoopFace");
            AX_ELEMENT** const apzEnd = pzList->apzFace + pzList->n;
            // The same face turns up through several edges: at a cube corner three edges with two
            // uv-curves each give six visits but three faces.
            if (pzFace != nullptr && std::find(pzList->apzFace, apzEnd, pzFace) == apzEnd) {
                if (pzList->n >= pzList->nCapacity) {
                    void* pv = pzList->apzFace;
                    // Grows from 100 to 200 to 400; the lower bound of 100 also lets a list of
                    // capacity 0 grow.
                    const int nNew = std::max(2 * pzList->nCapacity, 100);
                    if (ax_realloc(static_cast<size_t>(pzList->nCapacity), sizeof(AX_ELEMENT*),
                                   static_cast<size_t>(nNew), &pv) != 0)
                        return ax_Fail(acName, 6, "ax_realloc");
                    pzList->apzFace = static_cast<AX_ELEMENT**>(pv);
                    pzList->nCapacity = nNew;
                }
                pzList->apzFace[pzList->n++] = pzFace;
            }
        }
        // Advances in place. The walk ends at null or on returning to the first uv-curve, so open
        // chains and closed rings both finish.
        if (ax_GetUvcNextInEdge(pzUvc, &pzUvc) != 0)
            return ax_Fail(acName, 3, "ax_GetUvcNextInEdge");
        if (pzUvc == pzFirst)
            break;
    }
    return 0;
}

// Once the arguments are accepted, the outputs are set to 0 and null, and they are filled only at
// the end, so a later failure hands out no list.
int pt_ctnfac2(AX_ELEMENT* pzVertex, int bSkip, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "pt_ctnfac";
    if (pzVertex == nullptr || pnFace == nullptr || papzFace == nullptr) {
        erPush(acName, 1, "/pt_ctnfac/  no input vertex ?");
        return 1;
    }
    *pnFace = 0;
    *papzFace = nullptr;
    PT_FACE_LIST zList = {0, 100, nullptr};
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(zList.nCapacity), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr) {
        erPush(acName, 2, "/pt_ctnfac/  err in calloc wkfacary.");
        return 2;
    }
    zList.apzFace = static_cast<AX_ELEMENT**>(pv);
    // Captures the list by reference and reads its address when called, so a list that has been
    // moved by growth is freed at its new place.
    auto fail = [&](int iCode, const char* acText) {
        void* pvList = zList.apzFace;
        ax_free(&pvList);
        erPush(acName, static_cast<uint32_t>(iCode), acText);
        return iCode;
    };
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetVertexFirstVtxEdg(pzVertex, &pzFirst) != 0)
        return fail(3, "/pt_ctnfac/  can't get first vtxedg pointer.");
    // The same walk as over the uv-curves: it stops at null or when the ring comes back to its
    // first use.
    for (AX_ELEMENT* pzVxe = pzFirst; pzVxe != nullptr;) {
        if (ap_AddToFaceTable(pzVxe, bSkip, &zList) != 0)
            return fail(4, "/pt_ctnfac/  err in ap_AddToFaceTable.");
        if (ax_GetVxeNext(pzVxe, &pzVxe) != 0)
            return fail(5, "/pt_ctnfac/  err in ax_GetVxeNext.");
        if (pzVxe == pzFirst)
            break;
    }
    int32_t iSource = 0, iTarget = 0;
    ax_GetModelOrgCadId(ax_GetModel(), &iSource);
    ax_GetModelDstCadId(ax_GetModel(), &iTarget);
    // Sorting makes the order, and with it the row numbers in tables built from the list,
    // independent of where the ring starts. For ids 104 and 104 the order of the walk is kept.
    if (!(iSource == 104 && iTarget == 104))
        std::sort(zList.apzFace, zList.apzFace + zList.n, [](AX_ELEMENT* a, AX_ELEMENT* b) {
            int32_t ia = 0, ib = 0;
            ax_getidx(a, &ia);
            ax_getidx(b, &ib);
            return ia < ib;
        });
    // The work array was allocated up front, so it has to be released here: the caller gets null
    // and would have nothing to free.
    if (zList.n == 0) {
        void* pvList = zList.apzFace;
        ax_free(&pvList);
        return 0;
    }
    *pnFace = zList.n;
    *papzFace = zList.apzFace;
    return 0;
}

int pt_ctnfac(AX_ELEMENT* pzVertex, int* pnFace, AX_ELEMENT*** papzFace)
{
    return pt_ctnfac2(pzVertex, 1, pnFace, papzFace);
}
