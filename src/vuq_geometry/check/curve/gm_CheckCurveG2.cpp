/*
 * Rates how well curvature carries across the interior knots of a curve where the basis alone does
 * not guarantee it. gm_GetNbcKnots lists the distinct knots, nwSchMnt gives their multiplicity,
 * and where that is high enough the curve is split and gm_CheckG2BetweenCurves compares the two
 * pieces. Its flag and two curvatures become one rating per knot. The positions of the extremes
 * refer to the list of rated knots, not to the curve's knot vector.
 */
#include "vuq_geometry/check/curve/gm_CheckCurveG2.h"

#include "vuq_geometry/check/curve/gm_CheckG2BetweenCurves.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

// The junction at the knot: split there, end of the first piece against
// the start of the second. 0; 1 the split; 2 the test.
int st_CheckCurveG2Seg(const double adTol[3], double dAngle, const NW_CURVE* pzCurve, double t, int* piNotG1,
                       double* pdK1, double* pdK2)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzA = nullptr;
    NW_CURVE* pzB = nullptr;
    int iRc = 0;
    if (nwBrkNb3(&zTol, t, pzCurve, &pzA, &pzB) != 0 || pzA == nullptr || pzB == nullptr) {
        iRc = 1;
    } else {
        // The first piece is taken at its end and the second at its start, which is where they
        // meet.
        const int aiEnd[2] = {1, 0};
        if (gm_CheckG2BetweenCurves(adTol, dAngle, aiEnd, pzA, pzB, piNotG1, pdK1, pdK2) != 0)
            iRc = 2;
    }
    nwFreNbs(&pzA);
    nwFreNbs(&pzB);
    return iRc;
}

void st_Free(double** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

} // namespace

int gm_CheckCurveG2(const double adTol[3], double dAngle, const NW_CURVE* pzCurve, int* pnCount, double** ppdKnots,
                    double** ppdRatings, int* piMin, int* piMax)
{
    static const char* const NAME = "gm_CheckCurveG2";
    if (pnCount == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnCount = 0;
    if (ppdKnots != nullptr)
        *ppdKnots = nullptr;
    if (ppdRatings != nullptr)
        *ppdRatings = nullptr;
    if (adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME, 11, "NULL pointer");
    const int k = pzCurve->mord;
    if (k < 2)
        return ax_Fail(NAME, 11, "ac_GetNbcOrder");
    int nKnot = 0;
    double* adValue = nullptr;
    if (gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, &adValue) != 0)
        return ax_Fail(NAME, 12, "gm_GetNbcKnots");
    // Sized for all distinct knots, an upper bound for the number rated.
    void* pvK = nullptr;
    void* pvR = nullptr;
    if (nKnot < 1 || ax_calloc(static_cast<size_t>(nKnot), sizeof(double), &pvK) != 0 ||
        ax_calloc(static_cast<size_t>(nKnot), sizeof(double), &pvR) != 0) {
        st_Free(&adValue);
        ax_free(&pvK);
        return ax_Fail(NAME, 13, "memory allocation");
    }
    double* adKnot = static_cast<double*>(pvK);
    double* adRating = static_cast<double*>(pvR);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double u = adTol[1];
    int n = 0, iMin = 0, iMax = 0, iRc = 0;
    // Runs from the second distinct knot to the last but one, since a curve end has no other side
    // to compare.
    for (int j = 1; j + 1 < nKnot && iRc == 0; ++j) {
        const double t = adValue[j];
        int32_t nMult = 0;
        if (nwSchMnt(&zTol, t, pzCurve, &nMult) != 0) {
            iRc = ax_Fail(NAME, 21, "nwSchMnt");
            break;
        }
        // Below order - 2 the basis itself is twice differentiable.
        if (nMult < k - 2)
            continue;
        int bNotG1 = 0;
        double k1 = 0.0, k2 = 0.0;
        if (st_CheckCurveG2Seg(adTol, dAngle, pzCurve, t, &bNotG1, &k1, &k2) != 0) {
            iRc = ax_Fail(NAME, 22, "gm_CheckG2BetweenCurves");
            break;
        }
        // Stays 0 when both curvatures are within u of zero: two straight sides agree.
        double r = 0.0;
        const bool b1 = std::fabs(k1) > u, b2 = std::fabs(k2) > u;
        if (bNotG1 != 0) {
            r = 2.0;
        } else if (b1 && b2) {
            // Curvatures 0.5 and 1 mean radii 2 and 1, mean 1.5, rating 0.67. The 1 and -1
            // reported for turned normals give a difference of 2 over a mean of 1, so 2.
            const double dMean = (std::fabs(1.0 / k1) + std::fabs(1.0 / k2)) * 0.5;
            r = dMean > u ? std::fabs(1.0 / k1 - 1.0 / k2) / dMean : 0.0;
        } else if (b1 != b2) {
            r = 3.0;
        }
        adKnot[n] = t;
        adRating[n] = r;
        // At the first rated knot adRating[0] is compared with itself; the strict comparisons keep
        // the earlier knot on ties.
        if (r < adRating[iMin])
            iMin = n;
        if (r > adRating[iMax])
            iMax = n;
        ++n;
    }
    st_Free(&adValue);
    // Nothing rated is a success too: the count stays 0, the arrays null, and piMin and piMax are
    // not written.
    if (iRc != 0 || n == 0) {
        st_Free(&adKnot);
        st_Free(&adRating);
        return iRc;
    }
    *pnCount = n;
    if (ppdKnots != nullptr)
        *ppdKnots = adKnot;
    else
        st_Free(&adKnot);
    if (ppdRatings != nullptr)
        *ppdRatings = adRating;
    else
        st_Free(&adRating);
    if (piMin != nullptr)
        *piMin = iMin;
    if (piMax != nullptr)
        *piMax = iMax;
    return 0;
}
