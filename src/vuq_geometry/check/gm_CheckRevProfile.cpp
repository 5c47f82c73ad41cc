/*
 * Checks that the profile of a surface of revolution is planar with its axis. The surface's
 * analytic form is attached and read first, and its axis is normalised. st_GetPlane then derives a
 * plane from the axis and the farthest control point, and the profile's control points are
 * measured against it. Control points are enough because a NURBS curve with positive weights stays
 * within their convex hull.
 */
#include "vuq_geometry/check/gm_CheckRevProfile.h"

#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

const char* const NAME = "gm_CheckRevProfile";

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The plane through the axis and the profile's control point farthest from
// it: its unit normal. -1 when every control point lies on the axis.
int st_GetPlane(const double adTol[3], const NW_CURVE* pzProfile, const double adOrigin[3], const double adAxis[3],
                double adNormal[3])
{
    // Starting below zero lets the first point be taken even at distance 0, so the foot and point
    // are set together with dFar.
    double dFar = -1.0, adFoot[3] = {0, 0, 0}, adPoint[3] = {0, 0, 0};
    for (int32_t i = 0; i < pzProfile->ncpnt; ++i) {
        double p[3], foot[3], d = 0.0;
        if (ac_GetNbcCptOrd(adTol[1], pzProfile, i, p) != 0 || hxVecPtL(adTol[1], p, adOrigin, adAxis, foot, &d) != 0)
            return 1;
        if (d > dFar) {
            dFar = d;
            for (int k = 0; k < 3; ++k)
                adFoot[k] = foot[k], adPoint[k] = p[k];
        }
    }
    // The farthest point gives the best-conditioned radial direction; when even that one is on the
    // axis, no plane is determined and the division below would break down.
    if (dFar < adTol[1])
        return -1;
    const double r[3] = {(adPoint[0] - adFoot[0]) / dFar, (adPoint[1] - adFoot[1]) / dFar,
                         (adPoint[2] - adFoot[2]) / dFar};
    // Radial direction cross axis: r = (1,0,0) with axis (0,0,1) gives (0,-1,0), the normal of the
    // xz plane.
    adNormal[0] = r[1] * adAxis[2] - r[2] * adAxis[1];
    adNormal[1] = r[2] * adAxis[0] - r[0] * adAxis[2];
    adNormal[2] = r[0] * adAxis[1] - r[1] * adAxis[0];
    const double dLen = std::sqrt(Dot(adNormal, adNormal));
    if (!(dLen > 0.0))
        return 1;
    for (int k = 0; k < 3; ++k)
        adNormal[k] /= dLen;
    return 0;
}

} // namespace

int gm_CheckRevProfile(const double adTol[3], NF_SURFACE* pzSurface, int* pbPlanar)
{
    int iType = 0;
    if (adTol == nullptr || pzSurface == nullptr || ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 11, "ac_GetNbfType");
    if (iType != NF_TYPE_REVOLUTION)
        return 0;
    // The revolution form is read from the surface below, so it has to be attached before that.
    if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
        return ax_Fail(NAME, 12, "gm_AttachAnalyticSurface");
    const NF_REVOLUTION* pzRev = nullptr;
    if (ac_GetNbfConstRevolution(pzSurface, &pzRev) != 0 || pzRev == nullptr)
        return ax_Fail(NAME, 13, "ac_GetNbfRevolution");
    double adAxis[3] = {pzRev->n_vec[0], pzRev->n_vec[1], pzRev->n_vec[2]};
    const double dAxis = std::sqrt(Dot(adAxis, adAxis));
    if (pzRev->prfcrv == nullptr || !(dAxis > 0.0))
        return ax_Fail(NAME, 14, "ac_GetRevolutionAll");
    for (double& c : adAxis)
        c /= dAxis;
    double adNormal[3];
    const int iPlane = st_GetPlane(adTol, pzRev->prfcrv, pzRev->origin, adAxis, adNormal);
    if (iPlane != 0)
        return ax_Fail(NAME, 21, iPlane < 0 ? "the profile completely lies on the axis?" : "st_GetPlane");
    // The flag pointer is tested only here, so the earlier failures keep their codes and other
    // surface types accept a null flag.
    if (pbPlanar == nullptr)
        return ax_Fail(NAME, 22, "st_CheckOnPlane");
    *pbPlanar = 1;
    for (int32_t i = 0; i < pzRev->prfcrv->ncpnt; ++i) {
        double p[3];
        if (ac_GetNbcCptOrd(adTol[1], pzRev->prfcrv, i, p) != 0)
            return ax_Fail(NAME, 22, "st_CheckOnPlane");
        // The plane contains the axis and so its origin, which makes the dot product with the unit
        // normal the distance from the plane. With normal (0,-1,0) and offset (3,0.5,1) it is 0.5
        // in size, which clears the flag at a tolerance of 0.001.
        const double v[3] = {p[0] - pzRev->origin[0], p[1] - pzRev->origin[1], p[2] - pzRev->origin[2]};
        if (std::fabs(Dot(v, adNormal)) > adTol[2]) {
            *pbPlanar = 0;
            break;
        }
    }
    return 0;
}
