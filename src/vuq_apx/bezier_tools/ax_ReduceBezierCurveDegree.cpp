/*
 * Lowers the order of a curve to a target within an allowed deviation. A polynomial curve above
 * the target is cut into Bezier segments, and passes of one degree each split the segments as far
 * as their error bound demands, reduce the pieces and hand the unspent allowance on in dAllowance,
 * until the result is joined again. A really rational curve is replaced by an approximation
 * instead, and a curve already low enough only has its knots refined. The reduction blends a
 * recursion from the left end with one from the right; blend weights and error factors come from
 * tables built at first use. iAlpha, 2 or 3, is the number of points at either end taken from one
 * recursion alone.
 */
#include "vuq_apx/bezier_tools/ax_ReduceBezierCurveDegree.h"

#include "vuq_geometry/check/gm_IsBezierCrv.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

// Bounds the degree before a reduction step: blend rows exist for degrees up to 25, that is for
// segments of up to 26 points.
constexpr int TABLE = 26;

// Multiplies before it divides, so each intermediate value is itself a binomial coefficient: C(5,
// 2) runs 1, 4, 10. A k outside 0 to n gives 0.
long double Binom(int n, int k)
{
    if (k < 0 || k > n)
        return 0.0L;
    long double d = 1.0L;
    for (int i = 1; i <= k; ++i)
        d = d * (n - k + i) / i;
    return d;
}

// Bound factors of the iAlpha-2 step, slightly above its exact deviation.
constexpr double s_adSplit2[TABLE + 1] = {0, 0, 0, 0, 0,
                                           0.06250244298018925,
                                           0.009088224496074203,
                                           0.0017506769448874947,
                                           0.00037665008964252574,
                                           8.573317627430204e-05,
                                           2.0160634996282942e-05,
                                           4.838126217806368e-06,
                                           1.1766303677371813e-06,
                                           2.8877049734211096e-07,
                                           7.132497687879543e-08,
                                           1.7698216132037835e-08,
                                           4.406432738616539e-09,
                                           1.0998816549700097e-09,
                                           2.7507089684713905e-10,
                                           6.889623719795372e-11,
                                           1.7276763473290125e-11,
                                           4.33656547282692e-12,
                                           1.0893646957363072e-12,
                                           2.738364859062248e-13,
                                           6.887493294813735e-14,
                                           1.7332251180265422e-14,
                                           4.363679568896035e-15};

// The first index is iAlpha - 2. aaadW is then indexed by the degree m before the step, aadT by
// the point count m + 1, hence its extra entry. Entries below degree 2 iAlpha stay zero.
struct Tables {
    double aaadW[2][TABLE][TABLE] = {};
    double aadT[2][TABLE + 1] = {};
};

// The short rows are exact fractions; the longer ones follow from the same
// least-squares rule, and the iAlpha-3 bounds from the largest deviation of
// its steps with a margin against sampling.
Tables MakeTables()
{
    Tables z;
    // Rows for degrees 4 to 8, found with m - 4. Entries mirrored about the middle add up to 1,
    // such as 5/22 and 17/22.
    const double aadExact2[5][8] = {{0, 0, 1, 1},
                                    {0, 0, 0.5, 1, 1},
                                    {0, 0, 5.0 / 22, 17.0 / 22, 1, 1},
                                    {0, 0, 5.0 / 52, 0.5, 47.0 / 52, 1, 1},
                                    {0, 0, 1.0 / 26, 37.0 / 130, 93.0 / 130, 25.0 / 26, 1, 1}};
    // Rows for degrees 6 to 9, found with m - 6.
    const double aadExact3[4][9] = {{0, 0, 0, 1, 1, 1},
                                    {0, 0, 0, 0.5, 1, 1, 1},
                                    {0, 0, 0, 7.0 / 30, 23.0 / 30, 1, 1, 1},
                                    {0, 0, 0, 7.0 / 68, 0.5, 61.0 / 68, 1, 1, 1}};
    for (int a = 2; a <= 3; ++a)
        for (int m = 2 * a; m < TABLE; ++m) {
            double adRow[TABLE] = {};
            double dDev = 0.0;
            // Also called where an exact row exists, because the iAlpha-3 factor needs the
            // deviation for those degrees too.
            ax_CalcBezierBlendRow(a, m, adRow, &dDev);
            const bool bExact = (a == 2 && m <= 8) || (a == 3 && m <= 9);
            for (int j = 0; j < m; ++j)
                z.aaadW[a - 2][m][j] = !bExact ? adRow[j] : (a == 2 ? aadExact2[m - 4][j] : aadExact3[m - 6][j]);
            // Stored under the point count m + 1, the way ax_GetSplitNumOfBezierSegment looks it
            // up.
            z.aadT[a - 2][m + 1] = a == 2 ? s_adSplit2[m + 1] : dDev * 1.01;
        }
    return z;
}

// The static local is built by the first caller, with concurrent callers waiting for it as the
// language guarantees; afterwards the tables are just read. The first call is the costly one,
// since it samples a deviation for each row.
const Tables& GetTables()
{
    static const Tables s_z = MakeTables();
    return s_z;
}

} // namespace

// adLambda must have room for m entries. Unsupported arguments return false with nothing written,
// and pdDeviation may be null, which saves the sampling.
bool ax_CalcBezierBlendRow(int iAlpha, int m, double adLambda[], double* pdDeviation)
{
    if ((iAlpha != 2 && iAlpha != 3) || m < 2 * iAlpha || m >= TABLE || adLambda == nullptr)
        return false;
    // Take P(t) = t^m (points 0, ..., 0, 1; unit forward difference). Its
    // forward recursion is 0 and its backward one B_j = (-1)^(m-1-j)/C(m-1, j),
    // so lambda_j = Q_j / B_j for the best polygon Q. The best error
    // e = P - Q vanishes to order iAlpha at both ends and is orthogonal to
    // every such polynomial of lower degree: e = c t^a (1-t)^a J(2t - 1) with
    // J the Jacobi polynomial of degree m - 2a and parameters (2a, 2a), whose
    // Bernstein coefficients are known in closed form. This avoids the badly
    // conditioned Gram system of the Bernstein basis at high degree.
    const int a = iAlpha, nJ = m - 2 * a, d = m - 1;
    std::array<long double, TABLE + 1> e{};
    // For iAlpha 2 and m = 4 there is one term, e[2] = 1/6, so e is t^2 (1-t)^2 with its maximum
    // 1/16 = 0.0625 at t = 0.5. The tabulated factor for 5 points lies just above that.
    for (int k = 0; k <= nJ; ++k) {
        const long double r = (((nJ - k) % 2 == 0) ? 1.0L : -1.0L) * Binom(nJ + 2 * a, k) *
                              Binom(nJ + 2 * a, nJ - k) / Binom(nJ, k);
        // Multiplying by t^a (1-t)^a shifts coefficient k to k + a and rescales it. The first and
        // last a coefficients of e therefore stay zero, which keeps the ends fixed.
        e[k + a] = r * Binom(nJ, k) / Binom(m, k + a);
    }
    // Forward difference of e. Dividing by it gives e the same t^m coefficient as P, so that P - e
    // really drops to degree m - 1.
    long double dLead = 0.0L;
    for (int i = 0; i <= m; ++i)
        dLead += (((m - i) % 2 == 0) ? 1.0L : -1.0L) * Binom(m, i) * e[i];
    for (int i = 0; i <= m; ++i)
        e[i] /= dLead;
    // Q = P - e has degree m - 1, so either recursion recovers it exactly;
    // each is stable on its own half.
    std::array<long double, TABLE> adB{}, adF{}, adBe{}, adQ{};
    // For m = 4 these are -1, 1/3, -1/3, 1.
    for (int j = 0; j < m; ++j)
        adB[j] = (((d - j) % 2 == 0) ? 1.0L : -1.0L) / Binom(d, j);
    // Both recursions are applied to e alone. The forward recursion of P is zero, so Q is -adF on
    // the left half; on the right half it is adB - adBe.
    adF[0] = e[0];
    for (int i = 1; i < m; ++i)
        adF[i] = (m * e[i] - i * adF[i - 1]) / (m - i);
    adBe[m - 1] = e[m];
    for (int i = m - 1; i >= 1; --i)
        adBe[i - 1] = (m * e[i] - (m - i) * adBe[i]) / i;
    for (int j = 0; j < m; ++j)
        adQ[j] = 2 * j < m ? -adF[j] : adB[j] - adBe[j];
    // The outer a entries are set to exactly 0 and 1 instead of being computed, so rounding cannot
    // move end points. For a = 2 and m = 4 this alone gives the row 0, 0, 1, 1.
    for (int j = 0; j < m; ++j)
        adLambda[j] = j < a ? 0.0 : (j >= m - a ? 1.0 : static_cast<double>(adQ[j] / adB[j]));
    if (pdDeviation != nullptr) {
        long double dMax = 0.0L;
        for (int s = 0; s <= 4000; ++s) {
            const long double t = s / 4000.0L;
            // De Casteljau overwrites its input, so each sample works on a fresh copy of e.
            std::array<long double, TABLE + 1> w = e;
            for (int r = 1; r <= m; ++r)
                for (int i = 0; i <= m - r; ++i)
                    w[i] = (1.0L - t) * w[i] + t * w[i + 1];
            dMax = std::fmax(dMax, std::fabs(w[0]));
        }
        *pdDeviation = static_cast<double>(dMax);
    }
    return true;
}

// A weight of 0 means forward recursion only, 1 backward only. Degrees below 2 iAlpha also return
// 0, because their rows were not filled.
double ax_BezierBlendWeight(int iAlpha, int m, int j)
{
    if ((iAlpha != 2 && iAlpha != 3) || m < 0 || m >= TABLE || j < 0 || j >= TABLE)
        return 0.0;
    return GetTables().aaadW[iAlpha - 2][m][j];
}

// Takes the point count, not the degree as ax_BezierBlendWeight does, so n may equal TABLE.
double ax_BezierSplitFactor(int iAlpha, int n)
{
    if ((iAlpha != 2 && iAlpha != 3) || n < 0 || n > TABLE)
        return 0.0;
    return GetTables().aadT[iAlpha - 2][n];
}

// Returns a new segment with one point fewer and leaves the input alone. If the segment is really
// of lower degree, both recursions give the same polygon and the step is exact: the x values 0,
// 0.5, 1 become 0, 1.
int ax_DoReduceBezierSegmentDegree(const AX_BEZIER_SEG* pzSeg, int iAlpha, AX_BEZIER_SEG** ppzOut)
{
    static const char* const NAME = "ax_DoReduceBezierSegmentDegree";
    if (pzSeg == nullptr || ppzOut == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (iAlpha != 2 && iAlpha != 3)
        return ax_Fail(NAME, 2, "this condition isnot supported");
    // m is both the degree of the input and the point count of the result.
    const int m = pzSeg->iNumCpt - 1;
    if (m < 1 || m >= TABLE)
        return ax_Fail(NAME, 2, "this condition isnot supported");
    // pzF receives the forward recursion, then the blended result, and is what the caller gets.
    // pzB is scratch and has no original points.
    AX_BEZIER_SEG* pzF = nullptr;
    AX_BEZIER_SEG* pzB = nullptr;
    if (ax_AllocateBezierSeg(m, pzSeg->iNumOrgCpt, &pzF) != 0)
        return ax_Fail(NAME, 11, "ax_AllocateBezierSeg");
    if (ax_AllocateBezierSeg(m, 0, &pzB) != 0) {
        ax_FreeBezierSeg(&pzF);
        return ax_Fail(NAME, 12, "ax_AllocateBezierSeg");
    }
    const double* P = pzSeg->adCpt;
    double* F = pzF->adCpt;
    double* B = pzB->adCpt;
    for (int c = 0; c < 4; ++c) {
        F[c] = P[c];
        // Must ascend, since each point is computed from the one before it; the backward loop
        // descends for the same reason. The divisor m - i stays at least 1.
        for (int i = 1; i <= m - 1; ++i)
            F[4 * i + c] = (m * P[4 * i + c] - i * F[4 * (i - 1) + c]) / (m - i);
        B[4 * (m - 1) + c] = P[4 * m + c];
        for (int i = m - 1; i >= 1; --i)
            B[4 * (i - 1) + c] = (m * P[4 * i + c] - (m - i) * B[4 * i + c]) / i;
    }
    // Overwrites F in place, reading F[j] and B[j] just for the same j. From degree 2 iAlpha on,
    // the first point comes purely from F and the last purely from B, so the ends of the segment
    // are kept.
    for (int j = 0; j < m; ++j) {
        const double l = ax_BezierBlendWeight(iAlpha, m, j);
        for (int c = 0; c < 4; ++c)
            F[4 * j + c] = l * B[4 * j + c] + (1.0 - l) * F[4 * j + c];
    }
    ax_FreeBezierSeg(&pzB);
    if (pzSeg->iNumOrgCpt > 0 && pzSeg->adOrgCpt != nullptr)
        std::memcpy(pzF->adOrgCpt, pzSeg->adOrgCpt, 4 * sizeof(double) * static_cast<size_t>(pzSeg->iNumOrgCpt));
    // dAllowance is not carried over; ax_ReduceBezierSegmentDegreeBy1 sets it on the results.
    pzF->iRational = pzSeg->iRational;
    pzF->dStart = pzSeg->dStart;
    pzF->dEnd = pzSeg->dEnd;
    *ppzOut = pzF;
    return 0;
}

// Finds how many equal pieces bring the error of one reduction step down to dStepTol. *pk is
// written on success only; pdEstimate may be null and receives the bound for the unsplit segment.
int ax_GetSplitNumOfBezierSegment(double dStepTol, const AX_BEZIER_SEG* pzSeg, int iAlpha, int* pk,
                                  double* pdEstimate)
{
    static const char* const NAME = "ax_GetSplitNumOfBezierSegment";
    if (pk == nullptr || pzSeg == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (iAlpha != 2 && iAlpha != 3)
        return ax_Fail(NAME, 2, "given iAlpha is not supported");
    double adD[3];
    if (ax_CalcForwardDiffBezierSegment(pzSeg, adD) != 0)
        return ax_Fail(NAME, 11, "ax_CalcForwardDiffBezierSegment");
    const int n = pzSeg->iNumCpt;
    // Deviation bound of one step: length of the highest forward difference times the factor for
    // this point count. The factor is 0 below degree 2 iAlpha, so no split is asked for there.
    const double dEst = std::sqrt(adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2]) * ax_BezierSplitFactor(iAlpha, n);
    int k = 1;
    if (dEst > 0.0 && n > 1) {
        // Written as a negation so that a NaN tolerance is refused as well; the cap test below
        // does the same for dk.
        if (!(dStepTol > 0.0))
            return ax_Fail(NAME, 2, "too many pieces");
        // Cutting into k pieces divides the forward difference by k^(n-1). With n = 5 and an
        // estimate 20 times the tolerance, the fourth root is about 2.11, so k = 3, and 20 / 81 is
        // below 1. A ratio below 1 gives one piece.
        const double dk = std::floor(std::pow(dEst / dStepTol, 1.0 / (n - 1))) + 1.0;
        // A cap keeps a vanishing allowance from asking for unbounded pieces.
        if (!(dk <= AX_BEZIER_SPLIT_LIMIT))
            return ax_Fail(NAME, 2, "too many pieces");
        k = static_cast<int>(dk);
    }
    *pk = k;
    if (pdEstimate != nullptr)
        *pdEstimate = dEst;
    return 0;
}

// Splits one segment as needed and lowers each piece by one degree. The input stays with the
// caller, who also owns the returned list.
int ax_ReduceBezierSegmentDegreeBy1(const double adTol[3], int targetOrder, const AX_BEZIER_SEG* pzSeg, int iAlpha,
                                    int* pnOut, AX_BEZIER_SEG*** pppzOut)
{
    static const char* const NAME = "ax_ReduceBezierSegmentDegreeBy1";
    if (adTol == nullptr || pzSeg == nullptr || pnOut == nullptr || pppzOut == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const int n = pzSeg->iNumCpt;
    if (n - targetOrder < 1)
        return ax_Fail(NAME, 2, "illegal order or too strict tolerance");
    // The allowance is shared equally among the steps still to come: 0.01 from order 6 to 4 grants
    // this step 0.005.
    const double dStepTol = pzSeg->dAllowance / (n - targetOrder);
    // A share below the small tolerance is refused, as it could not be told apart from rounding in
    // the knot and weight comparisons.
    if (adTol[1] > dStepTol)
        return ax_Fail(NAME, 2, "illegal order or too strict tolerance");
    int k = 0;
    double dEst = 0.0;
    if (ax_GetSplitNumOfBezierSegment(dStepTol, pzSeg, iAlpha, &k, &dEst) != 0)
        return ax_Fail(NAME, 11, "ax_GetSplitNumOfBezierSegment");
    if (n - 1 < 2 * iAlpha) {
        // Below 2 iAlpha points the step has only the forward recursion,
        // which moves the end point unless the segment is of lower degree.
        double adD[3];
        // The return code can be ignored: the same call on the same segment has just succeeded
        // inside ax_GetSplitNumOfBezierSegment.
        ax_CalcForwardDiffBezierSegment(pzSeg, adD);
        if (std::sqrt(adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2]) > adTol[1])
            return ax_Fail(NAME, 2, "target order would move segment end points");
    }
    AX_BEZIER_SEG** ppzPieces = nullptr;
    if (ax_SplitBezierSegment(pzSeg, iAlpha, k, &ppzPieces) != 0)
        return ax_Fail(NAME, 12, "ax_SplitBezierSegment");
    AX_BEZIER_SEG** ppzOut = nullptr;
    void* p = nullptr;
    if (ax_calloc(static_cast<size_t>(k), sizeof(AX_BEZIER_SEG*), &p) != 0) {
        ax_FreeBezierSegList(k, &ppzPieces);
        return ax_Fail(NAME, 13, "ax_calloc");
    }
    ppzOut = static_cast<AX_BEZIER_SEG**>(p);
    // Charges the bound reached after splitting, not the whole share. With 0.01 allowed, a share
    // of 0.005, an estimate of 0.04 and 6 points, k is 2, the charge is 0.04 / 32 = 0.00125 and
    // 0.00875 remains for later steps.
    const double dLeft = pzSeg->dAllowance - dEst / std::pow(static_cast<double>(k), n - 1);
    for (int i = 0; i < k; ++i) {
        if (ax_DoReduceBezierSegmentDegree(ppzPieces[i], iAlpha, &ppzOut[i]) != 0) {
            ax_FreeBezierSegList(k, &ppzPieces);
            ax_FreeBezierSegList(k, &ppzOut);
            return ax_Fail(NAME, 14, "ax_DoReduceBezierSegmentDegree");
        }
        // Each piece gets the full remainder, because the pieces cover separate intervals and
        // their deviations do not add up.
        ppzOut[i]->dAllowance = dLeft;
    }
    ax_FreeBezierSegList(k, &ppzPieces);
    *pnOut = k;
    *pppzOut = ppzOut;
    return 0;
}

// Runs one degree step over a list of segments and collects the pieces, in curve order, in a new
// list. The input list stays with the caller, even on failure.
int ax_ReduceBezierCurveDegreeBy1(const double adTol[3], int targetOrder, int nSeg, AX_BEZIER_SEG* const* ppzSegs,
                                  int iAlpha, int* pnOut, AX_BEZIER_SEG*** pppzOut)
{
    static const char* const NAME = "ax_ReduceBezierCurveDegreeBy1";
    if (adTol == nullptr || ppzSegs == nullptr || pnOut == nullptr || pppzOut == nullptr || nSeg < 1)
        return ax_Fail(NAME, 1, "NULL pointer");
    // A first guess of two pieces per segment; the list grows below when that is too small.
    size_t nCap = 2 * static_cast<size_t>(nSeg);
    void* p = nullptr;
    if (ax_calloc(nCap, sizeof(AX_BEZIER_SEG*), &p) != 0)
        return ax_Fail(NAME, 12, "ax_calloc");
    AX_BEZIER_SEG** ppzOut = static_cast<AX_BEZIER_SEG**>(p);
    size_t nOut = 0;
    // Captures by reference, so it sees the list after a reallocation. It releases just the nOut
    // entries already filled.
    auto Fail = [&](int iCode, const char* acText) {
        ax_FreeBezierSegList(static_cast<int>(nOut), &ppzOut);
        return ax_Fail(NAME, iCode, acText);
    };
    for (int i = 0; i < nSeg; ++i) {
        int nPiece = 0;
        AX_BEZIER_SEG** ppzPiece = nullptr;
        if (ax_ReduceBezierSegmentDegreeBy1(adTol, targetOrder, ppzSegs[i], iAlpha, &nPiece, &ppzPiece) != 0)
            return Fail(21, "ax_ReduceBezierSegmentDegreeBy1");
        if (nOut + static_cast<size_t>(nPiece) > nCap) {
            // Twice the current need, to keep reallocations rare: 5 stored plus 4 new pieces give
            // 18 slots. The limit applies because the count is returned as an int.
            const size_t nNew = 2 * (nOut + static_cast<size_t>(nPiece));
            void* pv = ppzOut;
            if (nNew > static_cast<size_t>(INT32_MAX) || ax_realloc(nCap, sizeof(AX_BEZIER_SEG*), nNew, &pv) != 0) {
                ax_FreeBezierSegList(nPiece, &ppzPiece);
                return Fail(22, "ax_realloc");
            }
            // ppzOut changes only after success; until then the old list is still the one Fail
            // releases.
            ppzOut = static_cast<AX_BEZIER_SEG**>(pv);
            nCap = nNew;
        }
        for (int j = 0; j < nPiece; ++j) {
            ppzOut[nOut++] = ppzPiece[j];
            // The segment now belongs to the output list. Nulling its slot makes the release below
            // skip it and free just the list.
            ppzPiece[j] = nullptr;
        }
        ax_FreeBezierSegList(nPiece, &ppzPiece);
    }
    *pnOut = static_cast<int>(nOut);
    *pppzOut = ppzOut;
    return 0;
}

// *ppzResult is written only together with *pbDone = 1. A return of 0 with *pbDone = 0 means that
// the curve can stay as it is.
int ax_ReduceBezierCurveDegree(const double adTol[3], const NW_CURVE* pzCrv, int targetOrder, int iAlpha,
                               int* pbDone, NW_CURVE** ppzResult)
{
    static const char* const NAME = "ax_ReduceBezierCurveDegree";
    if (adTol == nullptr || pzCrv == nullptr || pbDone == nullptr || ppzResult == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbDone = 0;
    int iRational = 0, iOrder = 0;
    if (ax_IsReallyRationalCurve(adTol[1], pzCrv, &iRational) != 0)
        return ax_Fail(NAME, 11, "ax_IsReallyRationalCurve");
    if (ac_GetNbcOrder(pzCrv, &iOrder) != 0)
        return ax_Fail(NAME, 21, "ac_GetNbcOrder");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (iRational == 1) {
        na::CurveHolder zIn, zApx;
        // The tests run left to right, so the approximation starts only from a successful copy; a
        // null result counts as failure even if the call reports success.
        if (nwCpyNbs(pzCrv, zIn.Out()) != 0 || mcApNb36(adTol, zIn.Get(), zApx.Out()) != 0 || zApx.Get() == nullptr)
            return ax_Fail(NAME, 12, "mcApNb36");
        int32_t bChanged = 0;
        // Release and Reset bracket the call because nwMdfKnt may exchange the record; Reset comes
        // before the error test so that the curve is released on failure.
        NW_CURVE* pz = zApx.Release();
        const int iRc = nwMdfKnt(&zTol, &bChanged, &pz);
        zApx.Reset(pz);
        if (iRc != 0)
            return ax_Fail(NAME, 13, "nwMdfKnt");
        zApx.Get()->type = NW_TYPE_GENERAL;
        // The approximation chooses its own order; say so when the caller's
        // target is not met.
        if (zApx.Get()->mord > targetOrder)
            ax_Warn(NAME, 12, "rational curve approximated above the target order");
        *ppzResult = zApx.Release();
        *pbDone = 1;
        return 0;
    }
    // The order is low enough, so no degree is lowered here and only the knots are brought into
    // Bezier form.
    if (iOrder <= targetOrder) {
        int bBezier = 0;
        if (gm_IsBezierCrv(adTol, pzCrv, &bBezier) != 0)
            return ax_Fail(NAME, 22, "gm_IsBezierCrv");
        // Nothing to do: *pbDone stays 0 and *ppzResult is not touched.
        if (bBezier)
            return 0;
        na::CurveHolder zCopy;
        if (nwCpyNbs(pzCrv, zCopy.Out()) != 0)
            return ax_Fail(NAME, 23, "nwCpyNbs");
        int32_t bChanged = 0;
        NW_CURVE* pz = zCopy.Release();
        const int iRc = nwMdfKnt(&zTol, &bChanged, &pz);
        zCopy.Reset(pz);
        if (iRc != 0)
            return ax_Fail(NAME, 24, "nwMdfKnt");
        zCopy.Get()->type = NW_TYPE_GENERAL;
        // The rational case has returned above, so the weights are equal within tolerance, as
        // ax_ClearEqualWeights requires.
        ax_ClearEqualWeights(zCopy.Get());
        *ppzResult = zCopy.Release();
        *pbDone = 1;
        return 0;
    }
    int nSeg = 0;
    AX_BEZIER_SEG** ppzSegs = nullptr;
    if (ax_GetBezierSegment(adTol, pzCrv, &nSeg, &ppzSegs) != 0)
        return ax_Fail(NAME, 31, "ax_GetBezierSegment");
    // One degree per pass over the whole list: from order 6 to 4 it runs for 6 and 5. A segment's
    // point count equals iStep at the start of a pass.
    for (int iStep = iOrder; iStep > targetOrder; --iStep) {
        int nNext = 0;
        AX_BEZIER_SEG** ppzNext = nullptr;
        const int iRc = ax_ReduceBezierCurveDegreeBy1(adTol, targetOrder, nSeg, ppzSegs, iAlpha, &nNext, &ppzNext);
        // The old list is released before the result is tested, so both outcomes are covered; on
        // failure the step has handed out no new one.
        ax_FreeBezierSegList(nSeg, &ppzSegs);
        if (iRc != 0)
            return ax_Fail(NAME, 32, "ax_ReduceBezierCurveDegreeBy1");
        nSeg = nNext;
        ppzSegs = ppzNext;
    }
    na::CurveHolder zOut;
    const int iRc = ax_MakeNbcFromBezierSeg(nSeg, ppzSegs, zOut.Out());
    // The joined curve has its own points by now, so the segments go before the error test.
    ax_FreeBezierSegList(nSeg, &ppzSegs);
    if (iRc != 0)
        return ax_Fail(NAME, 33, "ax_MakeNbcFromBezierSeg");
    if (ac_SetNbcType(zOut.Get(), NW_TYPE_GENERAL) != 0)
        return ax_Fail(NAME, 34, "ac_SetNbcType");
    ax_ClearEqualWeights(zOut.Get());
    *ppzResult = zOut.Release();
    *pbDone = 1;
    return 0;
}
