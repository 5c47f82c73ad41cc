/*
 * Splits a curve at a parameter without leaving a sliver next to a knot. nwBrkNb3 checks its
 * input, measures the control polygon to turn pnttol into a parameter distance, finds the knot
 * span around t and decides whether the cut moves to one of its ends. nwBrkNb2 then makes the
 * pieces, and after a moved cut their end knots are set back to t. nwBrkNb4 wraps this and turns
 * the two degenerate-piece codes into a flag.
 */
#include "nurbs/analysis/nwBrkNb3.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>

namespace {

using na::CurveHolder;

int Fail(int iCode, const char* acComment)
{
    return zb::Fail("nwBrkNb3", iCode, acComment);
}

// Sets the first (iFrom 0) or last mord knots of a piece to t.
void SetEndKnots(NW_CURVE* pz, bool bLast, double t)
{
    const int32_t nKnot = pz->mord + pz->ncpnt;
    const int32_t iFrom = bLast ? nKnot - pz->mord : 0;
    for (int32_t i = iFrom; i < iFrom + pz->mord; ++i)
        zbSetDoubleField(&pz->chghdr, &pz->knot[i], t);
}

} // namespace

extern "C" int nwBrkNb3(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, NW_CURVE** ppzFirst,
                        NW_CURVE** ppzSecond)
{
    if (ppzFirst != nullptr)
        *ppzFirst = nullptr;
    if (ppzSecond != nullptr)
        *ppzSecond = nullptr;
    if (pzTol == nullptr || pzTol->pnttol < 1e-7)
        return Fail(1, "too small point coincident tol.");
    // With pnttol 1e-6 the largest undflw accepted is 1e-12.
    if (pzTol->undflw > pzTol->pnttol * pzTol->pnttol)
        return Fail(2, "undflw tol not agree with pnttol");
    if (pzCurve == nullptr || ppzFirst == nullptr || ppzSecond == nullptr || pzCurve->knot == nullptr ||
        pzCurve->cpnt == nullptr || pzCurve->mord < 2 || pzCurve->ncpnt < pzCurve->mord)
        return Fail(3, "No input original NURBS curve?");
    const double* K = pzCurve->knot;
    const int32_t nKnot = pzCurve->mord + pzCurve->ncpnt;
    const double dFirst = K[0], dLast = K[nKnot - 1];
    // Written as a negation so that a NaN parameter is refused too.
    if (!(t > dFirst && t < dLast))
        return Fail(4, "given paramter out of range.");

    // The length of the control polygon stands in for the curve's length. Points are divided by
    // their weight first, hence the weight check inside the loop.
    const double dUndflw = pzTol->undflw;
    double dPolygon = 0.0, adPrev[3] = {0, 0, 0};
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        double ad[4];
        nwGetXYZW(pzCurve, i, ad);
        if (std::fabs(ad[3]) < dUndflw)
            return Fail(i == 0 ? 5 : 6, "zero weight.");
        const double adCur[3] = {ad[0] / ad[3], ad[1] / ad[3], ad[2] / ad[3]};
        if (i > 0)
            dPolygon += std::sqrt((adCur[0] - adPrev[0]) * (adCur[0] - adPrev[0]) +
                                  (adCur[1] - adPrev[1]) * (adCur[1] - adPrev[1]) +
                                  (adCur[2] - adPrev[2]) * (adCur[2] - adPrev[2]));
        std::copy(adCur, adCur + 3, adPrev);
    }
    if (dPolygon < dUndflw)
        return Fail(7, "break in degenerated segment.");

    // A cut that close to a knot leaves a sliver shorter than pnttol: the
    // break moves onto the knot.
    const double dSnap = std::max(zbGetZeroTol(), (dLast - dFirst) * pzTol->pnttol / dPolygon);
    // Bisection keeps this bracket, which the range check above makes true at the start. It ends
    // on two neighbouring, different knots even where knots repeat.
    int32_t lo = 0, hi = nKnot - 1;  // K[lo] <= t < K[hi]
    while (hi - lo > 1) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (K[mid] <= t)
            lo = mid;
        else
            hi = mid;
    }
    const double f = K[lo], e = K[hi];
    double b = t;
    // An arc whose length cannot be measured is no reason to move the break.
    auto Short = [&](double a, double c, double* pdLen) {
        // Entries pushed by a failed measurement are removed, otherwise a successful break would
        // leave errors on the stack.
        const int32_t nMark = zb::ErrorMark();
        if (nwLenNbs(pzTol, a, c, pzCurve, pdLen) != 0) {
            zb::DropErrorsTo(nMark);
            return false;
        }
        return *pdLen < pzTol->pnttol;
    };
    double dDown = 0.0, dUp = 0.0;
    const bool bDown = t - f < dSnap && Short(f, t, &dDown);
    const bool bUp = e - t < dSnap && Short(t, e, &dUp);
    // Both ends are within reach when the whole span is tiny; the nearer one by arc length wins,
    // the lower one on a tie.
    if (bDown && bUp)
        b = dDown <= dUp ? f : e;
    else if (bDown)
        b = f;
    else if (bUp)
        b = e;
    // Exact comparison works because a moved b is a copy of a knot value.
    if (b == dFirst)
        return Fail(8, "first curve degenerated.");
    if (b == dLast)
        return Fail(9, "second curve degenerated.");

    // The holders keep the pieces until both are finished, so the caller gets two curves or none.
    CurveHolder zFirst, zSecond;
    if (nwBrkNb2(pzTol, b, pzCurve, zFirst.Out(), zSecond.Out()) != 0)
        return Fail(10, "err in nwBrkNb2()");
    // The pieces were cut at b. No knot lies strictly between b and t, so writing t keeps the
    // knots in order.
    if (b != t) {
        SetEndKnots(zFirst.Get(), true, t);
        SetEndKnots(zSecond.Get(), false, t);
    }
    *ppzFirst = zFirst.Release();
    *ppzSecond = zSecond.Release();
    return 0;
}

extern "C" int nwBrkNb4(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, int* piDegenerate,
                        NW_CURVE** ppzFirst, NW_CURVE** ppzSecond)
{
    if (piDegenerate == nullptr) {
        // nwBrkNb3 is not reached on this path, so the outputs are nulled here.
        if (ppzFirst != nullptr)
            *ppzFirst = nullptr;
        if (ppzSecond != nullptr)
            *ppzSecond = nullptr;
        return zb::Fail("nwBrkNb4", 1, "input NULL pointer.");
    }
    *piDegenerate = 0;
    const int iRet = nwBrkNb3(pzTol, t, pzCurve, ppzFirst, ppzSecond);
    // The entry pushed by nwBrkNb3 stays on the stack.
    if (iRet == 8 || iRet == 9) {
        *piDegenerate = iRet == 8 ? 1 : 2;
        return -1;
    }
    if (iRet != 0)
        return zb::Fail("nwBrkNb4", 11, "err in nwBrkNb3()");
    return 0;
}
