/*
 * Measures a curve's length in two ways: by adding up the chords between equally spaced curve
 * points, or by the library's length routine over the whole parameter range. The chord walk can
 * take a limit, and then it also answers whether the piece stays within it and ends early once it
 * does not. Measuring a part is the same walk with the limit switched off by a negative value.
 */
#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"

#include <cmath>

namespace {

const char* const s_acFile = "gr_geometry/ax_CheckOneSegCurveLengthIsSmall";

} // namespace

int ax_CheckOneSegCurveLengthIsSmall(const double adTol[3], double dLimit, NW_CURVE* pzCurve, double t0, double t1,
                                     int nStep, int* pbSmall, double* pdLength)
{
    const char* const acName = "ax_CheckOneSegCurveLengthIsSmall";
    // The flag pointer is needed only with a positive limit, because the final write to it has no
    // null test of its own.
    if (pdLength == nullptr || (dLimit > 0.0 && pbSmall == nullptr) || adTol == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    *pdLength = 0.0;
    if (pbSmall != nullptr)
        *pbSmall = 0;
    // This comes before the step count check, so a vanishing range succeeds with length 0 even
    // when nStep is 0.
    if (std::fabs(t1 - t0) < adTol[1])
        return 0;
    if (nStep < 1) {
        gr_ErrorPush(acName, 2, "illegal step count", s_acFile, __LINE__);
        return 2;
    }
    // Negative when t1 lies below t0; the walk then runs downwards. From 0 to 1 in 4 steps it is
    // 0.25, from 1 to 0 it is -0.25.
    const double dStep = (t1 - t0) / nStep;
    double adPrev[3], adCur[3];
    if (const int iRc = gr_gtptvc(adTol, 0, t0, pzCurve, adPrev, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "gr_gtptvc", s_acFile, __LINE__);
        return iRc;
    }
    double dLen = 0.0, t = t0;
    for (int i = 1; i <= nStep; ++i) {
        // Repeated adding gathers rounding error: ten steps of 0.1 from 0 give 0.9999999999999999,
        // not 1, so the end has to be set explicitly.
        t += dStep;
        // The last step, and any that would pass the end, ends exactly there.
        if (i == nStep || (dStep > 0.0 ? t > t1 : t < t1))
            t = t1;
        if (const int iRc = gr_gtptvc(adTol, 0, t, pzCurve, adCur, nullptr, nullptr)) {
            gr_ErrorPush(acName, iRc, "gr_gtptvc", s_acFile, __LINE__);
            return iRc;
        }
        dLen += std::sqrt((adCur[0] - adPrev[0]) * (adCur[0] - adPrev[0]) +
                          (adCur[1] - adPrev[1]) * (adCur[1] - adPrev[1]) +
                          (adCur[2] - adPrev[2]) * (adCur[2] - adPrev[2]));
        *pdLength = dLen;
        // On this early exit the output holds only the length walked so far, which is already
        // above the limit, and the flag keeps its initial 0.
        if (dLimit > 0.0 && dLen > dLimit)
            return 0;
        adPrev[0] = adCur[0];
        adPrev[1] = adCur[1];
        adPrev[2] = adCur[2];
        // The exact comparison is reliable because t was assigned from t1; it ends the walk if the
        // end was reached before the last step.
        if (t == t1)
            break;
    }
    if (dLimit > 0.0)
        *pbSmall = 1;
    return 0;
}

int gr_CalculatePartCurveLengthByPassPoints(const double adTol[3], NW_CURVE* pzCurve, double t0, double t1,
                                            int nStep, double* pdLength)
{
    return ax_CheckOneSegCurveLengthIsSmall(adTol, -1.0, pzCurve, t0, t1, nStep, nullptr, pdLength);
}

int gr_CalculateCurveLengthByPassPoints(const double adTol[3], const NW_CURVE* pzCurve, double* pdLength)
{
    const char* const acName = "gr_CalculateCurveLengthByPassPoints";
    if (adTol == nullptr || pdLength == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    double t0 = 0.0, t1 = 0.0;
    if (const int iRc = ac_GetNbcParamRange(pzCurve, &t0, &t1)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbcParamRange", s_acFile, __LINE__);
        return iRc;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (const int iRc = nwLenNbs2(&zTol, t0, t1, pzCurve, pdLength)) {
        gr_ErrorPush(acName, iRc, "nwLenNbs2", s_acFile, __LINE__);
        return iRc;
    }
    return 0;
}
