/*
 * Finds the parameter at half the chord length of one span and inserts it into the list. A table
 * of cumulative chords over the span locates the tenth that holds the half-way point, a second
 * table over that tenth narrows it, and linear interpolation gives the parameter. The list is
 * written last, so a failing return leaves it unchanged.
 */
#include "gr_geometry/extension_vertex/gr_mkSetAddParm.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"

#include <cmath>

namespace {

const char* const c_acFile = "src/gr_geometry/gr_mkSetAddParm";
const int c_nStep = 10;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Cumulative chord lengths adCum[0 .. c_nStep] over c_nStep equal steps of [a, b].
int st_ChordTable(const double adTol[3], NW_CURVE* pzCurve, double a, double b, double* adCum)
{
    double adPrev[3], adPt[3];
    if (const int iRc = gr_gtptvc(adTol, 0, a, pzCurve, adPrev, nullptr, nullptr))
        return iRc;
    adCum[0] = 0.0;
    for (int k = 1; k <= c_nStep; ++k) {
        const double t = k == c_nStep ? b : a + (b - a) * k / c_nStep;
        if (const int iRc = gr_gtptvc(adTol, 0, t, pzCurve, adPt, nullptr, nullptr))
            return iRc;
        adCum[k] = adCum[k - 1] + st_Dist(adPrev, adPt);
        for (int m = 0; m < 3; ++m)
            adPrev[m] = adPt[m];
    }
    return 0;
}

// First step k whose cumulative range holds x; -1 when none does.
int st_FindStep(const double* adCum, double x)
{
    // Both ends of a step count, so a value on a shared boundary goes to the lower step: with ten
    // chords of 1 the target 5 gives k = 4.
    for (int k = 0; k < c_nStep; ++k)
        if (adCum[k] <= x && x <= adCum[k + 1])
            return k;
    return -1;
}

} // namespace

int gr_mkSetAddParm(const double adTol[3], NW_CURVE* pzCurve, int n, int i, double* adParam)
{
    const char* const acName = "gr_mkSetAddParm";
    if (adTol == nullptr || pzCurve == nullptr || adParam == nullptr || i < 0 || i + 1 >= n)
        return GR_FAIL_IN(c_acFile, acName, 1, "NULL pointer");
    const double dUnd = adTol[1];
    const double a = adParam[i], b = adParam[i + 1];
    double adCoarse[c_nStep + 1], adFine[c_nStep + 1];
    if (const int iRc = st_ChordTable(adTol, pzCurve, a, b, adCoarse))
        return GR_FAIL_IN(c_acFile, acName, gr_ComposeCode(iRc, 10, 2), "gr_gtptvc");
    const double dTarget = 0.5 * adCoarse[c_nStep];
    const int k = st_FindStep(adCoarse, dTarget);
    if (k < 0)
        return GR_FAIL_IN(c_acFile, acName, 1, "middle not found");
    const double dChord = adCoarse[k + 1] - adCoarse[k];
    // Keeps the division by dChord below away from zero; a span that does not move has k = 0 and a
    // chord of 0.
    if (dChord < dUnd)
        return GR_FAIL_IN(c_acFile, acName, 3, "chord interval too short");
    const double a1 = a + (b - a) * k / c_nStep, b1 = k + 1 == c_nStep ? b : a + (b - a) * (k + 1) / c_nStep;
    if (const int iRc = st_ChordTable(adTol, pzCurve, a1, b1, adFine))
        return GR_FAIL_IN(c_acFile, acName, gr_ComposeCode(iRc, 10, 2), "gr_gtptvc");
    // The finer chords sum to more than the coarse one: rescale the target.
    const double dFineTarget = (dTarget - adCoarse[k]) * adFine[c_nStep] / dChord;
    const int m = st_FindStep(adFine, dFineTarget);
    double t = 0.0;
    if (m >= 0) {
        const double dFineChord = adFine[m + 1] - adFine[m];
        const double f = dFineChord > dUnd ? (dFineTarget - adFine[m]) / dFineChord : 0.0;
        // For x = s * s on [0, 1] the target 0.5 falls in [0.49, 0.64], so a1 = 0.7; the fine
        // target 0.01 lies in the first fine chord 0.0141, f is about 0.709 and t about 0.7071.
        t = a1 + (b1 - a1) * (m + f) / c_nStep;
    } else if (std::fabs(dFineTarget - adFine[c_nStep]) < dUnd && k + 1 < c_nStep) {
        // Rounding can put the fine target just past the last sum. In the last coarse step this
        // end would be b, already in the list, hence the test on k.
        t = b1;
    } else {
        return GR_FAIL_IN(c_acFile, acName, 1, "middle not found");
    }
    // Shifts from the top down so that no value is overwritten before it has moved; adParam[n]
    // must exist.
    for (int j = n; j > i + 1; --j)
        adParam[j] = adParam[j - 1];
    adParam[i + 1] = t;
    return 0;
}
