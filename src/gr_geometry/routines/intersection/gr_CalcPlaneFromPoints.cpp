/*
 * Builds bounded plane records from points. Three points give the frame directly from cross
 * products; more go to a best-fit routine, and the points are then projected on the fitted axes to
 * find the ranges. The output pointer is nulled before the other checks and set only once the
 * record is filled, so a failed call leaves null and a returned record belongs to the caller.
 */
#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"

#include "nurbs/vm/vm_plane.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_vector.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <limits>

namespace {

// The analytic form code of a plane.
const int32_t kPlaneForm = 1;

// r is written while a and b are still being read, so it must be a different array from both.
void st_Cross(const double* a, const double* b, double* r)
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

int gm_CalcPlaneFrom3Points(const double adTol[3], const double adPoints[9], NF_PLANE** ppzPlane)
{
    const char* const acName = "gm_CalcPlaneFrom3Points";
    if (ppzPlane != nullptr)
        *ppzPlane = nullptr;
    if (adTol == nullptr || adPoints == nullptr || ppzPlane == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double a1[3], a2[3];
    for (int k = 0; k < 3; ++k) {
        a1[k] = adPoints[3 + k] - adPoints[k];
        a2[k] = adPoints[6 + k] - adPoints[k];
    }
    double u[3], w[3], n[3], nn[3], v[3];
    if (hxVecUnt(adTol[1], a1, u) != 0 || hxVecUnt(adTol[1], a2, w) != 0)
        return -1;
    // u and w are unit vectors, so the length of n is the sine of the angle between them, and the
    // collinearity test below does not depend on how far apart the points are.
    st_Cross(u, w, n);
    if (hxVecUnt(adTol[1], n, nn) != 0)
        return -1;
    // nn and u are unit and perpendicular, so v has unit length without another normalisation and
    // u, v, nn are right-handed.
    st_Cross(nn, u, v);
    NF_PLANE* pz = static_cast<NF_PLANE*>(nfNewGeo(kPlaneForm));
    if (pz == nullptr)
        return ax_Fail(acName, 21, "ac_CreatePlane");
    for (int k = 0; k < 3; ++k) {
        pz->origin[k] = adPoints[k];
        pz->u_vec[k] = u[k];
        pz->v_vec[k] = v[k];
        pz->n_vec[k] = nn[k];
    }
    pz->ubgn = 0.0;
    pz->uend = 1.0;
    pz->vbgn = 0.0;
    pz->vend = 1.0;
    *ppzPlane = pz;
    return 0;
}

int gr_CalcPlaneFromPoints(const double adTol[3], int iVariant, int n, const double* adPoints, NF_PLANE** ppzPlane)
{
    const char* const acName = "gr_CalcPlaneFromPoints";
    if (ppzPlane != nullptr)
        *ppzPlane = nullptr;
    if (n < 3)
        return ax_Fail(acName, 1, "Point number is less than 3");
    if (adTol == nullptr || adPoints == nullptr || ppzPlane == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    if (n == 3) {
        // The silent -1 for coincident or collinear points becomes a reported 3 here.
        if (gm_CalcPlaneFrom3Points(adTol, adPoints, ppzPlane) != 0)
            return ax_Fail(acName, 3, "gm_CalcPlaneFrom3Points");
        return 0;
    }
    double o[3], u[3], v[3], nn[3];
    const int iFit = iVariant != 0 ? vmInfinitePlaneFromPointsEx7(adTol[1], n, adPoints, o, u, v, nn)
                                   : vmInfinitePlaneFromPoints(adTol[1], n, adPoints, o, u, v, nn);
    if (iFit != 0)
        return ax_Fail(acName, 11, "vmInfinitePlaneFromPoints");
    double dU0 = std::numeric_limits<double>::infinity(), dU1 = -dU0, dV0 = dU0, dV1 = -dU0;
    for (int i = 0; i < n; ++i) {
        const double* p = adPoints + 3 * static_cast<size_t>(i);
        const double d[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
        // Coordinates of the point along the fitted axes; its offset from the plane drops out.
        // Values of -1 and 2 along u give the range -1 .. 2, so the origin need not be a corner.
        const double a = hxVecDot(d, u), b = hxVecDot(d, v);
        dU0 = std::min(dU0, a);
        dU1 = std::max(dU1, a);
        dV0 = std::min(dV0, b);
        dV1 = std::max(dV1, b);
    }
    NF_PLANE* pz = static_cast<NF_PLANE*>(nfNewGeo(kPlaneForm));
    if (pz == nullptr)
        return ax_Fail(acName, 21, "ac_CreatePlane");
    for (int k = 0; k < 3; ++k) {
        pz->origin[k] = o[k];
        pz->u_vec[k] = u[k];
        pz->v_vec[k] = v[k];
        pz->n_vec[k] = nn[k];
    }
    pz->ubgn = dU0;
    pz->uend = dU1;
    pz->vbgn = dV0;
    pz->vend = dV1;
    *ppzPlane = pz;
    return 0;
}

int gm_CalcPlaneFromPoints(const double adTol[3], int n, const double* adPoints, NF_PLANE** ppzPlane)
{
    return gr_CalcPlaneFromPoints(adTol, 0, n, adPoints, ppzPlane);
}

int gm_CalcPlaneFromPoints2(const double adTol[3], int iVariant, int n, const double* adPoints, NF_PLANE** ppzPlane)
{
    return gr_CalcPlaneFromPoints(adTol, iVariant, n, adPoints, ppzPlane);
}
