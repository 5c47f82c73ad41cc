/*
 * Lengthens a NURBS curve at its start, its end or both by moving end points and end knots, so
 * that order and point count stay the same. The core handles only the end: it requires a clamped
 * end, recomputes the last mord - 1 points for a later end knot and reports how much their polygon
 * grew. A start is extended by reversing the curve, extending its end and reversing back; both
 * ends chain the two. Around this sit conversions from a distance to a parameter increment, which
 * the extension by a length uses. A result record counts only when the return is 0.
 */
#include "nurbs/analysis/ftExtCrv.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_record_copy.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using na::CurveHolder;
using zb::Fail;

double Dist3(const double* a, const double* b)
{
    const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Length of the Cartesian polygon through n homogeneous quadruples.
double PolygonLength(const double* adHom, int32_t n)
{
    double d = 0.0;
    for (int32_t i = 1; i < n; ++i) {
        const double* p = adHom + 4 * (i - 1);
        const double* q = adHom + 4 * i;
        // The weights are divided out untested, so the caller must have refused weights near zero;
        // ap_expcrv does so before both of its calls. With fewer than two points the result is 0.
        const double a[3] = {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
        const double b[3] = {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
        d += Dist3(a, b);
    }
    return d;
}

// A record with the order, count, dimension and rational flag of the curve.
int AllocLike(const NW_CURVE* pzCurve, NW_CURVE** ppzOut)
{
    return nwAlcNbs2(pzCurve->mord, pzCurve->ncpnt, pzCurve->dim, pzCurve->ratflg, ppzOut);
}

// The source's rational flag decided from its weights and its storage made
// to match: rational when some weight differs from 1 by more than undflw.
int NormaliseRational(NW_CURVE* pzCurve)
{
    const ZB_TOL* pzTol = zbGetThreadTol();
    int32_t iRat = 0;
    double ad[4];
    // One weight that is off settles the flag, so the loop stops there. A record flagged rational
    // whose weights are all 1 comes out with iRat 0.
    for (int32_t i = 0; i < pzCurve->ncpnt && iRat == 0; ++i) {
        nwGetXYZW(pzCurve, i, ad);
        if (std::fabs(ad[3] - 1.0) > pzTol->undflw)
            iRat = 1;
    }
    return nwMdDmRtCp(pzTol, pzCurve->dim, iRat, pzCurve);
}

} // namespace

extern "C" int ap_bsinvs(const NW_CURVE* pzSource, NW_CURVE* pzDest)
{
    // Never fails on sound records; a missing or mismatched record is refused
    // rather than read out of bounds.
    if (pzSource == nullptr || pzDest == nullptr || pzSource->cpnt == nullptr || pzSource->knot == nullptr ||
        pzDest->cpnt == nullptr || pzDest->knot == nullptr || pzSource->mord != pzDest->mord ||
        pzSource->ncpnt != pzDest->ncpnt || pzSource->ncpnt < 1 || pzSource->mord < 1)
        return Fail("ap_bsinvs", 1, "illegal inputs");
    const int32_t n = pzSource->ncpnt;
    const int32_t nKnot = pzSource->mord + n;
    // Read everything first, so that reversing a record into itself works.
    std::vector<double> vdPoint, vdKnot;
    if (!zb::Resize(vdPoint, 4 * static_cast<size_t>(n)) || !zb::Resize(vdKnot, static_cast<size_t>(nKnot)))
        return Fail("ap_bsinvs", 2, "malloc");
    for (int32_t i = 0; i < n; ++i)
        nwGetXYZW(pzSource, i, &vdPoint[4 * static_cast<size_t>(i)]);
    std::copy(pzSource->knot, pzSource->knot + nKnot, vdKnot.begin());
    for (int32_t i = 0; i < n; ++i)
        nwStXYZW(pzDest, i, &vdPoint[4 * static_cast<size_t>(n - 1 - i)]);
    // Negating as well as reversing keeps the knots ascending: 0, 0, 1, 3, 3 becomes -3, -3, -1,
    // 0, 0.
    for (int32_t i = 0; i < nKnot; ++i)
        zbSetDoubleField(&pzDest->chghdr, &pzDest->knot[i], -vdKnot[static_cast<size_t>(nKnot - 1 - i)]);
    return 0;
}

// Moves the end knot from f to f + x while the curve stays the same up to f. This changes only the
// last mord - 1 points, each found by solving the knot insertion formula backwards. pzDest is
// filled early and again later, so its content has no meaning after a failure; *pdGrowth is
// written only on success.
extern "C" int ap_expcrv(NW_CURVE* pzSource, double x, double* adPointWork, double* adKnotWork, double* adRatioWork,
                         NW_CURVE* pzDest, double* pdGrowth)
{
    static const char* const kName = "(ap_expcrv)";
    int32_t nSrc = 0, nDst = 0;
    if (nwGetCmpCtp(pzSource, &nSrc) != 0)
        return Fail(kName, 1, "error in nwGetCmpCtp()");
    if (nwGetCmpCtp(pzDest, &nDst) != 0)
        return Fail(kName, 2, "error in nwGetCmpCtp()");
    if (nSrc != nDst || pzSource->mord != pzDest->mord || pzSource->ncpnt != pzDest->ncpnt)
        return Fail(kName, 3, "original and extended curve components are different.");
    const int32_t mord = pzSource->mord, ncpnt = pzSource->ncpnt;
    if (mord < 2 || mord > ZB_MAXORD || ncpnt < mord || pzSource->knot == nullptr || pzSource->cpnt == nullptr)
        return Fail(kName, 4, "error in nwSetDblRaw()");

    zbMarkChanged(&pzSource->chghdr);
    // The raw copy relies on the component count nSrc, so it has to run before NormaliseRational,
    // which can change how the source stores its points. It also supplies the leading points and
    // knots, which the extension leaves as they are.
    if (nwSetDblRaw(pzDest, nSrc, pzSource->cpnt, pzSource->knot) != 0)
        return Fail(kName, 4, "error in nwSetDblRaw()");
    if (NormaliseRational(pzSource) != 0)
        return Fail(kName, 5, "error in nwMdDmRtCp()");

    const double dUndflw = zbGetUflTol();
    const double* t = pzSource->knot;
    const double f = t[ncpnt + mord - 1];
    const double f1 = f + x;
    // The last mord knots must agree pairwise within the tolerance, because the backward formula
    // takes all of them to lie at f. With order 4 and 4 points these are knots 4 to 7.
    for (int32_t i = ncpnt; i < ncpnt + mord - 1; ++i)
        if (std::fabs(t[i] - t[i + 1]) > dUndflw)
            return Fail(kName, 6, "end knots are not multiple");

    std::vector<double> vdPoint, vdKnot, vdRatio;
    if (adPointWork == nullptr) {
        if (!zb::Resize(vdPoint, 4 * static_cast<size_t>(mord)))
            return Fail(kName, 7, "weight is zero.");
        adPointWork = vdPoint.data();
    }
    if (adKnotWork == nullptr) {
        // The first pass writes furthest: m is ncpnt + mord - 1 and mord knots follow, which makes
        // 2 mord + ncpnt - 1.
        if (!zb::Resize(vdKnot, 2 * static_cast<size_t>(mord) + ncpnt - 1))
            return Fail(kName, 7, "weight is zero.");
        adKnotWork = vdKnot.data();
    }
    if (adRatioWork == nullptr) {
        if (!zb::Resize(vdRatio, static_cast<size_t>(mord) + ncpnt - 1))
            return Fail(kName, 7, "weight is zero.");
        adRatioWork = vdRatio.data();
    }

    // P[j] is control point ncpnt - mord + j.
    const int32_t iFirst = ncpnt - mord;
    double* P = adPointWork;
    for (int32_t j = 0; j < mord; ++j) {
        nwGetXYZW(pzSource, iFirst + j, P + 4 * j);
        // There is no absolute value here, so negative weights are refused together with tiny
        // ones.
        if (P[4 * j + 3] < dUndflw)
            return Fail(kName, 7, "weight is zero.");
    }
    const double dL0 = PolygonLength(P, mord);
    const bool bRational = pzSource->ratflg != 0;

    // Unclamp the end pass by pass: each pass undoes one insertion of f into
    // the knot vector that ends in mord copies of f'.
    for (int32_t k = 1; k < mord; ++k) {
        const int32_t m = ncpnt + mord - k;
        std::copy(t, t + m, adKnotWork);
        std::fill(adKnotWork + m, adKnotWork + m + mord, f1);
        // Pass k recomputes the last k points in ascending order. The left neighbour pm is
        // therefore already a value of this pass, except for the first i, whose neighbour no pass
        // has touched yet. Going downwards would mix points of two knot vectors.
        for (int32_t i = ncpnt - k; i < ncpnt; ++i) {
            // Insertion gives P = a Q + (1 - a) Pm, solved here for Q. With order 2, knots 0, 0,
            // 0.5, 1, 1 and x = 0.5, a is 0.5 / 1 = 0.5, and the points (1, 0) and (1, 1) give the
            // new last point (1, 2).
            const double a = (f - t[i]) / (f1 - t[i]);
            // A knot at f inside the end span would divide by zero: the end
            // is not a clean multiple knot.
            if (!(a > 0.0) || !std::isfinite(a))
                return Fail(kName, 6, "end knots are not multiple");
            adRatioWork[i] = a;
            double* pi = P + 4 * (i - iFirst);
            const double* pm = P + 4 * (i - 1 - iFirst);
            for (int c = 0; c < 4; ++c)
                pi[c] = (pi[c] - (1.0 - a) * pm[c]) / a;
            if (!bRational) {
                // Non-rational: the Cartesian rule is the same with weight 1.
                pi[3] = 1.0;
            }
        }
    }
    // Weights are extrapolated too and can reach zero: 1 followed by 0.5 with a = 0.5 gives (0.5 -
    // 0.5) / 0.5 = 0. The test has to precede the division in PolygonLength.
    for (int32_t j = 0; j < mord; ++j)
        if (P[4 * j + 3] < dUndflw)
            return Fail(kName, 8, "weight is zero.");
    const double dL1 = PolygonLength(P, mord);

    for (int32_t j = 0; j < mord; ++j)
        nwStXYZW(pzDest, iFirst + j, P + 4 * j);
    for (int32_t i = ncpnt; i < ncpnt + mord; ++i)
        zbSetDoubleField(&pzDest->chghdr, &pzDest->knot[i], f1);

    double g = dL1 - dL0;
    if (g < 0.0) {
        // A loss below the tolerance is taken as rounding and reported as 0; a larger one is
        // refused, although pzDest is already written by then.
        if (g <= -dUndflw)
            return Fail(kName, 9, "length is zero.");
        g = 0.0;
    }
    if (pdGrowth != nullptr)
        *pdGrowth = g;
    return 0;
}

// Flag 2 works on pzCurve itself, so its rational flag and storage may be normalised; flags 1 and
// 3 leave that to a reversed copy. Codes 5 to 7 belong to the start, 8 to the end, 9 to 12 to both
// ends, and 4 to a failed allocation or copy.
extern "C" int ftExtCrv2(NW_CURVE* pzCurve, int reqflg, double x, double* adPointWork, double* adKnotWork,
                         double* adRatioWork, NW_CURVE* pzOut, double* pdGrowth)
{
    static const char* const kName = "ftExtCrv";
    if (pdGrowth != nullptr)
        *pdGrowth = 0.0;
    if (pzCurve == nullptr)
        return Fail(kName, 1, "No input NURBS curve ?");
    if (reqflg < 0 || reqflg > 3)
        return Fail(kName, 2, "request flag not 0,1,2,3.");
    if (reqflg == 0) {
        // A trial copy only, to report a record that cannot be copied. Neither x nor pzOut has
        // been looked at yet, so flag 0 accepts any values for them.
        CurveHolder zCopy;
        return nwCpyNURBS(pzCurve, zCopy.Out()) != 0 ? 4 : 0;
    }
    // The negated comparison also refuses NaN, which x <= 0.0 would let through.
    if (!(x > 0.0))
        return Fail(kName, 3, "extension length netative.");
    if (pzOut == nullptr)
        return Fail(kName, 1, "No input NURBS curve ?");

    double g = 0.0;
    if (reqflg == 2) {
        if (ap_expcrv(pzCurve, x, adPointWork, adKnotWork, adRatioWork, pzOut, &g) != 0)
            return Fail(kName, 8, "err in ap_expcrv().");
        if (pdGrowth != nullptr)
            *pdGrowth = g;
        return 0;
    }

    // The start is extended as the end of the reversed curve.
    const bool bBoth = reqflg == 3;
    // On the range [0, 2] with x = 0.3 the reversed curve covers [-2, 0], its extension [-2, 0.3]
    // and the curve reversed back [-0.3, 2]. For flag 3 that curve is the input of a second end
    // extension, which gives [-0.3, 2.3].
    CurveHolder zReversed, zExtended;
    if (AllocLike(pzCurve, zReversed.Out()) != 0)
        return 4;
    if (ap_bsinvs(pzCurve, zReversed.Get()) != 0)
        return Fail(kName, bBoth ? 9 : 5, "err in ap_bsinvs().");
    if (nwCpyNURBS(pzCurve, zExtended.Out()) != 0)
        return 4;
    if (ap_expcrv(zReversed.Get(), x, adPointWork, adKnotWork, adRatioWork, zExtended.Get(), &g) != 0)
        return Fail(kName, bBoth ? 10 : 6, "err in ap_expcrv().");
    if (!bBoth) {
        if (ap_bsinvs(zExtended.Get(), pzOut) != 0)
            return Fail(kName, 7, "err in ap_bsinvs().");
        if (pdGrowth != nullptr)
            *pdGrowth = g;
        return 0;
    }
    CurveHolder zBack;
    if (AllocLike(pzCurve, zBack.Out()) != 0)
        return 4;
    if (ap_bsinvs(zExtended.Get(), zBack.Get()) != 0)
        return Fail(kName, 11, "err in ap_bsinvs().");
    double g2 = 0.0;
    if (ap_expcrv(zBack.Get(), x, adPointWork, adKnotWork, adRatioWork, pzOut, &g2) != 0)
        return Fail(kName, 12, "err in ap_expcrv().");
    if (pdGrowth != nullptr)
        *pdGrowth = std::max(g, g2);
    return 0;
}

// Supplies the work arrays and a result record that starts as a copy of the input, which gives it
// the layout ftExtCrv2 needs. With flag 0 this copy is returned as it is. On failure *ppzOut stays
// null.
extern "C" int ftExtCrv(NW_CURVE* pzCurve, int reqflg, double x, NW_CURVE** ppzOut, double* pdGrowth)
{
    static const char* const kName = "(ftExtCrv)";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (pdGrowth != nullptr)
        *pdGrowth = 0.0;
    if (pzCurve == nullptr || ppzOut == nullptr) {
        // This call can only fail; it puts the inner entry on the error stack, so that the chain
        // has the same form as for other failures.
        ftExtCrv2(nullptr, reqflg, x, nullptr, nullptr, nullptr, nullptr, nullptr);
        return Fail(kName, 6, "err in ftExtCrv2().");
    }
    // Sizes come from the record: a corrupt order or count is refused by the
    // copy below, never used to size the arrays.
    const bool bSane = pzCurve->mord >= 2 && pzCurve->mord <= ZB_MAXORD && pzCurve->ncpnt >= pzCurve->mord;
    const size_t mord = bSane ? static_cast<size_t>(pzCurve->mord) : 1;
    const size_t ncpnt = bSane ? static_cast<size_t>(pzCurve->ncpnt) : 1;
    std::vector<double> vdPoint, vdKnot, vdRatio;
    if (!zb::Resize(vdPoint, 16 * mord))
        return Fail(kName, 2, "err in calloc of cpnt.");
    if (!zb::Resize(vdKnot, 2 * mord + ncpnt - 1))
        return Fail(kName, 3, "err in calloc of knot2.");
    if (!zb::Resize(vdRatio, mord + ncpnt - 1))
        return Fail(kName, 4, "err in calloc of alpha.");
    CurveHolder zOut;
    if (nwCpyNURBS(pzCurve, zOut.Out()) != 0)
        return Fail(kName, 5, "err in nwCpyNURBS().");
    if (ftExtCrv2(pzCurve, reqflg, x, vdPoint.data(), vdKnot.data(), vdRatio.data(), zOut.Get(), pdGrowth) != 0)
        return Fail(kName, 6, "err in ftExtCrv2().");
    *ppzOut = zOut.Release();
    return 0;
}

extern "C" int ap_GetLength(const NW_CURVE* pzCurve, double* pdLength)
{
    static const char* const kName = "ap_GetLength";
    if (pdLength == nullptr || pzCurve == nullptr || pzCurve->cpnt == nullptr)
        return Fail(kName, 1, "null output(dist)");
    *pdLength = 0.0;
    const double dUndflw = zbGetUflTol();
    double adPrev[3] = {0, 0, 0}, d = 0.0;
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        double ad[4];
        nwGetXYZW(pzCurve, i, ad);
        // Only the magnitude is tested, so negative weights pass here although ap_expcrv refuses
        // them.
        if (std::fabs(ad[3]) < dUndflw)
            return Fail(kName, i == 0 ? 4 : 5, "zero weight");
        const double adCur[3] = {ad[0] / ad[3], ad[1] / ad[3], ad[2] / ad[3]};
        if (i > 0)
            d += Dist3(adPrev, adCur);
        std::copy(adCur, adCur + 3, adPrev);
    }
    *pdLength = d;
    return 0;
}

// Divides the distance by the speed at a clamped end, which for a non-rational curve is (order -
// 1) * leg / span. Distance 0.1, span 1, leg 0.1 and order 4 give 0.1 / (3 * 0.1) = 0.333. The
// speed changes along the extension, so this is an estimate.
extern "C" int ap_EstimateParamFrom2CtrlPoints(const ZB_TOL* pzTol, double dDist, const double* adPoints,
                                               double dSpan, int32_t iOrder, double* pdParam)
{
    static const char* const kName = "ap_EstimateParamFrom2CtrlPoints";
    if (pzTol == nullptr || pdParam == nullptr)
        return Fail(kName, 1, "NULL pointer");
    const double d = adPoints != nullptr ? Dist3(adPoints, adPoints + 3) : 0.0;
    // An order below 2 has no leg to measure: it counts as a zero distance.
    if (d < pzTol->undflw || iOrder < 2)
        return Fail(kName, 2, "zero dist");
    *pdParam = std::fabs(dDist * dSpan / ((iOrder - 1) * d));
    return 0;
}

extern "C" int ap_CnvDistToParamAtTerminal(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int iEnd, double dDist,
                                           double* pdParam)
{
    static const char* const kName = "ap_CnvDistToParamAtTerminal";
    if (pzTol == nullptr || pzCurve == nullptr || pzCurve->knot == nullptr || pzCurve->mord < 2 ||
        pzCurve->ncpnt < pzCurve->mord)
        return Fail(kName, 1, "zero weight");
    const int32_t mord = pzCurve->mord, ncpnt = pzCurve->ncpnt;
    // This is the first or last span of the curve's range. The check on order and count above
    // ensures that these knots and a second control point exist. A span of zero gives the
    // increment 0, which ftExtCrv2 refuses.
    const double dSpan =
        iEnd == 0 ? pzCurve->knot[mord] - pzCurve->knot[mord - 1] : pzCurve->knot[ncpnt] - pzCurve->knot[ncpnt - 1];
    const int32_t i0 = iEnd == 0 ? 0 : ncpnt - 1;
    const int32_t i1 = iEnd == 0 ? 1 : ncpnt - 2;
    double ad[6];
    if (ac_GetNbcCptOrd(pzTol->undflw, pzCurve, i0, ad) != 0 || ac_GetNbcCptOrd(pzTol->undflw, pzCurve, i1, ad + 3) != 0)
        return Fail(kName, 1, "zero weight");
    if (ap_EstimateParamFrom2CtrlPoints(pzTol, dDist, ad, dSpan, mord, pdParam) != 0)
        return Fail(kName, 2, "ap_EstimateParamFrom2CtrlPoints");
    return 0;
}

extern "C" int ftCnvDistToParam(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int reqflg, double dDist,
                                double* pdParam)
{
    static const char* const kName = "ftCnvDistToParam";
    // Flags 1 and 2 become ends 0 and 1. Flag 0 is refused further down, so ap_ExtendCurveByLength
    // fails with it too, unlike ftExtCrv2.
    if (reqflg == 1 || reqflg == 2)
        return ap_CnvDistToParamAtTerminal(pzTol, pzCurve, reqflg - 1, dDist, pdParam);
    if (reqflg != 3)
        return Fail(kName, 9, "invalid reqflg");
    double d0 = 0.0, d1 = 0.0;
    if (ap_CnvDistToParamAtTerminal(pzTol, pzCurve, 0, dDist, &d0) != 0 ||
        ap_CnvDistToParamAtTerminal(pzTol, pzCurve, 1, dDist, &d1) != 0)
        return Fail(kName, 11, "apCnvDistToParamAtTerminal");
    *pdParam = 0.5 * (d0 + d1);
    return 0;
}

extern "C" int ap_ExtendCurveByLength(const ZB_TOL* pzTol, NW_CURVE* pzCurve, int reqflg, double dLength,
                                      double* adPointWork, double* adKnotWork, double* adRatioWork, NW_CURVE* pzOut,
                                      double* pdGrowth)
{
    static const char* const kName = "ap_ExtendCurveByLength";
    double t = 0.0;
    if (ftCnvDistToParam(pzTol, pzCurve, reqflg, dLength, &t) != 0)
        return Fail(kName, 1, "ftCnvDistToParam");
    double g = 0.0;
    if (ftExtCrv2(pzCurve, reqflg, t, adPointWork, adKnotWork, adRatioWork, pzOut, &g) != 0)
        return Fail(kName, 2, "ftExtCrv2");
    // The end polygon overshoots when the end leg is short against the span:
    // one proportional correction, no iteration.
    if (g > 2.0 * dLength) {
        // With length 0.1 and growth 0.8 the increment is multiplied by 0.2 / 0.8 = 0.25. The aim
        // is twice the length, not the length itself, and the second call starts again from
        // pzCurve instead of adding to the first result.
        t = t * 2.0 * dLength / g;
        if (ftExtCrv2(pzCurve, reqflg, t, adPointWork, adKnotWork, adRatioWork, pzOut, &g) != 0)
            return Fail(kName, 4, "ftExtCrv2");
    }
    if (pdGrowth != nullptr)
        *pdGrowth = g;
    return 0;
}
