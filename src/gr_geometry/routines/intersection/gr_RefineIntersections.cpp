// Refinement, joint exclusion and coincidence tests of the curve-curve
// intersection.
#include "gr_geometry/routines/intersection/gr_CurveIntersectionSteps.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/intersection/gr_CalcDistBetweenTwoLines.h"
#include "gr_geometry/routines/evaluation/gr_CalcDistBetweenTwoNbc.h"
#include "gr_geometry/routines/evaluation/gr_CheckOnNbs.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/intersection/gr_itCCbisrach.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Owns a trimmed piece so that it is released on each way out of st_PartOfCrvsAreSame, the early
// error returns included.
struct st_CurveHolder {
    NW_CURVE* p = nullptr;
    ~st_CurveHolder() { nwFreNbs(&p); }
};

// A pair list handed over through ts_calloc (null for none).
int st_HandOver(const std::vector<double>& v, int32_t* pn, double** ppd)
{
    *pn = 0;
    *ppd = nullptr;
    if (v.empty())
        return 0;
    double* pd = nullptr;
    if (ts_calloc(v.size(), sizeof(double), reinterpret_cast<void**>(&pd)) != 0)
        return 1;
    // The block holds v.size() doubles, but the count handed over is in pairs: six values give *pn
    // = 3.
    std::copy(v.begin(), v.end(), pd);
    *pn = static_cast<int32_t>(v.size() / 2);
    *ppd = pd;
    return 0;
}

// Compares a piece that has shrunk to the point adP with a real piece of the other curve. Both
// ends near adP are not enough, since a loop that leaves adP and comes back passes that test too;
// the whole length must also be at most dTol.
int st_CheckLenBetweenPntAndNbs(const double adTol[3], double dTol, const double adP[3], NW_CURVE* pzCurve,
                                int* piSame)
{
    const char* const acName = "st_CheckLenBetweenPntAndNbs";
    *piSame = 0;
    double S[3], E[3], L = 0.0;
    if (gr_GetNbcTerminals(adTol, pzCurve, 0, S, E, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 11, "gr_GetNbcTerminals");
    if (st_Dist(adP, S) > dTol || st_Dist(adP, E) > dTol)
        return 0;
    if (gr_CalculateCurveLengthByPassPoints(adTol, pzCurve, &L) != 0)
        return GR_FAIL(acName, 12, "gr_CalculateCurveLengthByPassPoints");
    *piSame = L <= dTol ? 1 : 0;
    return 0;
}

// Lets the terminal test stand inside a condition. A failure also yields false, so *piRc has to be
// looked at before a false is taken as an answer.
bool st_On(const double adTol[3], double dTol, NW_CURVE* pz, double t, int bStart, int* piRc)
{
    int iOn = 0;
    *piRc = st_IsParamOnAnotherTerminal(adTol, dTol, pz, t, bStart, &iOn);
    return iOn != 0;
}

// Straight means that the inner control points lie within adTol[2] of the line through the first
// and last one. Order 2 with two control points is straight by construction and needs no
// measuring.
int st_ChkLin(const double adTol[3], const NW_CURVE* pzCurve, int* piLine)
{
    const char* const acName = "st_ChkLin";
    *piLine = 0;
    const int32_t n = pzCurve->ncpnt;
    if (pzCurve->mord == 2 && n == 2) {
        *piLine = 1;
        return 0;
    }
    std::vector<double> v(3 * static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k)
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, k, &v[3 * k]) != 0)
            return GR_FAIL(acName, 11, "ac_GetNbcCptOrd");
    const double adC[3] = {v[3 * (n - 1)] - v[0], v[3 * (n - 1) + 1] - v[1], v[3 * (n - 1) + 2] - v[2]};
    double adU[3];
    // A chord shorter than adTol[1] gives no direction to measure from, so a curve whose first and
    // last control points coincide is reported as not straight.
    if (hxVecNrm(adTol[1], adC, adU) < adTol[1])
        return 0;
    for (int32_t k = 1; k < n - 1; ++k) {
        double F[3], dd = 0.0;
        if (hxVecPtL(adTol[1], &v[3 * k], v.data(), adU, F, &dd) != 0)
            return GR_FAIL(acName, 12, "hxVecPtL");
        if (dd > adTol[2])
            return 0;
    }
    *piLine = 1;
    return 0;
}

int st_IsIntersectionPointMoved2Terminal(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, const double* adOldA,
                                         const double* adOldB, const double* adNewA, const double* adNewB,
                                         int* piMoved)
{
    *piMoved = 0;
    NW_CURVE* apz[2] = {pzA, pzB};
    const double* apOld[2] = {adOldA, adOldB};
    const double* apNew[2] = {adNewA, adNewB};
    const double f = adTol[2];
    for (int c = 0; c < 2; ++c) {
        double S[3], E[3];
        if (gr_GetNbcTerminals(adTol, apz[c], 0, S, E, nullptr, nullptr) != 0)
            return GR_FAIL("st_IsIntersectionPointMoved2Terminal", 11, "gr_GetNbcTerminals");
        if (st_Dist(apOld[c], S) > f && st_Dist(apOld[c], E) > f &&
            (st_Dist(apNew[c], S) < f || st_Dist(apNew[c], E) < f))
            *piMoved = 1;
    }
    return 0;
}

// Fallback for a candidate that could not be refined. It takes the smallest distance between the
// whole curves and knows nothing of the candidate, so several candidates can end at the same pair;
// st_AddIntersectionIfNew drops the repeats. *pdDist is set on rejection too, while the parameters
// are written only on acceptance.
int st_GetIntersectionByCalcDist(const double adTol[3], double d, NW_CURVE* pzA, NW_CURVE* pzB, int* piAccepted,
                                 double* pdTA, double* pdTB, double* pdDist)
{
    *piAccepted = 0;
    double dd = 0.0, tA = 0.0, tB = 0.0;
    if (gr_CalcDistBetweenTwoNbc(adTol, pzA, pzB, 0, &dd, &tA, &tB, nullptr) != 0)
        return GR_FAIL("st_GetIntersectionByCalcDist", 11, "gr_CalcDistBetweenTwoNbc");
    if (pdDist != nullptr)
        *pdDist = dd;
    if (dd < d) {
        *piAccepted = 1;
        *pdTA = tA;
        *pdTB = tB;
    }
    return 0;
}

// Parallel lists that have to grow together: pair k has its parameters at 2k in vdPair and its
// points at 3k in vdPA and vdPB. The sort in st_RefineIntersections reorders vdPair alone, so the
// points no longer match the pairs after it.
struct st_Collection {
    std::vector<double> vdPair, vdPA, vdPB;
};

int st_AddIntersectionIfNew(const double adTol[3], double d, NW_CURVE* pzA, NW_CURVE* pzB, double tA, double tB,
                            st_Collection& z)
{
    const char* const acName = "st_AddIntersectionIfNew";
    const size_t n = z.vdPair.size() / 2;
    // Parameters that agree within 1e-6 on both curves settle the matter without evaluating a
    // point.
    for (size_t k = 0; k < n; ++k)
        if (std::fabs(z.vdPair[2 * k] - tA) < 1e-6 && std::fabs(z.vdPair[2 * k + 1] - tB) < 1e-6)
            return 0;
    // Equal points can have distant parameters: the start and end parameter of a closed curve give
    // one place, which is to be counted once. Hence the second comparison is made in space, and it
    // has to hold on both curves.
    double PA[3], PB[3];
    if (gr_gtptvc(adTol, 0, tA, pzA, PA, nullptr, nullptr) != 0 ||
        gr_gtptvc(adTol, 0, tB, pzB, PB, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 11, "gr_gtptvc");
    // Refinement can carry a candidate past its neighbours, so the same
    // point is looked for among all pairs, not only the last one.
    for (size_t k = 0; k < n; ++k)
        if (st_Dist(PA, &z.vdPA[3 * k]) <= d && st_Dist(PB, &z.vdPB[3 * k]) <= d)
            return 0;
    z.vdPair.insert(z.vdPair.end(), {tA, tB});
    z.vdPA.insert(z.vdPA.end(), PA, PA + 3);
    z.vdPB.insert(z.vdPB.end(), PB, PB + 3);
    return 0;
}

// Extends a coincident stretch forward from iStart, which the caller has already tested. It goes
// on while tB keeps running in direction iDir (1 rising, otherwise falling) and the piece from
// pair k to k + 1 is the same on both curves. With n = 6, iStart = 1, pieces 2-3 and 3-4 the same
// and 4-5 not, *piEnd is 3. The last pair is never reached, so it survives the culling.
int st_CheckEndOfSameCrvRange(const double adTol[3], double d, int iDir, int32_t iStart, NW_CURVE* pzA,
                              NW_CURVE* pzB, int32_t n, const double* ad, int32_t* piEnd)
{
    int32_t e = iStart;
    for (int32_t k = iStart + 1; k < n - 1; ++k) {
        const double b0 = ad[2 * k + 1], b1 = ad[2 * k + 3];
        if (iDir == 1 ? !(b1 > b0) : !(b1 < b0))
            break;
        int iSame = 0;
        if (st_PartOfCrvsAreSame(adTol, d, pzA, ad[2 * k], ad[2 * k + 2], pzB, b0, b1, 0, &iSame) != 0)
            return GR_FAIL("st_CheckEndOfSameCrvRange", 11, "st_PartOfCrvsAreSame");
        if (iSame == 0)
            break;
        e = k;
    }
    *piEnd = e;
    return 0;
}

// The duplicate test looks at a few points per knot span; where the other
// piece crosses this one at just those points (three crossings in a row,
// say) it would call two crossing pieces the same. *pbWithin false when a
// point halfway between them lies farther than dTol from the other piece.
int st_StaysWithinBetweenSamples(const double adTol[3], double dTol, NW_CURVE* pzP, NW_CURVE* pzQ, bool* pbWithin)
{
    // Eight probes per knot span, at the middles of eight equal parts: on a span from 0 to 1 they
    // are 0.0625, 0.1875 and so on up to 0.9375, never the knots themselves.
    const int nStep = 8;
    *pbWithin = false;
    int32_t nKnot = 0;
    double* pdKnot = nullptr;
    if (gr_GetNbcKnots(adTol[1], pzP, &nKnot, &pdKnot) != 0)
        return 1;
    // Copied so that the allocated list can be freed here, before the early returns in the loop
    // below.
    const std::vector<double> vdK(pdKnot, pdKnot + nKnot);
    ts_free(reinterpret_cast<void**>(&pdKnot));
    // Only pzP is walked, so the answer is one-sided: a short pzP lying on part of a longer pzQ
    // stays within, whereas the reverse need not hold.
    for (size_t i = 0; i + 1 < vdK.size(); ++i)
        for (int m = 0; m < nStep; ++m) {
            const double t = vdK[i] + (m + 0.5) / nStep * (vdK[i + 1] - vdK[i]);
            double P[3], F[3], u = 0.0, h = 0.0;
            if (gr_gtptvc(adTol, 0, t, pzP, P, nullptr, nullptr) != 0 ||
                gr_cvprp0(adTol, adTol[2], pzQ, P, &u, F, &h) != 0)
                return 1;
            if (h > dTol)
                return 0;
        }
    *pbWithin = true;
    return 0;
}

// 1 for the start, 2 for the end, 0 for the inside. The start wins if the range is so short that t
// is within w of both.
int st_EndFlag(double t, double t0, double t1, double w)
{
    return std::fabs(t - t0) < w ? 1 : (std::fabs(t - t1) < w ? 2 : 0);
}

} // namespace

// Levenberg-Marquardt on |A(s) - B(t)|^2 / 2 inside both ranges; a step is
// taken only when it brings the points closer.
int st_DescendToPair(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, double tA, double tB,
                     CurveBisectionResult* pzR)
{
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    if (gr_GetCurveParamRange(pzA, &a0, &a1) != 0 || gr_GetCurveParamRange(pzB, &b0, &b1) != 0)
        return 1;
    // The start values may lie outside the ranges; clamping here and after each step keeps every
    // evaluation on the curves.
    double s = std::clamp(tA, a0, a1), t = std::clamp(tB, b0, b1);
    double P[3], DP[3], Q[3], DQ[3];
    if (gr_gtptvc(adTol, 1, s, pzA, P, DP, nullptr) != 0 || gr_gtptvc(adTol, 1, t, pzB, Q, DQ, nullptr) != 0)
        return 1;
    double f = st_Dist(P, Q), dLambda = 1e-3;
    const double w = adTol[1];
    // Ends once the gap is down to a thousandth of adTol[0], or when the damping reaches 1e12.
    // Starting from 1e-3 and growing tenfold with each refused step, that takes about fifteen
    // refusals in a row.
    for (int iIter = 0; iIter < 100 && f > 1e-3 * adTol[0] && dLambda < 1e12; ++iIter) {
        const double D[3] = {P[0] - Q[0], P[1] - Q[1], P[2] - Q[2]};
        const double g1 = hxVecDot(D, DP), g2 = -hxVecDot(D, DQ);
        // Only first derivatives enter the matrix; the curvature terms are left out, so the
        // tangents DP and DQ are all that is needed at each point.
        const double h11 = hxVecDot(DP, DP), h22 = hxVecDot(DQ, DQ), h12 = -hxVecDot(DP, DQ);
        // The tiny addend keeps a diagonal entry above zero where a tangent vanishes. If both
        // vanish, the product underflows to zero and the test on det ends the loop; written as a
        // negation, that test catches NaN as well.
        const double m11 = h11 * (1.0 + dLambda) + 1e-300, m22 = h22 * (1.0 + dLambda) + 1e-300;
        const double det = m11 * m22 - h12 * h12;
        if (!(std::fabs(det) > 0.0))
            break;
        const double sNew = std::clamp(s - (m22 * g1 - h12 * g2) / det, a0, a1);
        const double tNew = std::clamp(t - (m11 * g2 - h12 * g1) / det, b0, b1);
        // Also ends the descent when both parameters are pressed against the ends of their ranges,
        // because clamping then leaves no step.
        if (std::fabs(sNew - s) <= w && std::fabs(tNew - t) <= w)
            break;
        double P2[3], DP2[3], Q2[3], DQ2[3];
        if (gr_gtptvc(adTol, 1, sNew, pzA, P2, DP2, nullptr) != 0 ||
            gr_gtptvc(adTol, 1, tNew, pzB, Q2, DQ2, nullptr) != 0)
            return 1;
        const double fNew = st_Dist(P2, Q2);
        // After a better step the damping falls tenfold, down to 1e-9 at the least, and the next
        // step comes closer to a full Newton-like one. After a refused step it rises, which
        // shortens the next try from the same point.
        if (fNew < f) {
            s = sNew;
            t = tNew;
            f = fNew;
            std::copy(P2, P2 + 3, P);
            std::copy(DP2, DP2 + 3, DP);
            std::copy(Q2, Q2 + 3, Q);
            std::copy(DQ2, DQ2 + 3, DQ);
            dLambda = std::max(1e-9, 0.1 * dLambda);
        } else {
            dLambda *= 10.0;
        }
    }
    // The result is filled and 0 returned even if the curves do not meet; the caller has to judge
    // by dist.
    itInitCCResult(pzR);
    std::copy(P, P + 3, pzR->pnt1);
    std::copy(Q, Q + 3, pzR->pnt2);
    pzR->t1 = s;
    pzR->t2 = t;
    pzR->end1 = st_EndFlag(s, a0, a1, w);
    pzR->end2 = st_EndFlag(t, b0, b1, w);
    pzR->dist = f;
    return 0;
}

// Compares points and not parameters, so on a closed curve a parameter at one end is also found to
// be on the other. bStart nonzero asks for the start of the curve, zero for its end.
int st_IsParamOnAnotherTerminal(const double adTol[3], double dTol, NW_CURVE* pzCurve, double t, int bStart,
                                int* piOn)
{
    const char* const acName = "st_IsParamOnAnotherTerminal";
    *piOn = 0;
    double t0 = 0.0;
    if ((bStart != 0 ? ac_GetNbcStartParam(pzCurve, &t0) : ac_GetNbcEndParam(pzCurve, &t0)) != 0)
        return GR_FAIL(acName, 11, bStart != 0 ? "ac_GetNbcStartParam" : "ac_GetNbcEndParam");
    double P[3], Q[3];
    if (gr_gtptvc(adTol, 0, t0, pzCurve, P, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 12, "gr_gtptvc");
    if (gr_gtptvc(adTol, 0, t, pzCurve, Q, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 13, "gr_gtptvc");
    *piOn = st_Dist(P, Q) < dTol ? 1 : 0;
    return 0;
}

// Cuts both ranges out as curves of their own and compares those. A yes needs the duplicate test
// and then the denser probing of the first piece against the second, so swapping the two curves
// can change the answer.
int st_PartOfCrvsAreSame(const double adTol[3], double dTol, NW_CURVE* pzC1, double a1, double b1, NW_CURVE* pzC2,
                         double a2, double b2, int iCull, int* piSame)
{
    const char* const acName = "st_PartOfCrvsAreSame";
    *piSame = 0;
    // Ranges may come in falling order, as that of B does where the curves run against each other;
    // trimming gets them rising.
    if (a1 > b1)
        std::swap(a1, b1);
    if (a2 > b2)
        std::swap(a2, b2);
    const double w = adTol[1];
    const bool bDeg1 = b1 - a1 < w, bDeg2 = b2 - a2 < w;
    // Two ranges shorter than adTol[1] count as the same without their positions being compared.
    if (bDeg1 && bDeg2) {
        *piSame = 1;
        return 0;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    st_CurveHolder z1, z2;
    if (!bDeg1 && nwTrmNbs(&zTol, a1, b1, pzC1, &z1.p) != 0)
        return GR_FAIL(acName, 11, "nwTrmNbs");
    if (!bDeg2 && nwTrmNbs(&zTol, a2, b2, pzC2, &z2.p) != 0)
        return GR_FAIL(acName, 12, "nwTrmNbs");
    // One range is only a point here. Its curve was not trimmed, and the point is held against the
    // trimmed piece of the other curve.
    if (bDeg1 || bDeg2) {
        double P[3];
        if (gr_gtptvc(adTol, 0, bDeg1 ? a1 : a2, bDeg1 ? pzC1 : pzC2, P, nullptr, nullptr) != 0)
            return GR_FAIL(acName, 13, "gr_gtptvc");
        if (st_CheckLenBetweenPntAndNbs(adTol, dTol, P, bDeg1 ? z2.p : z1.p, piSame) != 0)
            return GR_FAIL(acName, 14, "st_CheckLenBetweenPntAndNbs");
        return 0;
    }
    int32_t iDup = 0;
    // iCull does not influence the comparison; it only selects the error code, 21 for zero and 22
    // otherwise.
    if (gr_CheckDuplicateNbs(adTol, dTol, z1.p, z2.p, &iDup) != 0)
        return GR_FAIL(acName, iCull == 0 ? 21 : 22, "gr_CheckDuplicateNbs");
    bool bWithin = iDup != 0;
    if (bWithin && st_StaysWithinBetweenSamples(adTol, dTol, z1.p, z2.p, &bWithin) != 0)
        return GR_FAIL(acName, iCull == 0 ? 21 : 22, "st_StaysWithinBetweenSamples");
    *piSame = bWithin ? 1 : 0;
    return 0;
}

namespace {

// Checks whether the curves coincide between their joint and the pairs. i and j name the joined
// end of A and B, 0 for the start and 1 for the end. With i = 1 and j = 0 the pieces are A from
// the last pair to its end, and B from its start to that same pair.
int st_PartOfCrvsAreSameFromIntersectionToTerminal(const double adTol[3], double d, NW_CURVE* pzA, NW_CURVE* pzB,
                                                   int i, int j, int32_t n, const double* ad, int* piSame)
{
    const char* const acName = "st_PartOfCrvsAreSameFromIntersectionToTerminal";
    *piSame = 0;
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    if (gr_GetCurveParamRange(pzA, &a0, &a1) != 0 || gr_GetCurveParamRange(pzB, &b0, &b1) != 0)
        return GR_FAIL(acName, 11, "gr_GetCurveParamRange");
    const double pa0 = i == 0 ? a0 : ad[2 * (n - 1)], pa1 = i == 0 ? ad[0] : a1;
    const double pb0 = j == 0 ? b0 : ad[2 * (n - 1) + 1], pb1 = j == 0 ? ad[1] : b1;
    if (st_PartOfCrvsAreSame(adTol, d, pzA, pa0, pa1, pzB, pb0, pb1, 0, piSame) != 0)
        return GR_FAIL(acName, 12, "st_PartOfCrvsAreSame");
    // The probing walks only the first curve given, so a no for A against B is asked again for B
    // against A; either yes is enough.
    if (*piSame == 0 && st_PartOfCrvsAreSame(adTol, d, pzB, pb0, pb1, pzA, pa0, pa1, 0, piSame) != 0)
        return GR_FAIL(acName, 12, "st_PartOfCrvsAreSame");
    return 0;
}

} // namespace

// Removes the pairs that exist only because the curves are joined at end i of A and end j of B,
// including those strung along an overlap starting at the joint. The pairs in ad have to be in
// rising order of tA, since the walk relies on neighbours being adjacent on A. The survivors go
// out in a new block, null with count 0 if there are none.
int st_ExcludeIntersectionAtConnection(const double adTol[3], double d, double r, NW_CURVE* pzA, NW_CURVE* pzB, int i,
                                       int j, int32_t n, int bRough, const double* ad, int32_t* pnOut,
                                       double** ppdOut)
{
    const char* const acName = "st_ExcludeIntersectionAtConnection";
    *pnOut = 0;
    *ppdOut = nullptr;
    int iRc = 0;
    std::vector<double> vKeep;
    // A single pair is the joint itself only if it lies on the joined end of both curves; on just
    // one of them it is a real intersection.
    if (n == 1) {
        const bool bA = st_On(adTol, r, pzA, ad[0], i == 0, &iRc);
        if (iRc != 0)
            return GR_FAIL(acName, 11, "st_IsParamOnAnotherTerminal");
        const bool bB = st_On(adTol, r, pzB, ad[1], j == 0, &iRc);
        if (iRc != 0)
            return GR_FAIL(acName, 11, "st_IsParamOnAnotherTerminal");
        if (!(bA && bB))
            vKeep.assign(ad, ad + 2);
    } else if (n > 1) {
        // Starts as 1 so that a nonzero bRough skips the proof and takes the stretch next to the
        // joint as overlapping.
        int iSame = 1;
        if (bRough == 0 &&
            st_PartOfCrvsAreSameFromIntersectionToTerminal(adTol, d, pzA, pzB, i, j, n, ad, &iSame) != 0)
            return GR_FAIL(acName, 12, "st_PartOfCrvsAreSameFromIntersectionToTerminal");
        if (iSame == 0) {
            vKeep.assign(ad, ad + 2 * static_cast<size_t>(n));
        } else {
            // Compares the curves between the neighbouring pairs k and k + 1, so k may be at most
            // n - 2.
            const auto Same = [&](int32_t k, int* pi) {
                return st_PartOfCrvsAreSame(adTol, d, pzA, ad[2 * k], ad[2 * k + 2], pzB, ad[2 * k + 1],
                                            ad[2 * k + 3], 0, pi);
            };
            int32_t kFound = -1;
            if (i == 1) {
                // A is joined at its end, so the walk starts from the last pair and goes back
                // until a piece differs. With n = 4, piece 2-3 the same and piece 1-2 not, kFound
                // is 1: pairs 0 and 1 stay, and 2 and 3 go with the overlap.
                for (int32_t k = n - 2; k >= 0 && kFound < 0; --k) {
                    int iS = 0;
                    if (Same(k, &iS) != 0)
                        return GR_FAIL(acName, 12, "st_PartOfCrvsAreSame");
                    if (iS == 0)
                        kFound = k;
                }
                if (kFound >= 0) {
                    vKeep.assign(ad, ad + 2 * static_cast<size_t>(kFound + 1));
                } else {
                    // The overlap runs through all pairs. The outermost one is kept only if it
                    // lies on the free end of A or of B, where the shared stretch stops.
                    const bool bA = st_On(adTol, r, pzA, ad[0], 1, &iRc);
                    const bool bB = iRc == 0 && st_On(adTol, r, pzB, ad[1], j == 1, &iRc);
                    if (iRc != 0)
                        return GR_FAIL(acName, 11, "st_IsParamOnAnotherTerminal");
                    if (bA || bB)
                        vKeep.assign(ad, ad + 2);
                }
            } else {
                // The mirror case, joined at the start of A: with n = 4, piece 0-1 the same and
                // piece 1-2 not, kFound is 2, and pairs 2 and 3 stay.
                for (int32_t k = 1; k < n && kFound < 0; ++k) {
                    int iS = 0;
                    if (Same(k - 1, &iS) != 0)
                        return GR_FAIL(acName, 12, "st_PartOfCrvsAreSame");
                    if (iS == 0)
                        kFound = k;
                }
                if (kFound >= 0) {
                    vKeep.assign(ad + 2 * static_cast<size_t>(kFound), ad + 2 * static_cast<size_t>(n));
                } else {
                    const double* p = ad + 2 * static_cast<size_t>(n - 1);
                    const bool bA = st_On(adTol, r, pzA, p[0], 0, &iRc);
                    const bool bB = iRc == 0 && st_On(adTol, r, pzB, p[1], j == 1, &iRc);
                    if (iRc != 0)
                        return GR_FAIL(acName, 11, "st_IsParamOnAnotherTerminal");
                    if (bA || bB)
                        vKeep.assign(p, p + 2);
                }
            }
        }
    }
    if (st_HandOver(vKeep, pnOut, ppdOut) != 0)
        return GR_FAIL(acName, 21, "ts_calloc");
    return 0;
}

// Decides whether a refined pair is more than a by-product of the joint at end i of A and end j of
// B. The tests build on their order: first the joint point itself, then the free ends, which are
// accepted outright, and last the costly comparison of the curves between joint and pair.
int st_IsGoodIntersection(const int32_t* aiOptions, const double adTol[3], double d, double r, NW_CURVE* pzA,
                          NW_CURVE* pzB, int i, int j, double tA, double tB, double dDist, int bCoincidenceCheck,
                          int* piGood)
{
    const char* const acName = "st_IsGoodIntersection";
    *piGood = 1;
    int iRc = 0;
    // Once one test fails, the iRc == 0 guards skip the rest, so a later success cannot overwrite
    // the error code.
    const bool bAJoined = st_On(adTol, r, pzA, tA, i == 0, &iRc);
    const bool bBJoined = iRc == 0 && st_On(adTol, r, pzB, tB, j == 0, &iRc);
    const bool bAFree = iRc == 0 && st_On(adTol, r, pzA, tA, i == 1, &iRc);
    const bool bBFree = iRc == 0 && st_On(adTol, r, pzB, tB, j == 1, &iRc);
    if (iRc != 0)
        return GR_FAIL(acName, 11, "st_IsParamOnAnotherTerminal");
    if (aiOptions[GR_CIO_EXCLUDE_CONNECTION_POINT] != 0 && bAJoined && bBJoined) {
        *piGood = 0;
        return 0;
    }
    // A pair on a free end stays even if the curves coincide all the way from the joint to it.
    if (bAFree || bBFree || bCoincidenceCheck == 0)
        return 0;
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    if (gr_GetCurveParamRange(pzA, &a0, &a1) != 0 || gr_GetCurveParamRange(pzB, &b0, &b1) != 0)
        return GR_FAIL(acName, 12, "gr_GetCurveParamRange");
    // With the fine option the tolerance follows the gap of the pair, at twice its size but held
    // between d / 50 and d. For d = 0.01 a gap of 0.001 gives 0.002, a gap of 0 gives 0.0002 and a
    // gap of 0.008 gives 0.01.
    double dTol = d;
    if (aiOptions[GR_CIO_FINE_OVERLAP_TOLERANCE] != 0)
        dTol = std::max(d / 50.0, std::min(d, 2.0 * dDist));
    // Both pieces run from the joint to the pair. If they coincide, the pair is merely a point of
    // the shared stretch.
    int iSame = 0;
    if (st_PartOfCrvsAreSame(adTol, dTol, pzA, i == 0 ? a0 : tA, i == 0 ? tA : a1, pzB, j == 0 ? b0 : tB,
                             j == 0 ? tB : b1, 0, &iSame) != 0)
        return GR_FAIL(acName, 13, "st_PartOfCrvsAreSame");
    if (iSame != 0)
        *piGood = 0;
    return 0;
}

// Turns a rough candidate into an accurate pair, accepted when the gap is below d. pdTA and pdTB
// are written only on acceptance, so the caller may pass its candidate variables there; a
// rejection still reports the gap through pdDist.
int st_RefineOneIntersection(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTangentDeg, double d,
                             double r, NW_CURVE* pzA, NW_CURVE* pzB, const ConnectionFlags& zFlags, double tA,
                             double tB, int* piAccepted, double* pdTA, double* pdTB, double* pdDist)
{
    const char* const acName = "st_RefineOneIntersection";
    *piAccepted = 0;
    // A candidate already on a free end with a gap below d is accepted as it stands, so no
    // bisection can move it off that end. Flag f stands for i = f / 2 and j = f % 2: flag 2 is the
    // end of A joined to the start of B.
    for (int f = 0; f < 4; ++f) {
        if (zFlags.aiFlag[f] == 0)
            continue;
        const int i = f / 2, j = f % 2;
        int iRc = 0;
        const bool bA = st_On(adTol, r, pzA, tA, i == 1, &iRc);
        if (iRc != 0)
            return GR_FAIL(acName, 21, "st_IsParamOnAnotherTerminal");
        const bool bB = st_On(adTol, r, pzB, tB, j == 1, &iRc);
        if (iRc != 0)
            return GR_FAIL(acName, 22, "st_IsParamOnAnotherTerminal");
        if (!bA && !bB)
            continue;
        double PA[3], PB[3];
        if (gr_gtptvc(adTol, 0, tA, pzA, PA, nullptr, nullptr) != 0)
            return GR_FAIL(acName, 23, "gr_gtptvc");
        if (gr_gtptvc(adTol, 0, tB, pzB, PB, nullptr, nullptr) != 0)
            return GR_FAIL(acName, 24, "gr_gtptvc");
        if (st_Dist(PA, PB) < d) {
            *piAccepted = 1;
            *pdTA = tA;
            *pdTB = tB;
            if (pdDist != nullptr)
                *pdDist = st_Dist(PA, PB);
            return 0;
        }
    }
    int iLinA = 0, iLinB = 0;
    if (st_ChkLin(adTol, pzA, &iLinA) != 0)
        return GR_FAIL(acName, 3, "st_ChkLin");
    if (st_ChkLin(adTol, pzB, &iLinB) != 0)
        return GR_FAIL(acName, 4, "st_ChkLin");
    double rA = tA, rB = tB, rD = 0.0;
    // Two straight curves are solved as lines, without any bisection.
    if (iLinA != 0 && iLinB != 0) {
        if (gr_CalcDistBetweenTwoLines(adTol, pzA, pzB, &rA, &rB, &rD) != 0)
            return GR_FAIL(acName, 5, "gr_CalcDistBetweenTwoLines");
    } else {
        const double adFine[3] = {0.1 * adTol[0], adTol[1], 0.1 * adTol[2]};
        // A candidate that is an intersection already is only polished: a
        // bisection that runs off to a neighbouring crossing (its points
        // more than d from the candidate's, the curves parting between the
        // two) leaves the candidate as it is, or that crossing would be
        // reported twice and this one lost. Along a touch the curves stay
        // together and the bisection's point stands.
        CurveBisectionResult C;
        itInitCCResult(&C);
        if (gr_gtptvc(adTol, 0, tA, pzA, C.pnt1, nullptr, nullptr) != 0 ||
            gr_gtptvc(adTol, 0, tB, pzB, C.pnt2, nullptr, nullptr) != 0)
            return GR_FAIL(acName, 13, "gr_gtptvc");
        C.t1 = tA;
        C.t2 = tB;
        C.dist = st_Dist(C.pnt1, C.pnt2);
        // Null, or the routine that failed; *pbLeft when X lies at another
        // crossing than C.
        const auto LeftCandidate = [&](const CurveBisectionResult& X, bool* pbLeft) -> const char* {
            *pbLeft = false;
            // Only a candidate that is an intersection itself can be left, and only if X has moved
            // more than d on at least one curve.
            if (C.dist >= d || (st_Dist(X.pnt1, C.pnt1) <= d && st_Dist(X.pnt2, C.pnt2) <= d))
                return nullptr;
            double P[3], F[3], u = 0.0, h = 0.0;
            // Probes halfway between the two places: with C.t1 = 0.2 and X.t1 = 0.6, A is
            // evaluated at 0.4 and that point projected onto B. A distance above d shows that the
            // curves part in between.
            if (gr_gtptvc(adTol, 0, 0.5 * (C.t1 + X.t1), pzA, P, nullptr, nullptr) != 0)
                return "gr_gtptvc";
            if (gr_cvprp1(adTol, adTol[2], pzB, P, 0.5 * (C.t2 + X.t2), &u, F, &h) != 0)
                return "gr_cvprp1";
            *pbLeft = h > d;
            return nullptr;
        };
        bool bLeft = false;
        CurveBisectionResult R;
        if (gr_itCCbisrach(adTol, pzA, pzB, tA, tB, &R) != 0)
            return GR_FAIL(acName, 11, "gr_itCCbisrach");
        if (const char* acFailed = LeftCandidate(R, &bLeft))
            return GR_FAIL(acName, 13, acFailed);
        if (bLeft)
            R = C;
        // A gap just above d may owe its excess to the stopping tolerance, so the bisection is
        // repeated from there with tolerances ten times finer. For d = 0.01 a gap of 0.0105 gets
        // this second try, one of 0.012 does not.
        if (R.dist > d && R.dist < 1.1 * d) {
            CurveBisectionResult R2;
            if (gr_itCCbisrach(adFine, pzA, pzB, R.t1, R.t2, &R2) != 0)
                return GR_FAIL(acName, 12, "gr_itCCbisrach");
            R = R2;
        } else if (GrgGeometryRoutines::GetCheckOverlapAtConnectionInLoop(pzCtx) != 0) {
            // The gap is reported with the rejection because st_RefineIntersections gives a miss
            // below 2d another chance.
            if (R.dist >= d) {
                if (pdDist != nullptr)
                    *pdDist = R.dist;
                return 0;
            }
            if (R.dist > 0.9 * d) {
                double P[3], DA[3], DB[3], dAng = 0.0;
                // P is overwritten by the second call; only the two tangents are used.
                if (gr_gtptvc(adTol, 1, R.t1, pzA, P, DA, nullptr) != 0 ||
                    gr_gtptvc(adTol, 1, R.t2, pzB, P, DB, nullptr) != 0)
                    return GR_FAIL(acName, 13, "gr_gtptvc");
                if (hxVecRad(adTol[1], DA, DB, &dAng) != 0)
                    return GR_FAIL(acName, 15, "hxVecRad");
                const double dDeg = 57.29577951308232;
                // Curves running in opposite directions touch at an angle near pi, so both ends of
                // the angle range count as tangent.
                if (std::fabs(dAng) * dDeg < dTangentDeg || std::fabs(dAng - M_PI) * dDeg < dTangentDeg) {
                    CurveBisectionResult R2;
                    if (gr_itCCbisrach(adFine, pzA, pzB, R.t1, R.t2, &R2) != 0)
                        return GR_FAIL(acName, 16, "gr_itCCbisrach");
                    int iMoved = 0;
                    if (const char* acFailed = LeftCandidate(R2, &bLeft))
                        return GR_FAIL(acName, 17, acFailed);
                    // The finer result replaces the first only if it shrinks the gap by more than
                    // adTol[0], has not gone to another crossing and has not slid onto a curve
                    // end. A point on an end would fall under the end rules of
                    // st_IsGoodIntersection instead of being judged as an inner one.
                    if (R2.dist < R.dist - adTol[0] && !bLeft) {
                        if (st_IsIntersectionPointMoved2Terminal(adTol, pzA, pzB, R.pnt1, R.pnt2, R2.pnt1, R2.pnt2,
                                                                 &iMoved) != 0)
                            return GR_FAIL(acName, 17, "st_IsIntersectionPointMoved2Terminal");
                        if (iMoved == 0)
                            R = R2;
                    }
                }
            }
        }
        rA = R.t1;
        rB = R.t2;
        rD = R.dist;
    }
    if (pdDist != nullptr)
        *pdDist = rD;
    if (rD < d) {
        *piAccepted = 1;
        *pdTA = rA;
        *pdTB = rB;
    }
    return 0;
}

// Where the curves coincide over several pairs, only the outer ones are kept. Works in place on
// pairs sorted by tA; the first and last pair are never removed.
int st_CullIntersectionPointOnSameCrvRange(const double adTol[3], double d, NW_CURVE* pzA, NW_CURVE* pzB, int iCull,
                                           int32_t* pn, double* ad)
{
    const char* const acName = "st_CullIntersectionPointOnSameCrvRange";
    int32_t n = *pn;
    for (int32_t i = 1; i < n - 1; ++i) {
        // These are the tB of pairs i - 1, i and i + 1. Where tB turns back at pair i, iDir stays
        // 0 and the pair is kept.
        const double b0 = ad[2 * i - 1], b1 = ad[2 * i + 1], b2 = ad[2 * i + 3];
        int iDir = 0;
        if (b0 < b1 && b1 < b2)
            iDir = 1;
        else if (b0 >= b1 && b1 > b2)
            iDir = 2;
        if (iDir == 0)
            continue;
        int iSame = 0;
        if (st_PartOfCrvsAreSame(adTol, d, pzA, ad[2 * i - 2], ad[2 * i + 2], pzB, b0, b2, iCull, &iSame) != 0)
            return GR_FAIL(acName, 11, "st_PartOfCrvsAreSame");
        if (iSame == 0)
            continue;
        int32_t e = i;
        if (st_CheckEndOfSameCrvRange(adTol, d, iDir, i, pzA, pzB, n, ad, &e) != 0)
            return GR_FAIL(acName, 12, "st_CheckEndOfSameCrvRange");
        // With n = 6, i = 1 and e = 3, three pairs go: pairs 4 and 5 move down to places 1 and 2,
        // and n becomes 3.
        const int32_t nDrop = e - i + 1;
        std::copy(ad + 2 * (e + 1), ad + 2 * n, ad + 2 * i);
        n -= nDrop;
    }
    *pn = n;
    return 0;
}

// Takes each candidate through refinement, the distance fallback, the joint tests and the
// duplicate check, and then sorts and culls what was collected. A candidate that fails to refine
// does not end the run, but an error in the later steps does, leaving the output null with count
// 0. On success the caller owns the block in *ppdOut.
int st_RefineIntersections(const GrgGeometryRoutines* pzCtx, const int32_t* aiOptions, const double adTol[3],
                           double dTangentDeg, double d, double r, NW_CURVE* pzA, NW_CURVE* pzB,
                           const ConnectionFlags& zFlags, int32_t nCand, int iCull, const double* adCand,
                           int32_t* pnOut, double** ppdOut)
{
    const char* const acName = "st_RefineIntersections";
    *pnOut = 0;
    *ppdOut = nullptr;
    st_Collection z;
    for (int32_t k = 0; k < nCand; ++k) {
        int iAcc = 0;
        double tA = adCand[2 * k], tB = adCand[2 * k + 1], dDist = 100000.0;
        bool bFallback = false;
        if (st_RefineOneIntersection(pzCtx, adTol, dTangentDeg, d, r, pzA, pzB, zFlags, tA, tB, &iAcc, &tA, &tB,
                                     &dDist) != 0) {
            // Only this candidate failed: what was accepted before stays.
            gr_ErrorClear(acName, 1, "st_RefineOneIntersection", __FILE__, __LINE__);
            bFallback = true;
        } else if (iAcc == 0) {
            // A near miss is tried again through the overall distance. With d = 0.01 a gap of
            // 0.015 gets that try, a gap of 0.02 is dropped.
            if (dDist >= 2.0 * d)
                continue;
            bFallback = true;
        }
        if (bFallback &&
            st_GetIntersectionByCalcDist(adTol, d, pzA, pzB, &iAcc, &tA, &tB, &dDist) != 0)
            return GR_FAIL(acName, 13, "st_GetIntersectionByCalcDist");
        if (iAcc == 0)
            continue;
        int iGood = 1;
        // The curves may be joined at several ends at once; the pair has to pass for each flag
        // that is set, and the first refusal ends the loop.
        for (int f = 0; f < 4 && iGood != 0; ++f)
            if (zFlags.aiFlag[f] != 0 &&
                st_IsGoodIntersection(aiOptions, adTol, d, r, pzA, pzB, f / 2, f % 2, tA, tB, dDist, 1, &iGood) != 0)
                return GR_FAIL(acName, 14, "st_IsGoodIntersection");
        if (iGood == 0)
            continue;
        if (st_AddIntersectionIfNew(adTol, d, pzA, pzB, tA, tB, z) != 0)
            return GR_FAIL(acName, 21, "st_AddIntersectionIfNew");
    }
    int32_t n = static_cast<int32_t>(z.vdPair.size() / 2);
    // The culling and the joint exclusion read the pairs in the order of
    // tA, which the rough candidates have and the refined ones may not.
    std::vector<std::array<double, 2>> vSorted(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k)
        vSorted[k] = {z.vdPair[2 * k], z.vdPair[2 * k + 1]};
    // Stable, so pairs with equal tA keep the order in which they were found.
    std::stable_sort(vSorted.begin(), vSorted.end(),
                     [](const std::array<double, 2>& x, const std::array<double, 2>& y) { return x[0] < y[0]; });
    for (int32_t k = 0; k < n; ++k) {
        z.vdPair[2 * k] = vSorted[k][0];
        z.vdPair[2 * k + 1] = vSorted[k][1];
    }
    // Culling removes inner pairs only, so it takes at least three. The vector is cut to the new
    // count afterwards because st_HandOver derives the number of pairs from its size.
    if (n > 2) {
        if (st_CullIntersectionPointOnSameCrvRange(adTol, d, pzA, pzB, iCull, &n, z.vdPair.data()) != 0)
            return GR_FAIL(acName, 22, "st_CullIntersectionPointOnSameCrvRange");
        z.vdPair.resize(2 * static_cast<size_t>(n));
    }
    if (st_HandOver(z.vdPair, pnOut, ppdOut) != 0)
        return GR_FAIL(acName, 11, "ts_calloc");
    return 0;
}
