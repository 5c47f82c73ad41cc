/*
 * Compares a cubic approximation with its source curve span by span and decides whether the
 * largest gap stays within the fitting tolerance. For each span mcCkApx0 takes source points
 * between two pass parameters, at equal parameter or arc-length steps, and pairs each with a
 * guessed point on the cubic; a pair that would raise the maximum is measured again by projection.
 * The arc-length mode first fills a LengthTable, which st_CalcParamFromCrvLength then searches for
 * each sample. The start point and start parameter are carried from span to span, so the spans
 * must be walked in ascending order.
 */
#include "gr_geometry/extension_vertex/gr_mcCkApx0.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/routines/evaluation/gr_SamplePointsOnCurve.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/construction/nwPosLen.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_construct.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

const char* const c_acFile = "src/gr_geometry/gr_mcCkApx0";
// Weights whose ratio exceeds this inside one span bend the parameterisation
// enough to need a denser sampling.
const double c_dWeightRatio = 1.414213562373095;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// First j with adBreak[j] <= x <= adBreak[j + 1]; the nearest end interval
// for a value outside.
int st_BreakInterval(double x, int nBreak, const double* adBreak)
{
    // A value on an inner breakpoint belongs to the lower interval: with breaks 0, 1, 2 the value
    // 1 gives 0.
    for (int j = 0; j + 1 < nBreak; ++j)
        if (adBreak[j] <= x && x <= adBreak[j + 1])
            return j;
    return x < adBreak[0] ? 0 : nBreak - 2;
}

// Whether a rational source inside [N, M] (one breakpoint interval) needs
// the denser sampling: its weights there vary by more than c_dWeightRatio or
// turn negative, and [N, M] falls into at most two spans of the approximation.
int st_IsNeedDivMore(const double adTol[3], int nBreak, const double* adBreak, NW_CURVE* pzSrc, NW_CURVE* pzApx,
                     double dApx0, double dApx1, double N, double M, bool* pbMore)
{
    const char* const acName = "st_IsNeedDivMore";
    const double dUnd = adTol[1];
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    *pbMore = false;
    const double dRange = adBreak[nBreak - 1] - adBreak[0];
    if (dRange < dUnd)
        return GR_FAIL_IN(c_acFile, acName, 1, "illegal knot array");
    // Carries a source parameter linearly into the range of the approximation: with breaks from 2
    // to 5 and an approximation over [0, 1], 3.5 becomes 0.5.
    const auto Map = [&](double x) { return dApx0 + (x - adBreak[0]) * (dApx1 - dApx0) / dRange; };
    int32_t iN = 0, iM = 0;
    if (nwGetIs(&zTol, Map(N), &iN, pzApx) != 0)
        return GR_FAIL_IN(c_acFile, acName, 13, "nwGetIs");
    if (nwGetIs(&zTol, Map(M), &iM, pzApx) != 0)
        return GR_FAIL_IN(c_acFile, acName, 14, "nwGetIs");
    if (std::abs(iM - iN) > 1)
        return 0;
    int32_t iOrder = 0, nCpt = 0, nKnot = 0, iSeg = 0;
    if (nwGetInt(pzSrc, &iOrder, &nCpt, &nKnot) != 0)
        return GR_FAIL_IN(c_acFile, acName, 15, "nwGetInt");
    // The control points that act on the source span holding N.
    if (nwGetIs(&zTol, N, &iSeg, pzSrc) != 0)
        return GR_FAIL_IN(c_acFile, acName, 13, "nwGetIs");
    double dMin = 0.0, dMax = 0.0;
    // For order 4 and span 5 these are control points 2 to 5. The index is clamped below, so a
    // span near either end does not read outside the array.
    for (int i = iSeg - iOrder + 1; i <= iSeg; ++i) {
        double w = 0.0;
        if (ac_GetNbcWeight(pzSrc, std::max(0, std::min(nCpt - 1, i)), &w) != 0)
            return GR_FAIL_IN(c_acFile, acName, 16, "ac_GetNbcWeight");
        // A weight near zero is an error, and a negative one returns early, so dMin is positive
        // when the ratio is formed. Weights 1 and 1.5 give 1.5 and ask for more samples.
        if (std::fabs(w) < dUnd)
            return GR_FAIL_IN(c_acFile, acName, 17, "zero weight");
        if (w < 0.0) {
            *pbMore = true;
            return 0;
        }
        dMin = i == iSeg - iOrder + 1 ? w : std::min(dMin, w);
        dMax = std::max(dMax, w);
    }
    *pbMore = dMax / dMin > c_dWeightRatio - dUnd;
    return 0;
}

// Cumulative arc lengths of the source over its length samples.
struct LengthTable {
    // Both have the same size; vLength[i] is the length from vParam[0] to vParam[i]. They stay
    // empty unless sampling goes by length.
    std::vector<double> vParam, vLength;
};

// The parameter at arc length L from N over the table: the sample interval
// holding the target, then a secant search inside it. 0; -1 not found; 2,
// 11 nwLenNbs; 3 the first interval disagrees with the table.
int st_CalcParamFromCrvLength(const double adTol[3], NW_CURVE* pzSrc, const LengthTable& zTab, double N, double L,
                              double* pdT)
{
    const char* const acName = "st_CalcParamFromCrvLength";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double dCoinc = adTol[0], dUnd = adTol[1];
    const int n = static_cast<int>(zTab.vParam.size());
    int i = -1;
    // The intervals are half open, so an N at or past the last sample is not found and the caller
    // has to take its other route.
    for (int k = 0; k + 1 < n; ++k)
        if (zTab.vParam[k] <= N && N < zTab.vParam[k + 1]) {
            i = k;
            break;
        }
    if (i < 0)
        return -1;
    // The first interval is entered at N, not at its start, so its remaining length has to be
    // measured and cannot come from the table.
    double a = N, b = zTab.vParam[i + 1], e = 0.0;
    if (nwLenNbs(&zTol, a, b, pzSrc, &e) != 0)
        return GR_FAIL_IN(c_acFile, acName, 2, "nwLenNbs");
    // The rest of an interval cannot be longer than the whole of it.
    if (e > zTab.vLength[i + 1] - zTab.vLength[i] + dUnd)
        return GR_FAIL_IN(c_acFile, acName, 3, "calculation of nwLenNbs() is not correct");
    // Leaves L as the length still to go from a, and L < e. With 1 left in the first interval, 3
    // in the next and L = 2.5, the walk stops in the second with L = 1.5 and the first guess is
    // its middle. For L >= 0 an interval of zero length is stepped over, so e is positive in the
    // division.
    while (L >= e) {
        L -= e;
        if (++i + 1 >= n)
            return -1;
        a = zTab.vParam[i];
        b = zTab.vParam[i + 1];
        e = zTab.vLength[i + 1] - zTab.vLength[i];
    }
    double g = a + (b - a) * L / e;
    for (int it = 0; it < 100; ++it) {
        double Lg = 0.0;
        if (nwLenNbs(&zTol, a, g, pzSrc, &Lg) != 0)
            return GR_FAIL_IN(c_acFile, acName, 11, "nwLenNbs");
        if (std::fabs(L - Lg) < 0.1 * dCoinc) {
            *pdT = g;
            return 0;
        }
        // Keeps L as the target measured from a and e as the length of [a, b]. On [0, 1] with e =
        // 4 and L = 1 the guess is 0.25; if the length up to there is 0.5, a becomes 0.25, L 0.5,
        // e 3.5 and the next guess 0.25 + 0.75 * 0.5 / 3.5 = 0.357.
        if (L < Lg) {
            b = g;
            e = Lg;
        } else {
            a = g;
            L -= Lg;
            e -= Lg;
        }
        // No length is left to divide by, so the current guess stands.
        if (!(e > dUnd)) {
            *pdT = g;
            return 0;
        }
        const double h = a + (b - a) * L / e;
        // A further step would move less than the underflow tolerance or has run up against b.
        if (std::fabs(h - g) < dUnd || std::fabs(b - h) < dUnd) {
            *pdT = h;
            return 0;
        }
        g = h;
    }
    return -1;
}

// Owns the two record arrays until they are handed to the caller. An early return frees them here;
// a hand-over must clear the pointer, or the caller's array would be freed as well.
struct OutArrays {
    int* piSpan = nullptr;
    double* pdParam = nullptr;
    ~OutArrays()
    {
        if (piSpan != nullptr)
            ts_free(reinterpret_cast<void**>(&piSpan));
        if (pdParam != nullptr)
            ts_free(reinterpret_cast<void**>(&pdParam));
    }
};

} // namespace

int mcCkApx0(const double adTol[3], int nBreak, const double* adBreak, NW_CURVE* pzSrc, int nKnot,
             const double* adKnot, const double* adPass, NW_CURVE* pzApx, int iByLength, int* piSpan,
             double* pdParam, int* pnRecord, int** ppiRecordSpan, double** ppdRecordParam)
{
    const char* const acName = "mcCkApx0";
    // Cleared before the arguments are checked, so an error or a result of 0 leaves no stale count
    // or pointer. *piSpan is different: it is written only with -1.
    if (pdParam != nullptr)
        *pdParam = 0.0;
    if (pnRecord != nullptr)
        *pnRecord = 0;
    if (ppiRecordSpan != nullptr)
        *ppiRecordSpan = nullptr;
    if (ppdRecordParam != nullptr)
        *ppdRecordParam = nullptr;
    if (piSpan == nullptr || adTol == nullptr || adBreak == nullptr || nBreak < 2 || pzSrc == nullptr ||
        adKnot == nullptr || adPass == nullptr || pzApx == nullptr)
        return GR_FAIL_IN(c_acFile, acName, 1, "null input");
    const double dCoinc = adTol[0], dUnd = adTol[1], dFit = adTol[2];
    const ZB_TOL zTol{dCoinc, dUnd, dFit};
    double adPair[2], dThreadFit = 0.0;
    if (nfGetTol(adPair, &dThreadFit) != 0)
        return GR_FAIL_IN(c_acFile, acName, 2, "nfGetTol");
    // The projections below set their own thread tolerances.
    const grh::SavedTolerances zSaved;
    int iRational = 0;
    if (gr_CheckNbcRational(adTol, dUnd, pzSrc, &iRational) != 0)
        return GR_FAIL_IN(c_acFile, acName, 3, "gr_CheckNbcRational");
    // A cubic has nKnot - 4 control points; with fewer than four there is no span to measure.
    if (nKnot - 4 <= 3)
        return 0;
    // One slot per pass parameter, one more than there are spans: 10 knots give 3 spans and 4
    // slots.
    const int nRecMax = nKnot - 6;
    OutArrays zOut;
    if (ts_calloc(static_cast<size_t>(nRecMax), sizeof(int), reinterpret_cast<void**>(&zOut.piSpan)) != 0)
        return GR_FAIL_IN(c_acFile, acName, 4, "ts_calloc");
    if (ts_calloc(static_cast<size_t>(nRecMax), sizeof(double), reinterpret_cast<void**>(&zOut.pdParam)) != 0)
        return GR_FAIL_IN(c_acFile, acName, 5, "ts_calloc");
    std::vector<double> vRecDist;
    LengthTable zTab;
    try {
        // -1 marks a slot that holds no deviation yet; the end of the span loop tests for it.
        vRecDist.assign(static_cast<size_t>(nRecMax), -1.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL_IN(c_acFile, acName, 6, "ts_calloc");
    }
    const bool bByLength = iByLength != 0;
    if (bByLength) {
        int32_t iOrder = 0, nCpt = 0, nSrcKnot = 0;
        if (nwGetInt(pzSrc, &iOrder, &nCpt, &nSrcKnot) != 0)
            return GR_FAIL_IN(c_acFile, acName, 7, "nwGetInt");
        int32_t nSample = 0;
        double* pdSample = nullptr;
        // A rational source gets four times the count, 16 instead of 4 for order 4.
        if (gr_SamplePointsOnCurve(dUnd, pzSrc, iRational == 1 ? 4 * iOrder : iOrder, &nSample, &pdSample) != 0)
            return GR_FAIL_IN(c_acFile, acName, 8, "gr_SamplePointsOnCurve");
        try {
            zTab.vParam.assign(pdSample, pdSample + nSample);
            zTab.vLength.assign(static_cast<size_t>(nSample), 0.0);
        } catch (const std::bad_alloc&) {
            // The sample array is copied into the table and must be released on this path as well
            // as on the normal one.
            ts_free(reinterpret_cast<void**>(&pdSample));
            return GR_FAIL_IN(c_acFile, acName, 9, "ts_calloc");
        }
        ts_free(reinterpret_cast<void**>(&pdSample));
        for (int i = 0; i + 1 < nSample; ++i) {
            const double a = zTab.vParam[i], b = zTab.vParam[i + 1];
            int32_t iSeg = 0;
            double dLen = 0.0;
            // The middle picks the span, since an end may sit on a knot shared by two spans.
            if (nwGetIs(&zTol, 0.5 * (a + b), &iSeg, pzSrc) != 0)
                return GR_FAIL_IN(c_acFile, acName, 10, "nwGetIs");
            if (nwLenSeg(&zTol, iSeg, a, b, pzSrc, &dLen) != 0)
                return GR_FAIL_IN(c_acFile, acName, 11, "nwLenSeg");
            zTab.vLength[i + 1] = zTab.vLength[i] + dLen;
        }
    }
    const double dApx0 = adKnot[3], dApx1 = adKnot[nKnot - 4];
    double adQ[3], adQn[3];
    if (gr_gtptvc(adTol, 0, dApx0, pzApx, adQ, nullptr, nullptr) != 0)
        return GR_FAIL_IN(c_acFile, acName, 11, "gr_gtptvc");
    // E = -1 means that nothing has been measured; v is the parameter of the approximation that
    // belongs to the point adQ.
    double v = dApx0, E = -1.0, dWorstT = adPass[0];
    int iWorst = 0, nRec = 0;
    bool bAllShort = true, bClosed = false;
    for (int s = 0; s <= nKnot - 8; ++s) {
        const double H = adKnot[4 + s];
        if (gr_gtptvc(adTol, 0, H, pzApx, adQn, nullptr, nullptr) != 0)
            return GR_FAIL_IN(c_acFile, acName, 12, "gr_gtptvc");
        const double dChord = st_Dist(adQ, adQn);
        // adQ and v stay where they are, so short spans add up until the chord from the old start
        // reaches the fitting tolerance. A lone span is kept, because its short chord may belong
        // to a closed curve.
        if (dChord < dFit && nKnot > 8)
            continue;
        bAllShort = false;
        // One span over the whole of a closed approximation.
        if (v - dApx0 < dUnd && dApx1 - H < dUnd && dChord < dCoinc) {
            // Nothing is measured in this case; the flag skips the tolerance test after the loop,
            // so the result is -1.
            bClosed = true;
            break;
        }
        const double N = adPass[s], M = adPass[s + 1];
        const int jN = st_BreakInterval(N, nBreak, adBreak), jM = st_BreakInterval(M, nBreak, adBreak);
        // Four steps for each breakpoint interval touched. With breaks 0, 1, 2 a span from 1 to 2
        // counts as two, because 1 falls into the lower interval, and gets 8.
        int S = 4 * (jM - jN + 1);
        if (!bByLength && iRational == 1 && jM == jN) {
            bool bMore = false;
            if (st_IsNeedDivMore(adTol, nBreak, adBreak, pzSrc, pzApx, dApx0, dApx1, N, M, &bMore) != 0)
                return GR_FAIL_IN(c_acFile, acName, 13, "st_IsNeedDivMore");
            if (bMore)
                S = std::max(S, 16);
        }
        const double F = (M - N) / S;
        double G = 0.0;
        if (bByLength) {
            double dLen = 0.0;
            if (nwLenNbs(&zTol, N, M, pzSrc, &dLen) != 0)
                return GR_FAIL_IN(c_acFile, acName, 14, "nwLenNbs");
            G = dLen / S;
        }
        double dPrev = 0.0, dUPrev = v;
        // Only points strictly inside the span are measured: 4 steps give 3 samples.
        for (int j = 1; j < S; ++j) {
            double t = N + j * F;
            if (bByLength) {
                const int iRc = st_CalcParamFromCrvLength(adTol, pzSrc, zTab, N, j * G, &t);
                if (iRc != 0) {
                    // A real error is cleared and a plain miss has nothing to clear; both fall
                    // back to nwPosLen.
                    if (iRc > 0)
                        ts_ErrorClear(acName, iRc, "st_CalcParamFromCrvLength", c_acFile, __LINE__);
                    if (nwPosLen(&zTol, N, j * G, pzSrc, &t) != 0)
                        return GR_FAIL_IN(c_acFile, acName, 15, "nwPosLen");
                }
            }
            double adP[3], adA[3];
            if (gr_gtptvc(adTol, 0, t, pzSrc, adP, nullptr, nullptr) != 0)
                return GR_FAIL_IN(c_acFile, acName, 21, "gr_gtptvc");
            // After a sample that was off, the rest of the span is divided anew from its foot.
            // With 4 steps over [0, 1], j = 2 and the last foot at 0.4, the guess is 0.4 + 0.6 / 3
            // = 0.6 and not 0.5.
            double U = j == 1 || dPrev < dFit ? v + (static_cast<double>(j) / S) * (H - v)
                                              : dUPrev + (H - dUPrev) / (S - j + 1);
            U = std::min(U, H);
            if (gr_gtptvc(adTol, 0, U, pzApx, adA, nullptr, nullptr) != 0)
                return GR_FAIL_IN(c_acFile, acName, 22, "gr_gtptvc");
            double d = st_Dist(adP, adA);
            dUPrev = U;
            // The distance to a guessed point is never less than the distance to the curve, so a
            // sample at or below E cannot raise the maximum and needs no projection.
            if (d > E) {
                // The sample pair may sit apart along the curves: the foot decides.
                const double adProj[3] = {dCoinc, dUnd, std::max(dFit, E)};
                double dFoot = U, adFoot[3], dNew = d;
                if (ax_cvprp1_2(adProj, adProj[2], 0.0, pzApx, adP, U, &dFoot, adFoot, &dNew) == 0) {
                    d = dNew;
                    dUPrev = std::min(dFoot, H);
                } else {
                    // Without a foot the direct distance stands, and the error must not reach the
                    // caller.
                    erClear();
                }
                if (d > E) {
                    E = d;
                    iWorst = s;
                    dWorstT = t;
                }
            }
            // Keeps the largest deviation of the span in the current slot.
            if (d > 2.0 * dFit && d > vRecDist[nRec]) {
                vRecDist[nRec] = d;
                zOut.piSpan[nRec] = s;
                zOut.pdParam[nRec] = t;
            }
            dPrev = d;
        }
        for (int k = 0; k < 3; ++k)
            adQ[k] = adQn[k];
        v = H;
        // The slot moves on only if it was filled, so the records are packed: deviations in spans
        // 1 and 4 give the list 1, 4 and a count of 2.
        if (vRecDist[nRec] >= 0.0)
            ++nRec;
    }
    if (!bClosed) {
        if (E >= 0.0 && E <= dFit)
            return 0;
        // Every chord was too short to measure, which counts as within tolerance.
        if (E < 0.0 && bAllShort)
            return 0;
        if (E < 0.0) {
            iWorst = 0;
            dWorstT = adPass[0];
        }
    }
    *piSpan = iWorst;
    if (pdParam != nullptr)
        *pdParam = dWorstT;
    // The count can be 0 with a result of -1, when the worst deviation lies between one and two
    // fitting tolerances; the arrays are handed over all the same.
    if (pnRecord != nullptr)
        *pnRecord = nRec;
    if (ppiRecordSpan != nullptr) {
        *ppiRecordSpan = zOut.piSpan;
        // Ownership has passed to the caller. An array that was not asked for stays in zOut and is
        // freed on return.
        zOut.piSpan = nullptr;
    }
    if (ppdRecordParam != nullptr) {
        *ppdRecordParam = zOut.pdParam;
        zOut.pdParam = nullptr;
    }
    return -1;
}
