/*
 * Finds the point of a curve closest to an infinite line by sampling the curve and measuring each
 * sample with dstpln. A coarse scan over the knot spans runs first and leaves the best sample and
 * its bracket, the parameters just either side of it. The refinement rounds then resample that
 * bracket and narrow it, so they depend on the scan. Both stages share one measuring lambda, which
 * writes an improving sample straight into the caller's outputs; either stage can therefore return
 * at once when a sample is close enough.
 */
#include "vuq_geometry/interface/query/curve/gm_CalcIntNbcLine.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/construction/nw_line_step.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// Starting value for a best distance. A sample must be strictly below it to count, so a curve that
// stays 1e6 or more away from the line leaves bAny false.
constexpr double kFar = 1000000.0;
constexpr int kMaxRefineRounds = 1001;

// The best sample so far and the outputs it writes.
struct Nearest {
    double* adFoot;
    double* pdParam;
    double* adCurve;
    double dBest = kFar;
    bool bAny = false;
};

} // namespace

// Projects the point onto the line: s is the signed length from adLinePoint to the foot along the
// unit direction. For the line through (0,0,0) along (0,0,2) and the point (3,4,5), dLen is 2, s
// is 5, the foot is (0,0,5) and the distance is 5.
int dstpln(const double adPoint[3], const double adLinePoint[3], const double adLineDir[3], double* pdDist,
           double adFoot[3])
{
    if (adPoint == nullptr || adLinePoint == nullptr || adLineDir == nullptr || pdDist == nullptr || adFoot == nullptr)
        return 1;
    const double dLen =
        std::sqrt(adLineDir[0] * adLineDir[0] + adLineDir[1] * adLineDir[1] + adLineDir[2] * adLineDir[2]);
    if (dLen < 1e-8)
        return 1;
    const double d[3] = {adLineDir[0] / dLen, adLineDir[1] / dLen, adLineDir[2] / dLen};
    const double s = (adPoint[0] - adLinePoint[0]) * d[0] + (adPoint[1] - adLinePoint[1]) * d[1] +
                     (adPoint[2] - adLinePoint[2]) * d[2];
    for (int c = 0; c < 3; ++c)
        adFoot[c] = adLinePoint[c] + s * d[c];
    *pdDist = std::sqrt((adPoint[0] - adFoot[0]) * (adPoint[0] - adFoot[0]) +
                        (adPoint[1] - adFoot[1]) * (adPoint[1] - adFoot[1]) +
                        (adPoint[2] - adFoot[2]) * (adPoint[2] - adFoot[2]));
    return 0;
}

int gm_CalcIntNbcLine(const double adTol[3], const double adLinePoint[3], const double adLineDir[3],
                      const NW_CURVE* pzCurve, double adFootOnLine[3], double* pdParam, double adCurvePoint[3])
{
    const char* const acName = "gm_CalcIntNbcLine";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || adLinePoint == nullptr || adLineDir == nullptr || pzCurve == nullptr ||
            adFootOnLine == nullptr || pdParam == nullptr || adCurvePoint == nullptr)
            return ax_Fail(acName, GM_INTLINE_RC_NULL, "NULL pointer");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        int32_t k = 0;
        if (ac_GetNbcOrder(pzCurve, &k) != 0 || k < 1)
            return ax_Fail(acName, GM_INTLINE_RC_ORDER, "ac_GetNbcOrder");
        const int32_t n = pzCurve->ncpnt;
        const int m = 4 * k;
        std::vector<double> vT;
        try {
            // One buffer serves both stages: the scan needs 4k + 1 entries, a refinement round 11.
            // For k = 2 the scan needs 9, so 11 are reserved; for k = 3 it needs 13.
            vT.assign(static_cast<size_t>(std::max(m + 1, 11)), 0.0);
        } catch (const std::bad_alloc&) {
            return ax_Fail(acName, GM_INTLINE_RC_ALLOC, "ax_calloc");
        }
        Nearest z{adFootOnLine, pdParam, adCurvePoint};
        // Measures sample j of vT[0..nSample): -1 on a strict improvement,
        // -2 when it lies within pc of the line, else 0 or a failure code.
        auto measure = [&](double t, int iEvalCode, int iDistCode, double* pdBest) -> int {
            double adP[3], adF[3], d = 0.0;
            if (nwGtPtVc(&zTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
                return ax_Fail(acName, iEvalCode, "nwGtPtVc");
            if (dstpln(adP, adLinePoint, adLineDir, &d, adF) != 0)
                return ax_Fail(acName, iDistCode, "dstpln");
            // On equal distances the earlier sample stays, and a NaN distance fails the comparison
            // and is dropped as well.
            if (!(d < *pdBest))
                return 0;
            *pdBest = d;
            z.bAny = true;
            std::copy(adF, adF + 3, z.adFoot);
            *z.pdParam = t;
            std::copy(adP, adP + 3, z.adCurve);
            return d < adTol[0] ? -2 : -1;
        };
        double lo = 0.0, hi = 0.0;
        // The curve's parameter range runs from knot k - 1 to knot n: with k = 4 and n = 7 the
        // spans starting at knots 3 to 6 are scanned.
        for (int32_t i = k - 1; i <= n - 1; ++i) {
            double a = 0.0, b = 0.0;
            if (ac_GetNbcKnot(pzCurve, i, &a) != 0)
                return ax_Fail(acName, GM_INTLINE_RC_ALLOC, "ac_GetNbcKnot");
            if (ac_GetNbcKnot(pzCurve, i + 1, &b) != 0)
                return ax_Fail(acName, GM_INTLINE_RC_KNOT, "ac_GetNbcKnot");
            // Repeated knots give spans of no usable width, which would only sample one point over
            // and over.
            if (std::fabs(b - a) < adTol[1])
                continue;
            for (int j = 0; j <= m; ++j)
                vT[j] = j == m ? b : a + j * (b - a) / m;
            for (int j = 0; j <= m; ++j) {
                const int iRc = measure(vT[j], GM_INTLINE_RC_SCAN_EVAL, GM_INTLINE_RC_SCAN_DIST, &z.dBest);
                if (iRc > 0)
                    return iRc;
                if (iRc == -2)
                    return 0;
                if (iRc == -1) {
                    // The bracket stops at the span's ends, so a best sample at j = 0 gets vT[0]
                    // to vT[1]. It is kept by value because the next span overwrites vT.
                    lo = vT[std::max(j - 1, 0)];
                    hi = vT[std::min(j + 1, m)];
                }
            }
        }
        if (!z.bAny)
            return ax_Fail(acName, GM_INTLINE_RC_NO_SAMPLE, "no sample near the line");
        double dEps = 0.0;
        if (nwStEPST(&zTol, *pdParam, pzCurve, &dEps) != 0)
            return ax_Fail(acName, GM_INTLINE_RC_STEP, "nwStEPST");
        if (dEps > 10.0 * adTol[1])
            dEps *= 0.1;
        // Refinement keeps its own best and starts again from kFar, so the first round accepts
        // samples afresh. If the scan's best lay inside a span, sample j = 5 of that round falls
        // on it again.
        double dRefineBest = kFar;
        bool bImproved = true;
        for (int iRound = 0; hi - lo > dEps; ++iRound) {
            if (iRound == kMaxRefineRounds)
                return ax_Fail(acName, GM_INTLINE_RC_NO_CONVERGENCE, "could not converge");
            // A round without improvement would repeat the same parameters for ever, so the
            // bracket is cut to 80 percent around its middle: 0 to 1 becomes 0.1 to 0.9. An
            // improving round narrows it faster, to two sample steps: a best at j = 5 leaves 0.4
            // to 0.6.
            if (iRound > 0 && !bImproved) {
                const double dMid = 0.5 * (lo + hi), dHalf = 0.4 * (hi - lo);
                lo = dMid - dHalf;
                hi = dMid + dHalf;
            }
            bImproved = false;
            for (int j = 0; j <= 10; ++j)
                vT[j] = j == 10 ? hi : lo + j * (hi - lo) / 10;
            double dLo = lo, dHi = hi;
            for (int j = 0; j <= 10; ++j) {
                const int iRc = measure(vT[j], GM_INTLINE_RC_REFINE_EVAL, GM_INTLINE_RC_REFINE_DIST, &dRefineBest);
                if (iRc > 0)
                    return iRc;
                if (iRc == -2)
                    return 0;
                if (iRc == -1) {
                    bImproved = true;
                    dLo = vT[std::max(j - 1, 0)];
                    dHi = vT[std::min(j + 1, 10)];
                }
            }
            lo = dLo;
            hi = dHi;
        }
        return 0;
    });
}
