/*
 * Computes the unit vector that lies in the tangent plane of a surface and points out across one
 * of its four boundaries. The boundary code and parameter are turned into a surface point, poles
 * are ruled out, and cross products of the two first derivatives give the direction. Degenerate
 * places return a negative code without pushing an error, so callers can tell them from real
 * failures.
 */
#include "gr_geometry/routines/intersection/gr_GetOutGoingVector.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

const char* const NAME = "gr_GetOutGoingVector";

// c must not overlap a or b, as c[0] is written before a[0] and b[0] are last read.
void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

int gr_GetOutGoingVector(const double adTol[3], const NF_SURFACE* pzSurface, int32_t fBnd, double dParam,
                         double adOut[3], double adTangent[3])
{
    if (adOut == nullptr || adTol == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gr_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0) {
        gr_ErrorPush(NAME, 11, "gr_GetSurfParamRange", __FILE__, __LINE__);
        return 11;
    }
    double u = 0, v = 0;
    switch (fBnd) {
    case 1: u = dParam; v = v0; break;
    case 2: u = dParam; v = v1; break;
    case 3: u = u0; v = dParam; break;
    case 4: u = u1; v = dParam; break;
    default:
        gr_ErrorPush(NAME, 2, "value of fBnd is illegal", __FILE__, __LINE__);
        return 2;
    }
    int iUPole = 0, iVPole = 0;
    if (ac_GetNbfPoleFlag(pzSurface, 0, &iUPole) != 0) {
        gr_ErrorPush(NAME, 31, "ac_GetNbfPoleFlag", __FILE__, __LINE__);
        return 31;
    }
    if (ac_GetNbfPoleFlag(pzSurface, 1, &iVPole) != 0) {
        gr_ErrorPush(NAME, 32, "ac_GetNbfPoleFlag", __FILE__, __LINE__);
        return 32;
    }
    const double eps = adTol[1];
    // Pole flag 1 means the start, 2 the end and 3 both. The test uses u and v, so a boundary
    // ending in a pole of the other direction is caught too.
    if (std::fabs(u - u0) < eps && (iUPole == 1 || iUPole == 3))
        return -11;
    if (std::fabs(u - u1) < eps && (iUPole == 2 || iUPole == 3))
        return -12;
    if (std::fabs(v - v0) < eps && (iVPole == 1 || iVPole == 3))
        return -13;
    if (std::fabs(v - v1) < eps && (iVPole == 2 || iVPole == 3))
        return -14;

    double S[3], Su[3], Sv[3];
    if (nfSfVect(pzSurface, u, v, 3, S, Su, Sv) != 0) {
        gr_ErrorPush(NAME, 21, "nfSfVect", __FILE__, __LINE__);
        return 21;
    }
    // Normalises in place; the tangent handed out later is therefore a unit vector.
    if (hxVecNrm(eps, Su, Su) < eps)
        return -1;
    if (hxVecNrm(eps, Sv, Sv) < eps)
        return -2;
    double N[3], W[3];
    st_Cross(Su, Sv, N);
    // With Su = (1, 0, 0) and Sv = (0, 1, 0), N is (0, 0, 1) and N x Su is +v, hence the negation
    // at v-start; N x Sv is -u and Sv x N is +u.
    switch (fBnd) {
    case 1:
        st_Cross(N, Su, W);
        for (double& d : W)
            d = -d;
        break;
    case 2: st_Cross(N, Su, W); break;
    case 3: st_Cross(N, Sv, W); break;
    default: st_Cross(Sv, N, W); break;
    }
    // Parallel derivatives make N vanish, and W with it.
    if (hxVecNrm(eps, W, W) < eps)
        return -3;
    for (int i = 0; i < 3; ++i) {
        adOut[i] = W[i];
        if (adTangent != nullptr)
            adTangent[i] = fBnd <= 2 ? Su[i] : Sv[i];
    }
    return 0;
}
