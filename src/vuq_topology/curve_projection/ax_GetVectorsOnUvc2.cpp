/*
 * Builds the frame of an edge's curve on one of the faces using it: point and tangent come from
 * the edge's 3D curve, the normal from the surface at the projected point, and the inward
 * direction from normal x tangent. An existing 2D curve only supplies a start for the projection
 * and is never created here. Failing steps pass a number from 1 to 10 to ax_Fail, and the outputs
 * are filled only after the last step has succeeded.
 */
#include "vuq_topology/curve_projection/ax_GetVectorsOnUvc2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"
#include "vecmath/hx_vector.h"

namespace {

// Shared by the guard and the ax_Fail calls; ax_GetVectorsOnUvc only forwards, so its failures
// carry this name too.
const char* const NAME = "ax_GetVectorsOnUvc2";
enum : int { AX_RC_INTERNAL = 99 };

// c must not be the same array as a or b, because its entries are written while the inputs are
// still being read.
void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// A start for the projection: the 2D curve at the parameter that divides
// its range as t divides the edge curve's (both run like the edge).
bool st_StartFrom2DCurve(const double adTol[3], AX_ELEMENT* pzUvc, NW_CURVE* pz3D, double t, double adStart[2])
{
    // Returning false is no error: the caller then projects without a start. adStart is set only
    // on success.
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
        return false;
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    // Requiring b1 > b0 keeps the division below from having a zero divisor.
    if (ac_GetNbcStartParam(pz2D, &a0) != 0 || ac_GetNbcEndParam(pz2D, &a1) != 0 ||
        ac_GetNbcStartParam(pz3D, &b0) != 0 || ac_GetNbcEndParam(pz3D, &b1) != 0 || !(b1 > b0))
        return false;
    // With a 2D range of 0 to 2 and an edge range of 1 to 5, t = 2 gives s = 0.5; t = 7 gives 3,
    // which the next line clamps to 2.
    double s = a0 + (a1 - a0) * (t - b0) / (b1 - b0);
    s = s < a0 ? a0 : (s > a1 ? a1 : s);
    double adUv[3] = {0, 0, 0};
    if (ax_gtptvc(adTol, 0, s, pz2D, adUv, nullptr, nullptr) != 0)
        return false;
    adStart[0] = adUv[0];
    adStart[1] = adUv[1];
    return true;
}

int st_GetVectorsOnUvc(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adPoint[3], double adUv[2],
                       double adTangent[3], double adNormal[3], double adInward[3])
{
    if (adTol == nullptr || pzUvc == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 2, "ax_GetUvcEdge");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 3, "ax_GetEdgeGeometryPtr");
    double P[3] = {0, 0, 0}, D[3] = {0, 0, 0};
    if (ax_gtptvc(adTol, 1, t, pzCurve, P, D, nullptr) != 0)
        return ax_Fail(NAME, 4, "ax_gtptvc");
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return ax_Fail(NAME, 5, "ax_GetUvcDirectionFlag");
    // A flag of 0 does not settle the direction, so ax_getdir is asked for it.
    if (iDir == 0 && ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(NAME, 5, "ax_getdir");
    double T[3];
    // A derivative too short to normalise fails the call even when the caller did not ask for the
    // tangent.
    if (hxVecUnt(adTol[1], D, T) != 0)
        return ax_Fail(NAME, 6, "hxVecUnt");
    // T now follows the UV curve's sense, which the inward direction below relies on.
    if (iDir < 0)
        for (double& x : T)
            x = -x;

    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 7, "ax_GetUvcSurfaceGeometryPtr");
    double adFoot[3], u = 0, v = 0, dDist = 0, adStart[2];
    int iStatus = 0;
    if (st_StartFrom2DCurve(adTol, pzUvc, pzCurve, t, adStart)) {
        if (gm_SfPrp1(pzSurface, P, adStart[0], adStart[1], adFoot, &u, &v, &dDist, &iStatus) != 0)
            return ax_Fail(NAME, 8, "gm_SfPrp1");
    } else if (nfSfPrp0(pzSurface, P, adFoot, &u, &v, &dDist, &iStatus) > 0) {
        // Only a positive code counts as a failure here; with any other, the work goes on with u
        // and v.
        return ax_Fail(NAME, 8, "nfSfPrp0");
    }

    double S[3], Su[3], Sv[3], N[3], Nu[3];
    if (ax_sfvect(adTol, 1, u, v, pzSurface, S, Su, Sv) != 0)
        return ax_Fail(NAME, 9, "ax_sfvect");
    st_Cross(Su, Sv, Nu);
    // Where Su and Sv are parallel or one vanishes there is no normal, and the call fails instead
    // of returning a zero vector.
    if (hxVecUnt(adTol[1], Nu, N) != 0)
        return ax_Fail(NAME, 9, "hxVecUnt");
    double W[3], I[3];
    st_Cross(N, T, W);
    if (adInward != nullptr && hxVecUnt(adTol[1], W, I) != 0)
        return ax_Fail(NAME, 10, "hxVecUnt");

    // Each output may be null and is then skipped.
    for (int k = 0; k < 3; ++k) {
        if (adPoint != nullptr)
            adPoint[k] = P[k];
        if (adTangent != nullptr)
            adTangent[k] = T[k];
        if (adNormal != nullptr)
            adNormal[k] = N[k];
        if (adInward != nullptr)
            adInward[k] = I[k];
    }
    if (adUv != nullptr) {
        adUv[0] = u;
        adUv[1] = v;
    }
    return 0;
}

} // namespace

int ax_GetVectorsOnUvc2(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adPoint[3], double adUv[2],
                        double adTangent[3], double adNormal[3], double adInward[3])
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_GetVectorsOnUvc(adTol, pzUvc, t, adPoint, adUv, adTangent, adNormal, adInward); });
}

int ax_GetVectorsOnUvc(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adPoint[3], double adNormal[3],
                       double adInward[3])
{
    // Null stands for the (u, v) and tangent, which are still computed because the normal and
    // inward direction need them.
    return ax_GetVectorsOnUvc2(adTol, pzUvc, t, adPoint, nullptr, nullptr, adNormal, adInward);
}
