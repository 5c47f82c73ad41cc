/*
 * Builds a right-handed orthonormal frame from three points, and allocates the plane record only
 * after the points pass, so a refused set leaves nothing to free.
 */
#include "gr_geometry/gr_CalcPlaneFromPoints.h"

#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_vector.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The analytic form code of a plane.
const int32_t kPlaneForm = 1;

// r must not overlap a or b, which are still read after r[0] is written.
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
    // u and w are unit vectors, so n has the sine of their angle as length and the collinearity
    // test ignores point spacing.
    st_Cross(u, w, n);
    if (hxVecUnt(adTol[1], n, nn) != 0)
        return -1;
    // Already unit length, as nn and u are perpendicular units: nn (0, -1, 0) and u (1, 0, 0) give
    // v (0, 0, 1).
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
