/*
 * Chooses the polynomial degree whose surface normals agree best with the given point normals, and
 * evaluates heights and second derivatives for each degree. The choice sums the moments once,
 * solves from the plane upwards as far as the point count allows, and scores each result by its
 * mean normal deviation; the height residual plays no part. Candidates stay in local arrays until
 * the winner is known, so a failed solve leaves the outputs at their initial zeros. The curvature
 * functions supply only their own second derivative and share one helper for the projection on the
 * normal.
 */
#include "vuq_mosaic/Dravok/height/fs_HeightPoly.h"

#include "vuq_mosaic/Dravok/height/fs_HeightFit.h"
#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cmath>

namespace {

const int st_aCount[5] = {0, 3, 6, 10, 15};

using NormalFunc = int (*)(const double*, const double*, double*);
// Indexed by type, like the counts above, so entry 0 must never be called.
const NormalFunc st_aNormal[5] = {nullptr, fs_CalcPlaneHeightNormal, fs_CalcQuadraticHeightNormal,
                                  fs_CalcCubicHeightNormal, fs_CalcQuarticHeightNormal};

// Mean over the points of |n_i - n(x_i, y_i)|, the model's normal turned to
// the side of the point's normal.
double st_MeanDeviation(int32_t n, const double* adPoints, const double* adNormals, int nType, const double* c)
{
    double sum = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double* p = adPoints + 3 * static_cast<int64_t>(i);
        const double* q = adNormals + 3 * static_cast<int64_t>(i);
        double m[3];
        // A point's x and y lead its triple, so the point pointer serves directly as the position
        // argument.
        st_aNormal[nType](p, c, m);
        // The model's normal has positive z, while the data may point the other way. For q = (0,
        // 0, -1) and m = (0, 0, 1) the dot product is -1, m is flipped, and the deviation is 0
        // instead of 2.
        const double sgn = srfitDot(m, q) < 0.0 ? -1.0 : 1.0;
        const double d[3] = {q[0] - sgn * m[0], q[1] - sgn * m[1], q[2] - sgn * m[2]};
        sum += std::sqrt(srfitDot(d, d));
    }
    // The caller scores a type only once its point threshold is met, so n is at least 3 here.
    return sum / n;
}

void st_Curvature(const double adXY[2], const double* c, NormalFunc fNormal, double fdd, double* pdValue,
                  double adVector[3])
{
    adVector[0] = 0.0;
    adVector[1] = 0.0;
    adVector[2] = fdd;
    double m[3];
    fNormal(adXY, c, m);
    *pdValue = fdd * m[2];
}

} // namespace

double fs_EvalHeightPoly(const double adXY[2], int32_t nType, const double* c)
{
    if (nType < 1 || nType > 4)
        return 0.0;
    // An index means a different monomial in each type: x^2 is c[0] for type 2, c[4] for type 3
    // and c[9] for type 4.
    const double x = adXY[0], y = adXY[1];
    // Horner-like grouping by total degree, highest first.
    switch (nType) {
    case 1:
        return c[0] * x + c[1] * y + c[2];
    case 2:
        return (c[0] * x + c[1] * y) * x + c[2] * y * y + c[3] * x + c[4] * y + c[5];
    case 3:
        return ((c[0] * x + c[1] * y) * x + c[2] * y * y) * x + c[3] * y * y * y + (c[4] * x + c[5] * y) * x +
               c[6] * y * y + c[7] * x + c[8] * y + c[9];
    default: {
        const double x2 = x * x, y2 = y * y;
        return c[0] * x2 * x2 + c[1] * x2 * x * y + c[2] * x2 * y2 + c[3] * x * y2 * y + c[4] * y2 * y2 +
               c[5] * x2 * x + c[6] * x2 * y + c[7] * x * y2 + c[8] * y2 * y + c[9] * x2 + c[10] * x * y +
               c[11] * y2 + c[12] * x + c[13] * y + c[14];
    }
    }
}

int fs_FitBestHeightPoly(int32_t n, const double* adPoints, const double* adNormals, int32_t* pnType,
                         double adCoef[15], double* pdMeanDeviation)
{
    *pnType = 0;
    for (int i = 0; i < 15; ++i)
        adCoef[i] = 0.0;
    *pdMeanDeviation = 0.0;
    if (n < 0 || (n > 0 && (adPoints == nullptr || adNormals == nullptr)))
        return 1;

    HeightFitMoments zM;
    int iRc = fs_AccumulateHeightMoments(n, adPoints, zM.s, zM.r);
    if (iRc != 0)
        return iRc;

    double aCoef[5][15] = {};
    // The huge value marks a type that was not tried; it can never beat a finite deviation.
    double aDev[5] = {SRFIT_HUGE, SRFIT_HUGE, SRFIT_HUGE, SRFIT_HUGE, SRFIT_HUGE};
    int nThreshold = 3;
    // The threshold triples with each degree: 9 points try types 1 and 2, 30 points stop after
    // type 3, and 81 are needed for type 4.
    for (int t = 1; t <= 4 && n >= nThreshold; ++t, nThreshold *= 3) {
        switch (t) {
        case 1:
            iRc = fs_SolvePlaneHeight(zM.s, zM.r, aCoef[t]);
            break;
        case 2:
            iRc = fs_SolveQuadraticHeight(zM.s, zM.r, aCoef[t]);
            break;
        case 3:
            iRc = fs_SolveCubicHeight(zM.s, zM.r, aCoef[t]);
            break;
        default:
            // Last, since it overwrites the sums.
            iRc = fs_SolveQuarticHeight(zM.s, zM.r, aCoef[t]);
            break;
        }
        // A failure at a higher degree ends the whole call, even if a lower one was already
        // fitted; *pnType then stays 0.
        if (iRc != 0)
            return iRc;
        aDev[t] = st_MeanDeviation(n, adPoints, adNormals, t, aCoef[t]);
    }

    // Strict comparison: ties and non-finite deviations never displace a
    // lower degree.
    int iBest = 1;
    for (int t = 2; t <= 4; ++t)
        if (aDev[t] < aDev[iBest])
            iBest = t;
    *pnType = iBest;
    // Only the winner's own block is copied, so the entries behind it keep the zeros set at the
    // start.
    for (int i = 0; i < st_aCount[iBest]; ++i)
        adCoef[i] = aCoef[iBest][i];
    *pdMeanDeviation = aDev[iBest];
    return 0;
}

void fs_CalcPlaneCurvatureX(const double* /*adXY*/, const double* /*adCoef*/, double* pdValue, double adVector[3])
{
    adVector[0] = adVector[1] = adVector[2] = 0.0;
    *pdValue = 0.0;
}

void fs_CalcPlaneCurvatureY(const double* /*adXY*/, const double* /*adCoef*/, double* pdValue, double adVector[3])
{
    adVector[0] = adVector[1] = adVector[2] = 0.0;
    *pdValue = 0.0;
}

void fs_CalcQuadraticCurvatureX(const double adXY[2], const double c[6], double* pdValue, double adVector[3])
{
    // The mixed term c[1] * x * y has no pure second derivative, so it enters only through the
    // normal.
    st_Curvature(adXY, c, fs_CalcQuadraticHeightNormal, 2 * c[0], pdValue, adVector);
}

void fs_CalcQuadraticCurvatureY(const double adXY[2], const double c[6], double* pdValue, double adVector[3])
{
    st_Curvature(adXY, c, fs_CalcQuadraticHeightNormal, 2 * c[2], pdValue, adVector);
}

void fs_CalcCubicCurvatureX(const double adXY[2], const double c[10], double* pdValue, double adVector[3])
{
    const double x = adXY[0], y = adXY[1];
    // From c[0] x^3, c[1] x^2 y and c[4] x^2; the other monomials are at most linear in x.
    st_Curvature(adXY, c, fs_CalcCubicHeightNormal, 6 * c[0] * x + 2 * c[1] * y + 2 * c[4], pdValue, adVector);
}

void fs_CalcCubicCurvatureY(const double adXY[2], const double c[10], double* pdValue, double adVector[3])
{
    const double x = adXY[0], y = adXY[1];
    // From c[2] x y^2, c[3] y^3 and c[6] y^2, the mirror image of the x direction.
    st_Curvature(adXY, c, fs_CalcCubicHeightNormal, 2 * c[2] * x + 6 * c[3] * y + 2 * c[6], pdValue, adVector);
}

void fs_CalcQuarticCurvatureX(const double adXY[2], const double c[15], double* pdValue, double adVector[3])
{
    const double x = adXY[0], y = adXY[1];
    // For x^4 alone at x = 1 this is 12, and the reported value becomes 12 / sqrt(17), since the
    // slope there is 4.
    const double fxx = 12 * c[0] * x * x + 6 * c[1] * x * y + 2 * c[2] * y * y + 6 * c[5] * x + 2 * c[6] * y + 2 * c[9];
    st_Curvature(adXY, c, fs_CalcQuarticHeightNormal, fxx, pdValue, adVector);
}
