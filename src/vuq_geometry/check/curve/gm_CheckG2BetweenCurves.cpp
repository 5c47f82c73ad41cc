/*
 * Tests how two curves join at a chosen end of each, in the order position, tangent direction,
 * curvature. A gap or a tangent turn sets *piNotG1 and returns 0 with the curvatures unwritten, so
 * a caller must read the flag first; nonzero returns stand for null arguments or failed
 * evaluations.
 */
#include "vuq_geometry/check/curve/gm_CheckG2BetweenCurves.h"

#include "vuq_geometry/interface/query/curve/gm_CalcNbcCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_vector.h"

#include <cmath>

int gm_CheckG2BetweenCurves(const double adTol[3], double dAngle, const int aiEnd[2], const NW_CURVE* pzCurve1,
                            const NW_CURVE* pzCurve2, int* piNotG1, double* pdCurvature1, double* pdCurvature2)
{
    static const char* const NAME = "gm_CheckG2BetweenCurves";
    if (adTol == nullptr || aiEnd == nullptr || pzCurve1 == nullptr || pzCurve2 == nullptr || piNotG1 == nullptr ||
        pdCurvature1 == nullptr || pdCurvature2 == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double s = 0.0, e = 0.0;
    if (gm_GetCurveParamRange(pzCurve1, &s, &e) != 0)
        return ax_Fail(NAME, 2, "gm_GetCurveParamRange");
    const double t1 = aiEnd[0] == 0 ? s : e;
    if (gm_GetCurveParamRange(pzCurve2, &s, &e) != 0)
        return ax_Fail(NAME, 3, "gm_GetCurveParamRange");
    const double t2 = aiEnd[1] == 0 ? s : e;
    double p1[3], d1[3], n1[3], k1 = 0.0, p2[3], d2[3], n2[3], k2 = 0.0;
    if (gm_CalcNbcCurvature(adTol, pzCurve1, t1, p1, d1, n1, &k1) != 0)
        return ax_Fail(NAME, 4, "gm_CalcNbcCurvature");
    if (gm_CalcNbcCurvature(adTol, pzCurve2, t2, p2, d2, n2, &k2) != 0)
        return ax_Fail(NAME, 5, "gm_CalcNbcCurvature");

    *piNotG1 = 0;
    const double dGap = std::sqrt((p1[0] - p2[0]) * (p1[0] - p2[0]) + (p1[1] - p2[1]) * (p1[1] - p2[1]) +
                                  (p1[2] - p2[2]) * (p1[2] - p2[2]));
    double a = 0.0;
    // A tangent angle that cannot be computed counts as a break, like a gap above adTol[2].
    if (dGap > adTol[2] || hxVecRad(adTol[1], d1, d2, &a) != 0) {
        *piNotG1 = 1;
        return 0;
    }
    // Two starts or two ends run apart: the tangents are then opposite.
    const double dOff = aiEnd[0] == aiEnd[1] ? std::fabs(a - M_PI) : a;
    // For two starts, a = 3.10 leaves an offset of about 0.04, which passes a dAngle of 0.1.
    if (dOff > dAngle) {
        *piNotG1 = 1;
        return 0;
    }
    const auto Len = [](const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); };
    // A normal shorter than adTol[1] has no usable direction, so the curvatures go out without the
    // check on the normals.
    if (Len(n1) < adTol[1] || Len(n2) < adTol[1]) {
        *pdCurvature1 = k1;
        *pdCurvature2 = k2;
        return 0;
    }
    // Normals more than dAngle apart yield 1 and -1 as a marker of disagreement, not as measured
    // values. Otherwise curvatures below ten times adTol[0] become 0, so nearly straight sides
    // read as straight.
    double b = 0.0;
    if (hxVecRad(adTol[1], n1, n2, &b) == 0 && b > dAngle) {
        *pdCurvature1 = 1.0;
        *pdCurvature2 = -1.0;
        return 0;
    }
    *pdCurvature1 = k1 < 10.0 * adTol[0] ? 0.0 : k1;
    *pdCurvature2 = k2 < 10.0 * adTol[0] ? 0.0 : k2;
    return 0;
}
