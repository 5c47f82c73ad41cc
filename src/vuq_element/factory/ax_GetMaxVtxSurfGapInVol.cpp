/*
 * Measures how far edges stray from the surfaces of their faces. For one UV curve the way leads to
 * its edge, loop and face, then to the gap at the vertex where the curve starts, and on request on
 * to a search along the edge curve, the larger value being the answer. The volume query nests list
 * callbacks from shell to TFace to loop to UV curve, all updating one search record that travels
 * as a 64-bit integer. A vertex gap that is not yet stored gets stored on the way, so these
 * queries can write to the model.
 */
#include "vuq_element/factory/ax_GetMaxVtxSurfGapInVol.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

namespace {

// Error mode of the volume walk: a failing element is logged and passed.
constexpr int ST_LOG_AND_GO_ON = 0;

// The vertex's gap on the face: the stored one, else computed and stored.
int st_VertexGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double* pdGap, double adUv[2], int iReadCode,
                 int iStoreCode)
{
    // Failures are logged under the caller's name and with the caller's codes, which is how one
    // helper yields 17 and 18 for the first vertex but 22 and 23 for the edge's start vertex.
    static const char* const acName = "ax_GetUvcSurfGap2";
    int bFound = 0;
    if (ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, pdGap, adUv) != 0)
        return ax_Fail(acName, iReadCode, "ax_GetVertexSurfGap");
    if (bFound == 0 && ax_SetVertexSurfGap(pzVertex, pzFace, pdGap, adUv) != 0)
        return ax_Fail(acName, iStoreCode, "ax_SetVertexSurfGap");
    return 0;
}

// Gathers the edge curve, the surface, the tolerances and the 2D curve for the curve-surface
// check. Codes 1 to 5 mean an input could not be read and 11 that the check failed; the caller
// singles out 3 and folds the others into its own 25.
int st_CalculateCrvSrfGap(AX_ELEMENT* pzUvc, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, double dVertexGap,
                          const double adStartUv[2], double* pdGap)
{
    static const char* const acName = "st_CalculateCrvSrfGap";
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 1, "ax_GetEdgeGeometryPtr");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 2, "ax_GetFaceSurfGeometryPtr");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    double dCoincidence = 0.0;
    if (ax_GetTolByIndex(0, &dCoincidence) != 0)
        return ax_Fail(acName, 4, "ax_GetTolByIndex");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 5, "ax_GetUvc2DCurveGeometryPtr");
    // Only status 1 lets the 2D curve through; with any other status the check runs on the 3D
    // curve and the surface alone.
    if (iStatus != 1)
        pz2D = nullptr;
    // The larger of the tolerance at index 0 and the vertex gap is passed on: 0.001 and 0.02 give
    // 0.02. A vertex gap below the tolerance therefore has no influence here.
    if (gm_CheckCurveSurfMaxGap3_opt(adTol, std::max(dCoincidence, dVertexGap), -1.0, pzCurve, pzSurface, pz2D, 0,
                                     adStartUv, 0, pdGap, nullptr) != 0)
        return ax_Fail(acName, 11, "gm_CheckCurveSurfMaxGap3_opt");
    return 0;
}

// State of one volume walk, living on the stack of ax_GetMaxVtxSurfGapInVol until the walk
// returns. dMax starts below every real distance, so a gap of exactly 0 is still recorded, and a
// negative value at the end means that nothing was measured.
struct st_Search {
    int bWholeCurve = 0;
    double dMax = -1.0;
    int32_t iEdgeId = 0;
    int32_t iFaceId = 0;
};

int st_SearchEachUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    st_Search* pzSearch = reinterpret_cast<st_Search*>(lData);
    double dGap = -1.0;
    const int iRc = ax_GetUvcSurfGap2(pzUvc, pzSearch->bWholeCurve, &dGap);
    if (iRc != 0)
        return iRc;
    // The strict comparison keeps the first UV curve among equal gaps, and the ids are looked up
    // only for a new maximum.
    if (dGap > pzSearch->dMax) {
        AX_ELEMENT *pzEdge = nullptr, *pzFace = nullptr;
        ax_GetUvcEdge(pzUvc, &pzEdge);
        ax_GetUvcFace(pzUvc, &pzFace);
        pzSearch->dMax = dGap;
        ax_getidx(pzEdge, &pzSearch->iEdgeId);
        ax_getidx(pzFace, &pzSearch->iFaceId);
    }
    return 0;
}

int st_SearchEachLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_SearchEachUvc, ST_LOG_AND_GO_ON, lData);
}

// Loops hang on the face and not on the TFace, so the walk changes from one to the other here.
int st_SearchEachTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail("st_SearchEachTFace", 1, "ax_GetTFaceFace");
    return ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_SearchEachLoop, ST_LOG_AND_GO_ON, lData);
}

int st_SearchEachShell(AX_ELEMENT* pzShell, int64_t lData)
{
    return ax_DoForAllWithDataPB(pzShell, AX_LIST_SHELL_TFACE, st_SearchEachTFace, ST_LOG_AND_GO_ON, lData, 0, 100);
}

} // namespace

int ax_GetUvcSurfGap2(AX_ELEMENT* pzUvc, int bWholeCurve, double* pdGap)
{
    static const char* const acName = "ax_GetUvcSurfGap2";
    if (pdGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdGap = -1.0;
    AX_ELEMENT *pzEdge = nullptr, *pzLoop = nullptr, *pzFace = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 12, "ax_getdir");
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcLoop");
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 14, "ax_GetLoopFace");
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return ax_Fail(acName, 15, "ax_GetEdgeVertices");
    // Direction -1 means that the UV curve runs against its edge. For an edge from A to B it then
    // starts at B, otherwise at A.
    AX_ELEMENT* pzFirst = iDir == -1 ? pzEnd : pzStart;
    if (pzFirst == nullptr)
        return ax_Fail(acName, iDir == -1 ? 16 : 15, "NULL pointer");
    double dVertexGap = -1.0;
    double adUv[2] = {0.0, 0.0};
    int iRc = st_VertexGap(pzFirst, pzFace, &dVertexGap, adUv, 17, 18);
    if (iRc != 0)
        return iRc;
    *pdGap = dVertexGap;
    // *pdGap already holds the vertex gap, so a failure further down returns its code together
    // with that value and not with -1.
    if (bWholeCurve == 0)
        return 0;
    // The curve search starts from the edge's start vertex.
    if (iDir == -1) {
        // This second lookup is needed for its (u, v) alone; its gap is dropped. For an edge from
        // A to B used backwards, dVertexGap stays that of B while adUv becomes the point of A. In
        // the forward case both already belong to A.
        if (pzStart == nullptr)
            return ax_Fail(acName, 21, "NULL pointer");
        double dStartGap = -1.0;
        iRc = st_VertexGap(pzStart, pzFace, &dStartGap, adUv, 22, 23);
        if (iRc != 0)
            return iRc;
    }
    double dCurveGap = -1.0;
    iRc = st_CalculateCrvSrfGap(pzUvc, pzEdge, pzFace, dVertexGap, adUv, &dCurveGap);
    if (iRc != 0)
        return ax_Fail(acName, iRc == 3 ? 24 : 25, "st_CalculateCrvSrfGap");
    *pdGap = std::max(dVertexGap, dCurveGap);
    return 0;
}

int ax_GetUvcSurfGap(AX_ELEMENT* pzUvc, double* pdGap)
{
    return ax_GetUvcSurfGap2(pzUvc, 1, pdGap);
}

int ax_GetMaxVtxSurfGapInVol(AX_ELEMENT* pzVolume, int bWholeCurve, double* pdGap, int* piEdgeId, int* piFaceId)
{
    static const char* const acName = "ax_GetMaxVtxSurfGapInVol";
    if (pdGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    st_Search zSearch;
    zSearch.bWholeCurve = bWholeCurve;
    // The callbacks cast the integer back to st_Search, so the record must outlive the call and
    // its type must match on both sides.
    if (ax_DoForAllWithData(pzVolume, AX_LIST_VOLUME_SHELL, st_SearchEachShell, ST_LOG_AND_GO_ON,
                            reinterpret_cast<int64_t>(&zSearch)) > 0)
        return ax_Fail(acName, 2, "ax_DoForAllWithData");
    // Since failing elements are passed over, this test is what tells a volume without any
    // measured UV curve from one whose largest gap is 0. The outputs are still untouched at this
    // point.
    if (zSearch.dMax < 0.0)
        return ax_Fail(acName, 3, "Max gap was not calculated");
    *pdGap = zSearch.dMax;
    if (piEdgeId != nullptr)
        *piEdgeId = zSearch.iEdgeId;
    if (piFaceId != nullptr)
        *piFaceId = zSearch.iFaceId;
    return 0;
}
