/*
 * Compares two curvatures by their radii and computes the curvature of a NURBS curve at a
 * parameter. The comparison is one function under three names, so a change to it reaches all of
 * them. The curve evaluation gives unsigned curvatures, while the comparison also takes signed
 * ones.
 */
#include "vuq_geometry/check/gm_CalcCurvatureRadiusDifference.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>

double gm_CalcCurvatureRadiusDifference(double dUnderflow, double dA, double dB, double* pdMeasure)
{
    const bool bA = std::fabs(dA) > dUnderflow, bB = std::fabs(dB) > dUnderflow;
    double d = 0.0;
    // Signs count: curvatures 1 and -1 give |1 - (-1)| / 1 = 2, as much as straight against
    // curved, while equal signs stay below 2.
    if (bA && bB) {
        const double rA = 1.0 / dA, rB = 1.0 / dB;
        const double dMean = 0.5 * (std::fabs(rA) + std::fabs(rB));
        d = dMean > dUnderflow ? std::fabs(rA - rB) / dMean : 0.0;
    } else if (bA || bB) {
        d = 2.0;
    }
    if (pdMeasure != nullptr)
        *pdMeasure = d;
    return d;
}

double gm_CalcCurvatureRadiusDiff(double dUnderflow, double dA, double dB, double* pdMeasure)
{
    return gm_CalcCurvatureRadiusDifference(dUnderflow, dA, dB, pdMeasure);
}

double gm_CalcG2Gap(double dUnderflow, double dA, double dB, double* pdGap)
{
    return gm_CalcCurvatureRadiusDifference(dUnderflow, dA, dB, pdGap);
}

int gm_CalcNbcCurvatureValue(const double adTol[3], const NW_CURVE* pzCurve, double t, double* pdCurvature)
{
    static const char* const NAME = "gm_CalcNbcCurvatureValue";
    if (adTol == nullptr || pzCurve == nullptr || pdCurvature == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double p[3], d1[3], d2[3];
    if (nwCvDiff(&zTol, 2, t, pzCurve, p, d1, d2) != 0)
        return ax_Fail(NAME, 2, "nwCvDiff");
    const double c[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
    // Curvature is |d1 x d2| / |d1|^3; the speed test avoids dividing by zero where the first
    // derivative vanishes.
    const double dSpeed = std::sqrt(d1[0] * d1[0] + d1[1] * d1[1] + d1[2] * d1[2]);
    *pdCurvature = dSpeed > adTol[1] ? std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / (dSpeed * dSpeed * dSpeed)
                                     : 0.0;
    return 0;
}
