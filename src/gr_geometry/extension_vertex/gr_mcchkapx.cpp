/*
 * Measures how far two curves lie apart, span by span, and names the parameter where the worst
 * span should be cut in half. Both public mcChkApx forms end in mcChkApx2, which runs a forward
 * pass over all spans and, if that stays within the fitting tolerance, a reverse pass over the end
 * spans. Each pass hands its running maximum to st_CalMxDst, which samples one curve and projects
 * onto the other only where the paired points are too far apart. The passes share one worst
 * distance and one worst span index, and from these the result code, split point and optional
 * lists are derived.
 */
#include "gr_geometry/extension_vertex/gr_mcchkapx.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const c_acFile = "src/gr_geometry/gr_mcchkapx";

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// First i with K[i] <= x <= K[i+1]; 1 with -1 when there is none.
int st_CalKntSegIdx(double x, int nK, const double* adK, int* piIndex)
{
    // Intervals are closed at both ends, so a value on a knot belongs to the first interval that
    // touches it. In 0,0,0,0,0.5,1,1,1,1 the value 0 gives index 0, 0.5 gives 3 and 1 gives 4. A
    // value even slightly outside the knots fails, so callers must keep theirs in range.
    for (int i = 0; i + 1 < nK; ++i)
        if (adK[i] <= x && x <= adK[i + 1]) {
            *piIndex = i;
            return 0;
        }
    *piIndex = -1;
    return 1;
}

// Largest distance of A over x0..x1 from B over y0..y1; *pdDist holds the
// caller's running maximum on entry and this span's maximum on return.
// adLoc: where x0 and x1 fall in the knot values K that set the sampling.
int st_CalMxDst(const double adTol[3], int nK, const double* adK, double x0, double x1, double y0, double y1,
                const double adLoc[2], NW_CURVE* pzA, NW_CURVE* pzB, double* pdDist)
{
    const char* const acName = "st_CalMxDst";
    const double dCoinc = adTol[0], dUnd = adTol[1], dFit = adTol[2];
    double adPair[2], dThreadFit = 0.0;
    if (nfGetTol(adPair, &dThreadFit) != 0)
        return GR_FAIL_IN(c_acFile, acName, 1, "nfGetTol");
    // The projection below sets its own thread tolerances.
    const grh::SavedTolerances zSaved;
    // The running maximum moves into d, where it only raises the threshold for projecting. The
    // output restarts at 0, so a span that is skipped leaves the caller's maximum as it was.
    double d = *pdDist;
    *pdDist = 0.0;
    double adB0[3], adB1[3];
    if (gr_gtptvc(adTol, 0, y0, pzB, adB0, nullptr, nullptr) != 0)
        return GR_FAIL_IN(c_acFile, acName, 11, "gr_gtptvc");
    if (gr_gtptvc(adTol, 0, y1, pzB, adB1, nullptr, nullptr) != 0)
        return GR_FAIL_IN(c_acFile, acName, 12, "gr_gtptvc");
    const double e = st_Dist(adB0, adB1);
    // One span over B's whole range whose ends meet: a closed curve by a
    // single span. Asked before the short-span skip, which would otherwise
    // pass it unmeasured; B's own range, which need not be [0, 1].
    double dBs = 0.0, dBe = 1.0;
    // A curve whose range cannot be read is taken to run over [0, 1]; the error is cleared and the
    // check goes on.
    if (ac_GetNbcParamRange(pzB, &dBs, &dBe) != 0) {
        erClear();
        dBs = 0.0, dBe = 1.0;
    }
    if (y0 - dBs < dUnd && dBe - y1 < dUnd && e < dCoinc)
        return -1;
    // Ends of B closer than the fitting tolerance: the span counts as distance 0 and is not
    // sampled.
    if (e < dFit)
        return 0;
    int i0 = -1, i1 = -1;
    if (st_CalKntSegIdx(adLoc[0], nK, adK, &i0) != 0)
        return GR_FAIL_IN(c_acFile, acName, 21, "st_CalKntSegIdx");
    if (st_CalKntSegIdx(adLoc[1], nK, adK, &i1) != 0)
        return GR_FAIL_IN(c_acFile, acName, 22, "st_CalKntSegIdx");
    // Four steps per knot interval touched, repeated knots included. Within one interval N is 4,
    // giving 3 samples; indices 0 and 4 give N = 20 and 19 samples. The locations must ascend, or
    // N could drop below 4.
    const int N = 4 * (i1 - i0) + 4;
    double dSpan = 0.0;
    for (int k = 1; k < N; ++k) {
        // Equal fractions of both spans are paired: for 2..5 against 0..1 with N = 4, the points
        // 2.75, 3.5, 4.25 meet 0.25, 0.5, 0.75. The ends are not sampled, so the pairing itself
        // must make the curves meet there. The min keeps rounding from stepping past the span.
        const double xa = std::min(x1, x0 + (x1 - x0) * k / N), yb = std::min(y1, y0 + (y1 - y0) * k / N);
        double adA[3], adB[3];
        if (gr_gtptvc(adTol, 0, xa, pzA, adA, nullptr, nullptr) != 0)
            return GR_FAIL_IN(c_acFile, acName, 31, "gr_gtptvc");
        if (gr_gtptvc(adTol, 0, yb, pzB, adB, nullptr, nullptr) != 0)
            return GR_FAIL_IN(c_acFile, acName, 32, "gr_gtptvc");
        double t = st_Dist(adA, adB);
        // Projection is needed only if the paired distance exceeds both the tolerance and the
        // worst found so far. Below that the paired distance is kept; it can only overstate the
        // distance to the curve.
        const double u = std::max(dFit, d);
        if (t > u) {
            // The sample pair may sit apart along the curve: the foot is the measure.
            const double adProjTol[3] = {dCoinc, dUnd, u};
            double dFoot = yb, adFoot[3];
            if (gr_cvprp1(adProjTol, u, pzB, adA, yb, &dFoot, adFoot, &t) != 0)
                return GR_FAIL_IN(c_acFile, acName, 33, "ax_cvprp1");
        }
        d = std::max(d, t);
        dSpan = std::max(dSpan, t);
    }
    *pdDist = dSpan;
    return 0;
}

// Frees the list arrays on every early return. A pointer handed to the caller must be set to null
// here first, or it would be freed twice.
struct ListHolder {
    int* piIndex = nullptr;
    double* pdParam = nullptr;
    ~ListHolder()
    {
        if (piIndex != nullptr)
            ts_free(reinterpret_cast<void**>(&piIndex));
        if (pdParam != nullptr)
            ts_free(reinterpret_cast<void**>(&pdParam));
    }
};

} // namespace

int mcChkApx2(const double adTol[3], int nK1, const double* adK1, NW_CURVE* pzC1, int n, const double* adP2,
              const double* adP1, NW_CURVE* pzC2, int iWantList, int* piSplitIndex, double* pdSplitParam,
              double* pdMaxDist, int* pnList, int** ppiListIndex, double** ppdListParam)
{
    const char* const acName = "mcChkApx2";
    if (adTol == nullptr || adK1 == nullptr || pzC1 == nullptr || adP2 == nullptr || adP1 == nullptr ||
        pzC2 == nullptr || piSplitIndex == nullptr || pdSplitParam == nullptr || n < 2 || nK1 < 2)
        return GR_FAIL_IN(c_acFile, acName, 1, "NULL Input");
    const double dUnd = adTol[1], dFit = adTol[2];
    *piSplitIndex = -1;
    *pdSplitParam = 0.0;
    // A failed preparation of either curve does not end the check.
    if (ac_PrepareNbcPolynomial(pzC1) != 0)
        ts_ErrorClear(acName, 0, "ac_PrepareNbcPolynomial", c_acFile, __LINE__);
    if (ac_PrepareNbcPolynomial(pzC2) != 0)
        ts_ErrorClear(acName, 0, "ac_PrepareNbcPolynomial", c_acFile, __LINE__);
    const bool bList = iWantList != 0;
    ListHolder zList;
    int nList = 0;
    if (bList) {
        if (pnList != nullptr)
            *pnList = 0;
        if (ppiListIndex != nullptr)
            *ppiListIndex = nullptr;
        if (ppdListParam != nullptr)
            *ppdListParam = nullptr;
        // One entry per span is enough: the forward pass adds each span at most once, and the
        // reverse pass starts again from an empty list.
        if (ts_calloc(static_cast<size_t>(n - 1), sizeof(int), reinterpret_cast<void**>(&zList.piIndex)) != 0)
            return GR_FAIL_IN(c_acFile, acName, 11, "ts_calloc");
        if (ts_calloc(static_cast<size_t>(n - 1), sizeof(double), reinterpret_cast<void**>(&zList.pdParam)) != 0)
            return GR_FAIL_IN(c_acFile, acName, 12, "ts_calloc");
    }
    double d = 0.0;
    int iWorst = 0;
    bool bClosed = false;
    // Forward pass: the source against the approximation.
    for (int i = 0; i + 1 < n && !bClosed; ++i) {
        // Goes in as the maximum so far and comes back as this span's own maximum, so it may be
        // smaller than d.
        double dSpan = d;
        const double adLoc[2] = {adP1[i], adP1[i + 1]};
        const int iRc =
            st_CalMxDst(adTol, nK1, adK1, adP1[i], adP1[i + 1], adP2[i], adP2[i + 1], adLoc, pzC1, pzC2, &dSpan);
        if (iRc > 0)
            return GR_FAIL_IN(c_acFile, acName, 21, "st_CalMxDst");
        if (iRc == -1) {
            bClosed = true;
            break;
        }
        if (dSpan > d) {
            d = dSpan;
            iWorst = i;
        }
        // Lists spans beyond twice the tolerance even when they are not the worst, so that several
        // can be split in one round.
        if (bList && dSpan > 2.0 * dFit)
            zList.piIndex[nList++] = i;
    }
    // Once the forward pass has found a span to split, the reverse pass is skipped, and the
    // distance reported covers the forward direction only.
    if (!(d > dFit) && !bClosed) {
        // Reverse pass: overshoot of the approximation near its ends.
        nList = 0;
        // The approximation's parameters are counted in the source's knots
        // after mapping its range onto theirs: the two ranges need not agree
        // (the identity when both are [0, 1]).
        double dC2s = 0.0, dC2e = 1.0;
        if (ac_GetNbcParamRange(pzC2, &dC2s, &dC2e) != 0) {
            erClear();
            dC2s = 0.0, dC2e = 1.0;
        }
        const double dScale = dC2e - dC2s > dUnd ? (adK1[nK1 - 1] - adK1[0]) / (dC2e - dC2s) : 1.0;
        const auto Map = [&](double x) {
            // With source knots running 2..5 and the approximation on 0..1, the scale is 3 and 0.5
            // maps to 3.5. The clamp matters because st_CalKntSegIdx rejects a value that rounding
            // pushed past the last knot.
            return std::min(adK1[nK1 - 1], std::max(adK1[0], adK1[0] + (x - dC2s) * dScale));
        };
        // The step visits the first and last span only: n = 5 gives s = 0 and 3, n = 2 just s = 0.
        const int E = n == 2 ? 1 : n - 2;
        for (int s = 0; s < n - 1 && !bClosed; s += E) {
            double dSpan = d;
            // Identical ranges use the parameters unmapped, so rounding cannot move one across a
            // knot and change the sample count.
            const bool bInside = adK1[0] == dC2s && adK1[nK1 - 1] == dC2e;
            const double adLoc[2] = {bInside ? adP2[s] : Map(adP2[s]), bInside ? adP2[s + 1] : Map(adP2[s + 1])};
            const int iRc = st_CalMxDst(adTol, nK1, adK1, adP2[s], adP2[s + 1], adP1[s], adP1[s + 1], adLoc, pzC2,
                                        pzC1, &dSpan);
            if (iRc > 0)
                return GR_FAIL_IN(c_acFile, acName, 22, "st_CalMxDst");
            if (iRc == -1) {
                bClosed = true;
                break;
            }
            if (dSpan > d) {
                d = dSpan;
                iWorst = s;
            }
            if (bList && dSpan > 2.0 * dFit)
                zList.piIndex[nList++] = s;
        }
    }
    int iResult = 0;
    if (d > dFit || bClosed) {
        // The index is common to both curves, so the cut is taken on the source whichever pass
        // found the span: adP1 of 2, 3, 5 with worst span 1 gives 4. A closed single span arrives
        // here with index 0 and is halved too.
        if (adP1[iWorst + 1] - adP1[iWorst] > dUnd) {
            *piSplitIndex = iWorst;
            *pdSplitParam = 0.5 * (adP1[iWorst] + adP1[iWorst + 1]);
            iResult = -1;
        } else {
            iResult = -2;
        }
        if (bList) {
            for (int j = 0; j < nList; ++j) {
                const int i = zList.piIndex[j];
                // One listed span too short to halve empties the whole list; the single split
                // point above still stands.
                if (!(adP1[i + 1] - adP1[i] > dUnd)) {
                    nList = 0;
                    break;
                }
                zList.pdParam[j] = 0.5 * (adP1[i] + adP1[i + 1]);
            }
        }
    } else {
        nList = 0;
    }
    if (pdMaxDist != nullptr)
        *pdMaxDist = d;
    // The arrays are handed over even when the count is 0, so the caller must free them after a
    // result of 0 as well. An array whose output pointer is null stays with zList and is freed on
    // return.
    if (bList) {
        if (pnList != nullptr)
            *pnList = nList;
        if (ppiListIndex != nullptr) {
            *ppiListIndex = zList.piIndex;
            zList.piIndex = nullptr;
        }
        if (ppdListParam != nullptr) {
            *ppdListParam = zList.pdParam;
            zList.pdParam = nullptr;
        }
    }
    return iResult;
}

int mcChkApx(const double adTol[3], int nK1, const double* adK1, NW_CURVE* pzC1, int nK2, const double* adK2,
             const double* adP1, NW_CURVE* pzC2, int* piSplitIndex, double* pdSplitParam)
{
    // Eight knots are the least for a clamped cubic and give n = 2, one span from adK2[3] to
    // adK2[4]; ten give four breakpoints. adP1 must hold nK2 - 6 values.
    if (adK2 == nullptr || nK2 < 8)
        return GR_FAIL_IN(c_acFile, "mcChkApx", 1, "NULL Input");
    return mcChkApx2(adTol, nK1, adK1, pzC1, nK2 - 6, adK2 + 3, adP1, pzC2, 0, piSplitIndex, pdSplitParam, nullptr,
                     nullptr, nullptr, nullptr);
}

int mcChkApx(const double adTol[3], int nK1, const double* adK1, NW_CURVE* pzC1, int n, const double* adP2,
             const double* adP1, NW_CURVE* pzC2, int iWantList, int* piSplitIndex, double* pdSplitParam,
             double* pdMaxDist, int* pnList, int** ppiListIndex, double** ppdListParam)
{
    return mcChkApx2(adTol, nK1, adK1, pzC1, n, adP2, adP1, pzC2, iWantList, piSplitIndex, pdSplitParam, pdMaxDist,
                     pnList, ppiListIndex, ppdListParam);
}
