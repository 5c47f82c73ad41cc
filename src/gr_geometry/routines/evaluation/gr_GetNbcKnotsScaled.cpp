/*
 * Builds a curve's list of distinct knots and, on request, turns the values in place into
 * distances along the curve. The list from gr_GetNbcKnots2 is complete before any scaling starts,
 * so a later check that fails can return 0 with the plain knots intact. The values are overwritten
 * only in the last loop, once range, length and smallest spacing have passed.
 */
#include "gr_geometry/routines/evaluation/gr_GetNbcKnotsScaled.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "nurbs/nw/nw_length.h"

namespace {

const char* const s_acFile = "gr_geometry/gr_GetNbcKnots";

} // namespace

int gr_GetNbcKnotsScaled(const double adTol[3], double dTol, const NW_CURVE* pzCurve, int iMode, int32_t* pnCount,
                         double** ppdValue, int32_t** ppiMult)
{
    const char* const acName = "gr_GetNbcKnotsScaled";
    if (const int iRc = gr_GetNbcKnots2(dTol, pzCurve, pnCount, ppdValue, ppiMult)) {
        gr_ErrorPush(acName, iRc, "gr_GetNbcKnots2", s_acFile, __LINE__);
        return 11;
    }
    if (iMode != 1 || ppdValue == nullptr || *ppdValue == nullptr || *pnCount < 2 || adTol == nullptr)
        return 0;
    double* ad = *ppdValue;
    const int32_t n = *pnCount;
    const double a = ad[0], b = ad[n - 1];
    if (dTol > b - a) {
        gr_ErrorClear(acName, 0, "too small param range", s_acFile, __LINE__);
        return 0;
    }
    double d = ad[1] - ad[0];
    for (int32_t i = 2; i < n; ++i)
        if (ad[i] - ad[i - 1] < d)
            d = ad[i] - ad[i - 1];
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dLen = 0.0;
    if (const int iRc = nwLenNbs2(&zTol, a, b, pzCurve, &dLen)) {
        gr_ErrorClear(acName, iRc, "nwLenNbs2", s_acFile, __LINE__);
        return 0;
    }
    const double dScale = dLen / (b - a);
    // d is a parameter spacing, so it is compared as a length: spacing 0.1 at scale 0.05 is 0.005,
    // below a dTol of 0.01.
    if (dTol > d * dScale) {
        gr_ErrorClear(acName, 0, "too small param range or too small curve length", s_acFile, __LINE__);
        return 0;
    }
    // a was copied out earlier because the first round sets ad[0] to 0. Knots 0, 1, 4 with length
    // 8 become 0, 2, 8.
    for (int32_t i = 0; i < n; ++i)
        ad[i] = (ad[i] - a) * dScale;
    return 0;
}
