/*
 * Decides whether a piece of a curve runs along the segment between its end points. The ends are
 * evaluated first and give the chord and its unit direction; the optional tangent test then rules
 * out a curve cheaply before the sampling starts. Samples are projected onto the chord and
 * compared with the fitting tolerance, and the first one too far off ends the test. The flag
 * starts at 1 and is only ever cleared.
 */
#include "gr_geometry/extension_vertex/gr_mcCkOnLn2.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Clears *pbFlag when either end derivative turns from the unit direction
// by more than dAngle.
int CheckAngle(const double adTol[3], double dAngle, const double adDir[3], const double adD0[3],
               const double adD1[3], int* pbFlag)
{
    if (pbFlag == nullptr)
        return GR_FAIL("CheckAngle", 1, "NULL pointer");
    if (std::fabs(hxVecAng(adTol[1], adDir, adD0)) > dAngle || std::fabs(hxVecAng(adTol[1], adDir, adD1)) > dAngle)
        *pbFlag = 0;
    return 0;
}

} // namespace

int mcCkOnLn2(const double adTol[3], double dAngle, int n, const double* adParam, NW_CURVE* pzCurve,
              int* pbStraight)
{
    const char* const acName = "mcCkOnLn2";
    if (adTol == nullptr || adParam == nullptr || pzCurve == nullptr || pbStraight == nullptr || n < 2)
        return GR_FAIL(acName, 1, "NULL pointer");
    *pbStraight = 1;
    // Without a positive angle no derivatives are requested; adD0 and adD1 then stay zero and are
    // not read.
    const int nDeriv = dAngle > 0.0 ? 1 : 0;
    const double t0 = adParam[0], t1 = adParam[n - 1];
    double adP0[3], adP1[3], adD0[3] = {0, 0, 0}, adD1[3] = {0, 0, 0};
    if (const int iRc = gr_gtptvc(adTol, nDeriv, t0, pzCurve, adP0, adD0, nullptr))
        return GR_FAIL(acName, iRc, "gr_gtptvc");
    if (const int iRc = gr_gtptvc(adTol, nDeriv, t1, pzCurve, adP1, adD1, nullptr))
        return GR_FAIL(acName, iRc, "gr_gtptvc");
    const double adChord[3] = {adP1[0] - adP0[0], adP1[1] - adP0[1], adP1[2] - adP0[2]};
    double adDir[3];
    const double dLen = hxVecNrm(adTol[1], adChord, adDir);
    // A chord this short has no usable direction, so neither the tangent test nor the projection
    // below may run.
    if (dLen < adTol[0]) {
        // Coinciding ends: no direction to measure against.
        double adMid[3];
        if (const int iRc = gr_gtptvc(adTol, 0, 0.5 * (t0 + t1), pzCurve, adMid, nullptr, nullptr))
            return GR_FAIL(acName, iRc, "gr_gtptvc");
        if (st_Dist(adMid, adP0) > adTol[2])
            *pbStraight = 0;
        return 0;
    }
    if (nDeriv == 1) {
        if (const int iRc = CheckAngle(adTol, dAngle, adDir, adD0, adD1, pbStraight))
            return GR_FAIL(acName, iRc, "CheckAngle");
        if (*pbStraight == 0)
            return 0;
    }
    for (int i = 0; i + 1 < n; ++i) {
        // The last interval stops at 7/8 because its end is the chord's own end point. Other
        // intervals include their end, so inner parameters are sampled too: n = 3 gives 8 + 7 = 15
        // samples.
        const int nLast = i + 2 == n ? 7 : 8;
        for (int j = 1; j <= nLast; ++j) {
            const double s = adParam[i] + j * (adParam[i + 1] - adParam[i]) / 8.0;
            double adP[3];
            if (const int iRc = gr_gtptvc(adTol, 0, s, pzCurve, adP, nullptr, nullptr))
                return GR_FAIL(acName, iRc, "gr_gtptvc");
            double r = 0.0;
            for (int c = 0; c < 3; ++c)
                r += (adP[c] - adP0[c]) * adDir[c];
            // Limiting the foot to the segment catches a curve that runs past an end. On a chord
            // of length 3 along x, a sample at x = 3.2 is measured from x = 3 and is 0.2 off; on
            // the unlimited line it would be 0 off.
            r = std::min(std::max(r, 0.0), dLen);
            const double adF[3] = {adP0[0] + r * adDir[0], adP0[1] + r * adDir[1], adP0[2] + r * adDir[2]};
            if (st_Dist(adP, adF) > adTol[2]) {
                *pbStraight = 0;
                return 0;
            }
        }
    }
    return 0;
}

int mcCkOnLn(const double adTol[3], int n, const double* adParam, NW_CURVE* pzCurve, int* pbStraight)
{
    return mcCkOnLn2(adTol, 0.0, n, adParam, pzCurve, pbStraight);
}
