/*
 * Measures how far an edge's curve strays from the surface under one of its UV curves, and records
 * the place when the largest gap exceeds the threshold. The body walk goes over faces, and a
 * shared helper is given the element test to run on a face's UV curves. The test collects the
 * surface, the curve and a possible start (u, v), searches under temporary tolerance settings,
 * then makes a record with the curve parameter, the surface parameters and the gap.
 */
#include "vuq_check/items/ck_Check3dGaps.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_EdgeOncePerFaceWalk.h"
#include "vuq_check/items/st_PdqnpModeGuard.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>

namespace {

// The surface under the UV curve, its edge's curve and, when the UV curve's
// 2D start maps within the threshold of the curve's start, that (u, v) as
// the start of the search.
int st_GetUvcInfo(const double adTol[3], double dThreshold, AX_ELEMENT* pzUvc, NF_SURFACE** ppzSurface,
                  NW_CURVE** ppzCurve, double adStart[2], int* pbStart)
{
    static const char* const NAME = "st_GetUvcInfo";
    if (ppzSurface == nullptr || ppzCurve == nullptr || adStart == nullptr || pbStart == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbStart = 0;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, ppzSurface) != 0 || *ppzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetUvcSurfaceGeometryPtr");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 12, "ax_GetUvcEdge");
    if (ax_GetEdgeGeometryPtr(pzEdge, ppzCurve) != 0 || *ppzCurve == nullptr)
        return ax_Fail(NAME, 13, "ax_GetEdgeGeometryPtr");
    // The 2D curve only supplies a starting guess. When it is missing or cannot be read, the
    // function still returns 0 with *pbStart at 0; surface and curve are already set by then, so
    // the search can go on without a guess.
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus == 0 || pz2D == nullptr)
        return 0;
    double adUv[3], adEnd[3], adOnSurface[3], adCurveStart[3], adCurveEnd[3];
    if (gm_GetNbcTerminals(adTol, pz2D, 0, adUv, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 21, "gm_GetNbcTerminals");
    // The surface is evaluated at the 2D start to get a 3D point that can be compared with the
    // start of the edge's curve.
    if (ax_sfvect(adTol, 0, adUv[0], adUv[1], *ppzSurface, adOnSurface, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 22, "ax_sfvect");
    if (gm_GetNbcTerminals(adTol, *ppzCurve, 0, adCurveStart, adCurveEnd, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 31, "gm_GetNbcTerminals");
    const double d = std::sqrt((adOnSurface[0] - adCurveStart[0]) * (adOnSurface[0] - adCurveStart[0]) +
                               (adOnSurface[1] - adCurveStart[1]) * (adOnSurface[1] - adCurveStart[1]) +
                               (adOnSurface[2] - adCurveStart[2]) * (adOnSurface[2] - adCurveStart[2]));
    // With a threshold of 10, points (0, 0, 0) and (3, 4, 0) are 5 apart and the guess is taken.
    // At a threshold of 5 it is dropped, as the comparison is strict, so the search does not begin
    // from a point that fails to match the curve's start.
    if (d < dThreshold) {
        adStart[0] = adUv[0];
        adStart[1] = adUv[1];
        *pbStart = 1;
    }
    return 0;
}

int st_CheckEdgeSurfaceGapInFace(AX_ELEMENT* pzFace, int64_t lThreshold)
{
    static const char* const NAME = "st_CheckEdgeSurfaceGapInFace";
    // lThreshold carries the address of the double in ck_CheckEdgeSurfaceGapInBody, not its value,
    // so it is valid only while that call is running.
    const double* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pdThreshold == nullptr)
        return ax_Fail(NAME, 11, "NULL pointer");
    return st_CheckEdgesOncePerFace(pzFace, *pdThreshold, ck_CheckEdgeSurfaceGap, NAME, "st_CheckEdgeSurfaceGapForUvc",
                                    "ck_CheckEdgeSurfaceGap");
}

} // namespace

int ck_CheckEdgeSurfaceGap(AX_ELEMENT* pzUvc, double dThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeSurfaceGap";
    // The library settings only: this item leaves the intersection switches.
    const StPdqnpModeGuard zGuard(false);
    // zGuard is declared outside the lambda, so it stays alive across each of the lambda's early
    // returns and ends with the function.
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pbFound == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *pbFound = 0;
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzUvc, AX_CHECK_EDGE_SURFACE_GAP, 0, &iMust) != 0)
            return ax_Fail(NAME, 3, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 4, "ax_GetTol");
        int iDegen = 0;
        if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
            return ax_Fail(NAME, 5, "ax_GetUvcCurveDegenFlag");
        if (iDegen == 1)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        NW_CURVE* pzCurve = nullptr;
        double adStart[2] = {0.0, 0.0};
        int bStart = 0;
        if (st_GetUvcInfo(adTol, dThreshold, pzUvc, &pzSurface, &pzCurve, adStart, &bStart) != 0)
            return ax_Fail(NAME, 13, "st_GetUvcInfo");
        double dGap = 0.0, t = 0.0;
        double adUv[2] = {0.0, 0.0};
        {
            // The inner block bounds the life of zTolerance: it is destroyed before the gap is
            // judged and the record made.
            vuq::KevAutoRestoreTolerance zTolerance(true);
            double adSearch[3];
            // The search tolerance is the smaller of the model's first tolerance and the
            // threshold, but not below 1e-6. With adTol[0] at 0.01, a threshold of 0.001 gives
            // 0.001 and a threshold of 1e-8 gives 1e-6. The third tolerance is raised where needed
            // so that it does not fall below the first.
            adSearch[0] = std::max(std::min(adTol[0], dThreshold), 1e-6);
            adSearch[1] = adTol[1];
            adSearch[2] = std::max(adTol[2], adSearch[0]);
            // Without a usable guess a null pointer goes in place of adStart, so that its initial
            // zeros are not taken for a real (u, v).
            if (gm_CheckCurveSurfMaxGap3(adSearch, dThreshold, -1.0, pzCurve, pzSurface, bStart ? adStart : nullptr,
                                         1, &dGap, &t, adUv, nullptr) != 0)
                return ax_Fail(NAME, 13, "gm_CheckCurveSurfMaxGap3");
        }
        // The negated form also lets a NaN gap through as no finding, since a comparison with NaN
        // is false. A gap equal to the threshold passes as well.
        if (!(dGap > dThreshold))
            return 0;
        if (ck_SetErrorEdgeSurfaceGap(pzUvc, t, adUv[0], adUv[1], dGap, nullptr) != 0)
            return ax_Fail(NAME, 21, "ck_SetErrorEdgeSurfaceGap");
        *pbFound = 1;
        return 0;
    });
}

int ck_CheckEdgeSurfaceGapInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckEdgeSurfaceGapInFace, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
