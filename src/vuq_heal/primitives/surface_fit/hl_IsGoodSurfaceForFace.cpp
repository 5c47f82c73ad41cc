/*
 * Tests a candidate surface against the boundary of a face by walking its loops and their uv
 * curves and checking the 3D curve of each edge against the surface. The answer starts as 0 and
 * turns to 1 only after the whole walk, so an early return of either kind leaves it at 0. The
 * return code tells only whether the test could be made.
 */
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"

namespace {

// The curve of one UV curve on the surface, the walk started at the foot
// of the curve's start point. 0 or 11.
int st_CheckUvc(const double adTol[3], double dTol, AX_ELEMENT* pzUvc, const NF_SURFACE* pzSurface, int* pbOn)
{
    *pbOn = 1;
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0)
        return 11;
    if (pzCurve == nullptr)
        return 0; // a degenerate edge has no curve to lie off the surface
    double t0 = 0, t1 = 0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return 11;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adStart[3], adFoot[3], adUv[2] = {0, 0}, d = 0;
    int iStatus = 0;
    const double* pdStartUv = nullptr;
    // The foot point is only a starting hint. If the evaluation or the projection fails, pdStartUv
    // stays null and the check runs without a hint instead of failing; a negative projection code
    // still counts as usable.
    if (nwGtPtVc(&zTol, 0, t0, pzCurve, adStart, nullptr, nullptr) == 0 &&
        nfcSfPrp0(const_cast<NF_SURFACE*>(pzSurface), adStart, adFoot, &adUv[0], &adUv[1], &d, &iStatus) <= 0)
        pdStartUv = adUv;
    if (gm_CheckCurveOnSurf3(adTol, dTol, pzCurve, pzSurface, nullptr, pdStartUv, pbOn, nullptr) != 0)
        return 11;
    return 0;
}

} // namespace

int hl_IsGoodSurfaceForFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface,
                            int* pbGood)
{
    static const char* const acName = "hl_IsGoodSurfaceForFace";
    if (pbGood == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbGood = 0;
    int nLoop = 0;
    st_CollectedElementArray zLoops;
    if (pzFace == nullptr || pzSurface == nullptr || ax_GetFaceAllLoop(pzFace, &nLoop, &zLoops.ap) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    // A null list counts as empty, so a face without loops, or a loop without uv curves, has
    // nothing to fail and ends as good.
    for (int i = 0; i < nLoop && zLoops.ap != nullptr; ++i) {
        int nUvc = 0;
        st_CollectedElementArray zUvcs;
        if (ax_GetLoopAllUVc(zLoops.ap[i], &nUvc, &zUvcs.ap) != 0)
            return ax_Fail(acName, 11, "ax_GetLoopAllUVc");
        for (int j = 0; j < nUvc && zUvcs.ap != nullptr; ++j) {
            int bOn = 0;
            if (st_CheckUvc(adTol, dTol, zUvcs.ap[j], pzSurface, &bOn) != 0)
                return ax_Fail(acName, 11, "gm_CheckCurveOnSurf3");
            // A curve off the surface is an answer and not a failure: the code is 0 and *pbGood
            // keeps its 0.
            if (!bOn)
                return 0;
        }
    }
    *pbGood = 1;
    return 0;
}
