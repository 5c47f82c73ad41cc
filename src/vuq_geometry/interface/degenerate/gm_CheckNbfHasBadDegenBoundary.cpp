/*
 * Decides whether a NURBS curve, or a boundary of a surface, is nearly collapsed, by one of three
 * measures picked with iSwitch. The surface entry point takes the four boundary curves in turn and
 * hands those not exactly degenerate to the curve entry point, which checks its arguments and
 * calls st_Check. There the control polygon comes from a working copy, while the distinct knots
 * come from the input curve. The flag is written last, so a failing curve check leaves it alone.
 */
#include "vuq_geometry/interface/degenerate/gm_CheckNbfHasBadDegenBoundary.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_geometry/check/gm_IsBezierCrv.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Frees the knot array on every return path of st_Check; ax_free takes the address of the pointer,
// hence the cast.
struct KnotsOwner {
    double* pd = nullptr;
    ~KnotsOwner() { ax_free(reinterpret_cast<void**>(&pd)); }
};

int st_Check(const double adTol[3], double x, const NW_CURVE* pzCurve, int iSwitch, int* piFlag,
             double adEndLegs[2], double adEndKnotGaps[2])
{
    static const char* const acName = "gm_CheckNbcIsBadDegen";
    const double Z = adTol[1];
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    grh::CurveHolder zCopy;
    if (nwCpyNbs(pzCurve, &zCopy.p) != 0 || zCopy.p == nullptr)
        return ax_Fail(acName, 11, "nwCpyNbs");
    // Only this mode alters the knots and control points, and it does so on the copy, so the
    // caller's curve keeps its own.
    if (iSwitch == 1) {
        int32_t iChanged = 0;
        if (nwMdfKnt(&zTol, &iChanged, &zCopy.p) != 0)
            return ax_Fail(acName, 12, "nwMdfKnt");
    }
    int n = 0;
    if (ac_GetNbcNumCpt(zCopy.p, &n) != 0)
        return ax_Fail(acName, 13, "ac_GetNbcNumCpt");
    // At least two points are needed for P(1) and P(n - 2) to exist; the check on m below does the
    // same for adK.
    if (n < 2)
        return ax_Fail(acName, 14, "invalid num of cpts");
    int m = 0;
    KnotsOwner zKnots;
    if (gm_GetNbcKnots(Z, pzCurve, &m, &zKnots.pd) != 0)
        return ax_Fail(acName, 15, "gm_GetNbcKnots");
    if (m < 2)
        return ax_Fail(acName, 32, "invalid num of knots");
    const double* adK = zKnots.pd;
    std::vector<double> vdP(static_cast<size_t>(3 * n));
    for (int i = 0; i < n; ++i)
        if (ac_GetNbcCptOrd(Z, zCopy.p, i, &vdP[static_cast<size_t>(3 * i)]) != 0)
            return ax_Fail(acName, iSwitch == 1 ? 21 : iSwitch == 2 ? 23 : 51, "ac_GetNbcCptOrd");
    auto P = [&](int i) { return &vdP[static_cast<size_t>(3 * i)]; };
    int iFlag = 0;
    if (iSwitch == 1) {
        double dMax = 0.0, dMin = std::numeric_limits<double>::infinity();
        for (int j = 1; j < n; ++j) {
            const double d = hx::Dist(P(j), P(j - 1));
            dMax = std::max(dMax, d);
            dMin = std::min(dMin, d);
        }
        // The order matters: a leg below Z overrides flag 1. Legs of 0, 0.0061 and 0.0032 with x =
        // 0.01 first give 1, then 2.
        if (dMax <= x)
            iFlag = 1;
        if (dMin < Z)
            iFlag = 2;
    } else if (iSwitch == 2) {
        int k = 0;
        if (ac_GetNbcOrder(zCopy.p, &k) != 0 || k < 2)
            return ax_Fail(acName, 22, "ac_GetNbcOrder");
        // For a cubic, k = 4 and dEps is about 3.33e-6. The k < 2 test above keeps the divisor at
        // 1 or more.
        const double dEps = 1e-5 / (k - 1);
        if (hx::Dist(P(1), P(0)) < dEps || hx::Dist(P(n - 1), P(n - 2)) < dEps) {
            iFlag = 1;
        } else {
            const double* adKnot = zCopy.p->knot;
            if (adKnot == nullptr)
                return ax_Fail(acName, 24, "knots");
            // Starts at the first knot of the curve's domain, so the repeats before it are not
            // counted. A knot within Z of the run's first value counts as a repeat.
            double dValue = adKnot[k - 1];
            int nMult = 1;
            for (int idx = k; idx <= n && iFlag == 0; ++idx) {
                if (std::fabs(adKnot[idx] - dValue) > Z) {
                    dValue = adKnot[idx];
                    nMult = 1;
                    continue;
                }
                // Cubic with knots 0 (four times), 0.5 (three times), 1 (four times): nMult
                // reaches 3 at idx = 6, giving j = 3. A double knot stops at 2 and nothing is
                // compared.
                if (++nMult < k - 1)
                    continue;
                // A joint: the curve passes through this control point.
                const int j = idx - k + 1;
                // The bounds on j keep both neighbours inside the polygon; the end legs were
                // tested before the scan.
                if (j >= 1 && j + 1 < n && (hx::Dist(P(j), P(j - 1)) < dEps || hx::Dist(P(j), P(j + 1)) < dEps))
                    iFlag = 1;
                nMult = 1;
            }
        }
    } else {
        if (m > 2) {
            int iBezier = 0;
            if (gm_IsBezierCrv(adTol, pzCurve, &iBezier) != 0)
                return ax_Fail(acName, 31, "gm_IsBezierCrv");
            // x is a by-value parameter, so the scaling stays local. With two spans, 0.0016
            // becomes 0.0032 for a Bezier curve and 0.0008 otherwise.
            x = iBezier != 0 ? 2.0 * x : 0.5 * x;
        }
        // The copy is the input unchanged in this mode.
        double adP0[3];
        if (ax_gtptvc(adTol, 0, adK[0], zCopy.p, adP0, nullptr, nullptr) != 0)
            return ax_Fail(acName, 33, "ax_gtptvc");
        // Assumed collapsed until one knot point lies farther than x from the first, which ends
        // the loop.
        iFlag = 1;
        for (int i = 1; i < m && iFlag == 1; ++i) {
            double adP[3];
            if (ax_gtptvc(adTol, 0, adK[i], zCopy.p, adP, nullptr, nullptr) != 0)
                return ax_Fail(acName, 33, "ax_gtptvc");
            if (hx::Dist(adP, adP0) > x)
                iFlag = 0;
        }
    }
    if (adEndLegs != nullptr) {
        adEndLegs[0] = hx::Dist(P(1), P(0));
        adEndLegs[1] = hx::Dist(P(n - 1), P(n - 2));
    }
    // With a single span m is 2, and both entries hold that same span.
    if (adEndKnotGaps != nullptr) {
        adEndKnotGaps[0] = adK[1] - adK[0];
        adEndKnotGaps[1] = adK[m - 1] - adK[m - 2];
    }
    *piFlag = iFlag;
    return 0;
}

} // namespace

int gm_CheckNbcIsBadDegen(const double adTol[3], double dDist, const NW_CURVE* pzCurve, int iSwitch, int* piFlag,
                          double adEndLegs[2], double adEndKnotGaps[2])
{
    static const char* const acName = "gm_CheckNbcIsBadDegen";
    if (piFlag == nullptr || adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iSwitch < 1 || iSwitch > 3)
        return ax_Fail(acName, 2, "invalid input (iSwitch)");
    // Clearing comes after the argument checks, so codes 1 and 2 leave the arrays untouched, while
    // a later failure leaves zeros.
    for (double* ad : {adEndLegs, adEndKnotGaps})
        if (ad != nullptr)
            ad[0] = ad[1] = 0.0;
    return st_Check(adTol, dDist, pzCurve, iSwitch, piFlag, adEndLegs, adEndKnotGaps);
}

int gm_CheckNbfHasBadDegenBoundary(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int iSwitch,
                                   int aiFlag[4], double adEndLegs[8], double adEndKnotGaps[8])
{
    static const char* const acName = "gm_CheckNbfHasBadDegenBoundary";
    if (aiFlag == nullptr || adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    for (int i = 0; i < 4; ++i) {
        NW_CURVE* pzBnd = nullptr;
        int iDegenerate = 0;
        if (ac_GetNbfBndCrv(pzSurface, i + 1, &pzBnd, &iDegenerate) != 0 || pzBnd == nullptr)
            return ax_Fail(acName, 13, "ac_GetNbfBndCrv");
        // The leg and gap pairs of a skipped boundary also keep their old values, so a caller that
        // reads them has to preset them.
        if (iDegenerate != 0)
            continue;
        // Boundary i owns entries 2 * i and 2 * i + 1, so v0 (i = 2) fills 4 and 5. A null array
        // is passed on as null, without the offset, because the callee tests for null.
        if (gm_CheckNbcIsBadDegen(adTol, dDist, pzBnd, iSwitch, &aiFlag[i],
                                  adEndLegs != nullptr ? adEndLegs + 2 * i : nullptr,
                                  adEndKnotGaps != nullptr ? adEndKnotGaps + 2 * i : nullptr) != 0)
            return ax_Fail(acName, 14, "gm_CheckNbcIsBadDegen");
    }
    return 0;
}
