/*
 * Decides whether two UV points count as one, trying the cheap distance in the parameter plane
 * first and evaluating the surface only when that is not small enough. The public function checks
 * its pointers and passes no surface points, so both are evaluated when needed.
 */
#include "vuq_uv/uv_repair/ax_IsCoincidentUv.h"

#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

double Dist3(const double* p, const double* q)
{
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

} // namespace

int st_IsCoincidentUv(const double adTol[3], double dDist, NF_SURFACE* pzSurface, const double adA[2],
                      const double adB[2], const double* adPa, const double* adPb, int* pbCoincident)
{
    static const char* const NAME = "st_IsCoincidentUv";
    *pbCoincident = 1;
    if (std::hypot(adA[0] - adB[0], adA[1] - adB[1]) < adTol[1])
        return 0;
    double adSa[3], adSb[3], adM[3];
    if (adPa == nullptr) {
        if (ax_sfvect(adTol, 0, adA[0], adA[1], pzSurface, adSa, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 1, "ax_sfvect");
        adPa = adSa;
    }
    if (adPb == nullptr) {
        if (ax_sfvect(adTol, 0, adB[0], adB[1], pzSurface, adSb, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 2, "ax_sfvect");
        adPb = adSb;
    }
    // Written as a negated comparison so that a NaN distance counts as apart.
    if (!(Dist3(adPa, adPb) <= dDist)) {
        *pbCoincident = 0;
        return 0;
    }
    // The midpoint exposes a seam. On a unit cylinder, u = 0 and u = 2 pi at the same height are
    // one 3D point, but the midpoint u = pi lies 2 away from it, so the points are not coincident.
    if (ax_sfvect(adTol, 0, 0.5 * (adA[0] + adB[0]), 0.5 * (adA[1] + adB[1]), pzSurface, adM, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 3, "ax_sfvect");
    if (!(Dist3(adM, adPa) <= dDist && Dist3(adM, adPb) <= dDist))
        *pbCoincident = 0;
    return 0;
}

int ax_IsCoincidentUv(const double adTol[3], double dDist, NF_SURFACE* pzSurface, const double adA[2],
                      const double adB[2], int* pbCoincident)
{
    if (adTol == nullptr || pzSurface == nullptr || adA == nullptr || adB == nullptr || pbCoincident == nullptr)
        return ax_Fail("ax_IsCoincidentUv", 4, "NULL pointer");
    return st_IsCoincidentUv(adTol, dDist, pzSurface, adA, adB, nullptr, nullptr, pbCoincident);
}
