/*
 * Tests whether curve A runs along curve B within a distance, by sampling A and projecting each
 * sample onto B. The public functions lead through st_Run into st_CheckSameNbs, which gathers its
 * findings in an st_Result; they differ in the outputs they hand out and in whether the extra
 * duplicate checks run. Each projection starts from the parameter found for the sample before it,
 * so the samples must be taken in A's order. The lies-on test works one way: a short A on a long B
 * can pass while the reverse fails.
 */
#include "gr_geometry/routines/evaluation/gr_CheckOnNbs.h"

#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Collects what one run finds. B parameters are recorded in the order of A's samples, so dBStart
// may be larger than dBEnd when the curves run in opposite directions.
struct st_Result {
    int32_t iOn = 0;
    double dBStart = 0.0, dBEnd = 0.0;
    // -1 means that no sample was accepted, since a distance cannot be negative.
    double dMax = -1.0;
    // Starts inverted, so the first accepted parameter becomes both minimum and maximum. Without
    // an accepted sample it stays at +infinity, -infinity.
    double adBRange[2] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    double dLeave = 0.0;
};

// Two points slightly inside the curve (closed mode) or its end control points.
int st_GetRefTerminals(const double adTol[3], double d, double L, double M, NW_CURVE* pzCurve, bool bClosed,
                       double adS[3], double adE[3])
{
    // L is the length of this curve and M that of the other one. An open comparison uses the first
    // and last control points, a closed one evaluates the curve a little inside both ends.
    const char* const acName = "st_GetRefTerminals";
    const double w = adTol[1];
    if (!bClosed) {
        if (pzCurve->ncpnt < 1)
            return GR_FAIL(acName, 11, "nwGetInt");
        if (ac_GetNbcCptOrd(w, pzCurve, 0, adS) != 0)
            return GR_FAIL(acName, 13, "ac_GetNbcCptOrd");
        if (ac_GetNbcCptOrd(w, pzCurve, pzCurve->ncpnt - 1, adE) != 0)
            return GR_FAIL(acName, 15, "ac_GetNbcCptOrd");
        return 0;
    }
    double e = 0.0;
    // The inward step is a fraction of the parameter range, at most 5 percent. With L = 100, M =
    // 40 and d = 0.5 it is min(2, 0.5) / 100 = 0.005, so a range 0 to 10 is evaluated at 0.05 and
    // 9.95. For a curve no longer than w it stays 0, which also avoids the division.
    if (L > w)
        e = std::clamp(std::min(0.05 * M, d) / L, 0.0, 0.05);
    double a = 0.0, b = 0.0;
    if (gr_GetCurveParamRange(pzCurve, &a, &b) != 0)
        return GR_FAIL(acName, 21, "gr_GetCurveParamRange");
    if (gr_gtptvc(adTol, 0, (1 - e) * a + e * b, pzCurve, adS, nullptr, nullptr) != 0 ||
        gr_gtptvc(adTol, 0, (1 - e) * b + e * a, pzCurve, adE, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 22, "gr_gtptvc");
    return 0;
}

// Finds out whether B runs against A and how far apart the matching ends lie. On a closed curve
// both ends meet at the same place and cannot show the direction, so points slightly inside are
// used for pairing.
int st_CalcTerminalMovement(const double adTol[3], double d, NW_CURVE* pzA, NW_CURVE* pzB, bool* pbRev,
                            double* pdStart, double* pdEnd)
{
    const char* const acName = "st_CalcTerminalMovement";
    double LA = 0.0, LB = 0.0;
    if (gr_CalculateCurveLengthByPassPoints(adTol, pzA, &LA) != 0)
        return GR_FAIL(acName, 1, "gr_CalculateCurveLengthByPassPoints");
    if (gr_CalculateCurveLengthByPassPoints(adTol, pzB, &LB) != 0)
        return GR_FAIL(acName, 2, "gr_CalculateCurveLengthByPassPoints");
    int iClsA = 0, iClsB = 0;
    // Here d serves as the closing tolerance, and the result is stored in the curve, which is why
    // the curves are not const.
    if (gr_CheckNbcOpnCls(adTol, d, pzA, &iClsA) != 0)
        return GR_FAIL(acName, 3, "gr_CheckNbcOpnCls");
    if (gr_CheckNbcOpnCls(adTol, d, pzB, &iClsB) != 0)
        return GR_FAIL(acName, 4, "gr_CheckNbcOpnCls");
    // One closed curve is enough to use inner points on both, so that the four distances compare
    // like with like.
    const bool bClosed = iClsA >= 1 || iClsB >= 1;
    double aS[3], aE[3], bS[3], bE[3];
    if (st_GetRefTerminals(adTol, d, LA, LB, pzA, bClosed, aS, aE) != 0)
        return GR_FAIL(acName, 11, "st_GetRefTerminals");
    if (st_GetRefTerminals(adTol, d, LB, LA, pzB, bClosed, bS, bE) != 0)
        return GR_FAIL(acName, 12, "st_GetRefTerminals");
    const double dSS = st_Dist(aS, bS), dSE = st_Dist(aS, bE), dES = st_Dist(aE, bS), dEE = st_Dist(aE, bE);
    // The closest pair decides the direction. If a same-way pair and a crossed pair tie, the sums
    // decide: with dSS = dSE = 1, dES = 2 and dEE = 4 the crossed sum 3 is below 5, so B counts as
    // reversed.
    const double dMin = std::min({dSS, dSE, dES, dEE});
    *pbRev = dMin == dSE || dMin == dES;
    if (*pbRev && (dMin == dSS || dMin == dEE))
        *pbRev = dSE + dES < dSS + dEE;
    if (bClosed) {
        // The pairing was decided on inner points; measure on the end points.
        if (st_GetRefTerminals(adTol, d, LA, LB, pzA, false, aS, aE) != 0)
            return GR_FAIL(acName, 11, "st_GetRefTerminals");
        if (st_GetRefTerminals(adTol, d, LB, LA, pzB, false, bS, bE) != 0)
            return GR_FAIL(acName, 12, "st_GetRefTerminals");
    }
    *pdStart = *pbRev ? st_Dist(aS, bE) : st_Dist(aS, bS);
    *pdEnd = *pbRev ? st_Dist(aE, bS) : st_Dist(aE, bE);
    return 0;
}

// A shortcut for two nearly straight curves. False means that nothing was shown this way, not that
// the curves differ, so errors are cleared from the stack and the caller goes on to sampling.
bool st_CheckCurvesDuplicate(const double adTol[3], double d, const NW_CURVE* pzA, const NW_CURVE* pzB)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double aaA[2][3], aaB[2][3], adDir[3], dDevA = 0.0, dDevB = 0.0;
    int iA = 0, iB = 0;
    if (gm_IsLinearCurve(&zTol, d, pzA, &iA, aaA, adDir, &dDevA) != 0 ||
        gm_IsLinearCurve(&zTol, d, pzB, &iB, aaB, adDir, &dDevB) != 0) {
        erClear();
        return false;
    }
    if (iA == 0 || iB == 0)
        return false;
    const double a = st_Dist(aaA[0], aaB[0]), b = st_Dist(aaA[1], aaB[1]);
    const double c = st_Dist(aaA[0], aaB[1]), e = st_Dist(aaA[1], aaB[0]);
    double t = 0.0;
    // Ends are matched in the same direction first, then crossed; both pairs must be closer than
    // d.
    if (a < d && b < d)
        t = std::max(a, b);
    else if (c < d && e < d)
        t = std::max(c, e);
    else
        return false;
    // The end gap and both deviations from straightness are added as a worst case. With d = 0.01,
    // a gap of 0.004 and deviations of 0.003 and 0.002 make 0.009, which passes.
    return t + dDevA + dDevB <= d;
}

// The engine of every lies-on and duplicate test.
int st_CheckSameNbs(const double adTol[3], double d, NW_CURVE* pzA, NW_CURVE* pzB, const double* adARange,
                    bool bThorough, st_Result& z)
{
    // Runs the cheap tests first and samples only if they leave the question open. Returning 0
    // means that the test was carried out; the answer is in z.iOn, which stays 0 on the early
    // exits that find A leaving B.
    const char* const acName = "st_CheckSameNbs";
    const double w = adTol[1];
    if (pzA == nullptr || pzB == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    // The duplicate shortcuts can only confirm. A hit returns before sampling, so z then holds its
    // starting values except for iOn; a failed comparison is cleared and the full test follows.
    if (bThorough) {
        int32_t iSame = 0, iDir = 0;
        if (gr_AreCompletelySameNbc(adTol, d, 1, pzA, pzB, &iSame, &iDir) != 0)
            erClear();
        if (iSame != 0 || st_CheckCurvesDuplicate(adTol, d, pzA, pzB)) {
            z.iOn = 1;
            return 0;
        }
    }
    // The preparation is optional for what follows, so its errors are dropped instead of ending
    // the test.
    if (ac_PrepareNbcPolynomial(pzA) != 0 || ac_PrepareNbcPolynomial(pzB) != 0)
        erClear();
    bool bRev = false;
    double dStart = 0.0, dEnd = 0.0;
    // Needed in both modes: the end distances serve the duplicate test, while bRev also picks the
    // end of B where the sampling starts.
    if (const int iRc = st_CalcTerminalMovement(adTol, d, pzA, pzB, &bRev, &dStart, &dEnd))
        return iRc;
    double b0 = 0.0, b1 = 0.0, a0 = 0.0, a1 = 0.0;
    if (gr_GetCurveParamRange(pzB, &b0, &b1) != 0 || gr_GetCurveParamRange(pzA, &a0, &a1) != 0)
        return GR_FAIL(acName, 2, "gr_GetCurveParamRange");
    // Duplicates must agree at their ends. Without this, an A covering just half of B would pass
    // the sampling below.
    if (bThorough && (dStart > d || dEnd > d)) {
        z.dLeave = b0;
        return 0;
    }
    // The range may be given in either order and is cut to A's own: on a curve from 0 to 10, the
    // range 8, -2 becomes 0 to 8.
    if (adARange != nullptr) {
        a0 = std::max(a0, std::min(adARange[0], adARange[1]));
        a1 = std::min(a1, std::max(adARange[0], adARange[1]));
    }
    // Rough test: A's ends inside B's box grown by d.
    {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double adMin[3], adMax[3];
        if (nwBoxNbs2(&zTol, pzB, 3, adMin, adMax) != 0)
            return GR_FAIL(acName, 2, "nwBoxNbs2");
        // If an end of the tested stretch lies outside the grown box, it cannot be within d of B,
        // and the projections are saved.
        for (const double t : {a0, a1}) {
            double P[3];
            if (gr_gtptvc(adTol, 0, t, pzA, P, nullptr, nullptr) != 0)
                return GR_FAIL(acName, 2, "gr_gtptvc");
            for (int k = 0; k < 3; ++k)
                if (P[k] < adMin[k] - d || P[k] > adMax[k] + d) {
                    z.dLeave = t;
                    return 0;
                }
        }
    }
    int32_t nKnot = 0;
    double* pdKnot = nullptr;
    if (gr_GetNbcKnots(w, pzA, &nKnot, &pdKnot) != 0)
        return GR_FAIL(acName, 31, "gr_GetNbcKnots");
    // The knot array is copied and released at once, so none of the later returns has to free it.
    std::vector<double> vdK(pdKnot, pdKnot + nKnot);
    ts_free(reinterpret_cast<void**>(&pdKnot));
    // Rebuilds the list as a0, the knots inside, a1. Knots within w of a limit are left out to
    // avoid tiny intervals: knots 0, 1, 2, 3 with the range 0.5 to 2 give 0.5, 1, 2, where the
    // last value comes from a1.
    if (adARange != nullptr) {
        std::vector<double> v{a0};
        for (const double k : vdK)
            if (k > a0 + w && k < a1 - w)
                v.push_back(k);
        v.push_back(a1);
        vdK.swap(v);
    }
    if (vdK.size() < 2)
        vdK = {a0, a1};
    // Steps per knot interval follow the higher order of the two curves, with 3 raised to 4 and
    // the number tripled when A's flag is not 0, undecided -1 included. Order 3 with a rational A
    // gives 12.
    int o = std::max(pzA->mord, pzB->mord);
    if (o == 3)
        o = 4;
    if (pzA->ratflg != 0)
        o *= 3;
    // A's start is expected at B's end when the directions are opposed, so the first projection
    // begins there.
    double g = bRev ? b1 : b0;
    bool bFirst = true;
    const size_t nInt = vdK.size() - 1;
    for (size_t i = 0; i < nInt; ++i) {
        const double s = (vdK[i + 1] - vdK[i]) / o;
        // Only the last interval includes its end point, so a shared knot is sampled once: two
        // intervals with o = 4 give 4 + 5 = 9 samples.
        const int nSample = i + 1 == nInt ? o + 1 : o;
        for (int m = 0; m < nSample; ++m) {
            // The last sample takes the knot itself, not the sum of steps, so rounding cannot
            // carry it past the end.
            const double t = m == o ? vdK[i + 1] : vdK[i] + m * s;
            double P[3], F[3], tB = g, h = 0.0;
            if (gr_gtptvc(adTol, 0, t, pzA, P, nullptr, nullptr) != 0)
                return GR_FAIL(acName, 32, "gr_gtptvc");
            // The projection starting at the previous parameter comes first. It may settle on the
            // wrong part of B, so a distance above d is not yet a verdict.
            if (gr_cvprp1(adTol, adTol[2], pzB, P, g, &tB, F, &h) != 0)
                return GR_FAIL(acName, 33, "gr_cvprp1");
            double tFound = tB;
            if (h > d) {
                double tB0 = g, h0 = 0.0;
                if (gr_cvprp0(adTol, adTol[2], pzB, P, &tB0, F, &h0) != 0)
                    return GR_FAIL(acName, 33, "gr_cvprp0");
                if (h0 > d) {
                    // A different foot point that is still too far away settles the matter: A
                    // leaves B at t. If the parameter has not moved from g, one more attempt is
                    // made from a shifted start.
                    if (std::fabs(tB0 - g) >= w) {
                        z.dLeave = t;
                        return 0;
                    }
                    // The start moves a fifth of a step in the direction of travel and is kept
                    // inside B's range: with g = 1 and s = 0.5 it is 1.1, or 0.9 when B is
                    // reversed.
                    double g2 = std::clamp(g + (bRev ? -0.2 : 0.2) * s, b0, b1), h2 = 0.0, tB2 = g2;
                    if (gr_cvprp1(adTol, adTol[2], pzB, P, g2, &tB2, F, &h2) != 0)
                        return GR_FAIL(acName, 33, "gr_cvprp1");
                    if (h2 > d) {
                        z.dLeave = t;
                        return 0;
                    }
                    tFound = tB2;
                } else {
                    tFound = tB0;
                }
            }
            // The accepted parameter becomes the next starting value, which keeps the search
            // moving along B with A.
            g = tFound;
            z.adBRange[0] = std::min(z.adBRange[0], g);
            z.adBRange[1] = std::max(z.adBRange[1], g);
            if (bFirst)
                z.dBStart = g;
            bFirst = false;
            z.dBEnd = g;
            z.dMax = std::max(z.dMax, h);
        }
    }
    z.iOn = 1;
    return 0;
}

// Sets the answer to 0 before the work starts and changes it only on success, so a failure cannot
// be taken for a hit. Null curves are caught one level down.
int st_Run(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, const double* adARange, bool bThorough,
           int32_t* piOn, st_Result& z)
{
    if (piOn == nullptr || adTol == nullptr)
        return GR_FAIL("st_CheckSameNbs", 1, "NULL pointer");
    *piOn = 0;
    const int iRc = st_CheckSameNbs(adTol, dTol, pzA, pzB, adARange, bThorough, z);
    if (iRc == 0)
        *piOn = z.iOn;
    return iRc;
}

} // namespace

int gr_CheckOnNbs4(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, const double* adARange,
                   int32_t* piOn, double* pdBStart, double* pdBEnd, double* pdMaxDist, double* adBRange,
                   double* pdLeave)
{
    st_Result z;
    // The duplicate checks are off here, so the ends of A need not match those of B.
    const int iRc = st_Run(adTol, dTol, pzA, pzB, adARange, false, piOn, z);
    // The distance and the B range are handed out even on failure, and then cover the samples
    // accepted so far. The remaining outputs are written on success only.
    if (pdMaxDist != nullptr)
        *pdMaxDist = z.dMax;
    if (adBRange != nullptr) {
        adBRange[0] = z.adBRange[0];
        adBRange[1] = z.adBRange[1];
    }
    if (iRc != 0)
        return iRc;
    if (pdBStart != nullptr)
        *pdBStart = z.dBStart;
    if (pdBEnd != nullptr)
        *pdBEnd = z.dBEnd;
    // This is the parameter on A where the test gave up. It has a meaning only while *piOn is 0;
    // after a hit it is the initial 0.
    if (pdLeave != nullptr)
        *pdLeave = z.dLeave;
    return 0;
}

int gr_CheckOnNbs3(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int32_t* piOn, double* pdBStart,
                   double* pdBEnd, double* pdMaxDist)
{
    return gr_CheckOnNbs4(adTol, dTol, pzA, pzB, nullptr, piOn, pdBStart, pdBEnd, pdMaxDist, nullptr, nullptr);
}

int gr_CheckOnNbs2(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int32_t* piOn, double* pdBStart,
                   double* pdBEnd)
{
    return gr_CheckOnNbs4(adTol, dTol, pzA, pzB, nullptr, piOn, pdBStart, pdBEnd, nullptr, nullptr, nullptr);
}

int gr_CheckOnNbs(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int32_t* piOn)
{
    return gr_CheckOnNbs4(adTol, dTol, pzA, pzB, nullptr, piOn, nullptr, nullptr, nullptr, nullptr, nullptr);
}

int gr_CheckDuplicateNbs(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int32_t* piDup)
{
    st_Result z;
    return st_Run(adTol, dTol, pzA, pzB, nullptr, true, piDup, z);
}

// Asks in both directions, because one run samples only its first curve: a detour of B between
// matching ends could go unnoticed while A is being sampled.
int gr_CheckDuplicateNbs2(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int32_t* piDup)
{
    const char* const acName = "gr_CheckDuplicateNbs2";
    if (piDup == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    *piDup = 0;
    int32_t iOn = 0;
    if (const int iRc = gr_CheckDuplicateNbs(adTol, dTol, pzA, pzB, &iOn))
        return GR_FAIL(acName, iRc, "gr_CheckDuplicateNbs");
    // A negative first answer is final, which saves the second run.
    if (iOn == 0)
        return 0;
    // With the roles exchanged, B is sampled against A, and this answer becomes the result.
    if (const int iRc = gr_CheckDuplicateNbs(adTol, dTol, pzB, pzA, &iOn))
        return GR_FAIL(acName, iRc, "gr_CheckDuplicateNbs");
    *piDup = iOn;
    return 0;
}
