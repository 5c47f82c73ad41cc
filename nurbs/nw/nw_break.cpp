/*
 * Tells whether a curve has shrunk to a point, and cuts a curve into pieces that keep its shape
 * and parameter values. nwBreakNbcIntoParts has knots inserted at the cuts in a work curve, calls
 * nwExtractNbcByParameters for one piece after another and frees the work curve. Extraction
 * computes no new points: it copies a run of control points and knots, which works only once the
 * knots at both ends have been raised far enough.
 */
#include "nurbs/nw/nw_break.h"
#include "nurbs/zb/zb_record_checks.h"

#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

// Model units, on purpose independent of the thread's tolerances: callers use
// the answer to drop boundary curves that are points at any scale of model.
const double c_dDegenerateSize = 1e-4;
// The first weight is checked against a fixed floor, later ones against the
// thread's underflow tolerance.
const double c_dFirstWeightFloor = 1e-14;

int Fail(int iCode, const char* acComment)
{
    return zb::Fail("nwCvDegn", iCode, acComment);
}

} // namespace

// Divides each control point by its weight and grows a box around the results. With positive
// weights the curve stays inside the hull of these points, so a small box bounds the whole curve.
// A width equal to the limit does not count as degenerate.
extern "C" int nwCvDegn(const NW_CURVE* pzCurve, int* piDegenerate)
{
    if (pzCurve == nullptr || pzCurve->cpnt == nullptr || pzCurve->ncpnt < 1)
        return Fail(1, "illegal inputs ( crvp == NULL )  ");
    double ad[4];
    nwGetXYZW(pzCurve, 0, ad);
    if (std::fabs(ad[3]) < c_dFirstWeightFloor)
        return Fail(2, "invalid weight (zero or negative)");
    double adMin[3], adMax[3];
    for (int c = 0; c < 3; ++c)
        adMin[c] = adMax[c] = ad[c] / ad[3];
    const double dUndflw = zbGetUflTol();
    for (int32_t i = 1; i < pzCurve->ncpnt; ++i) {
        nwGetXYZW(pzCurve, i, ad);
        if (std::fabs(ad[3]) < dUndflw)
            return Fail(3, "invalid weight (zero or negative)");
        for (int c = 0; c < 3; ++c) {
            const double d = ad[c] / ad[3];
            adMin[c] = std::fmin(adMin[c], d);
            adMax[c] = std::fmax(adMax[c], d);
        }
    }
    // A null piDegenerate is allowed; the call then just checks the weights.
    if (piDegenerate != nullptr) {
        bool bSmall = true;
        for (int c = 0; c < 3; ++c)
            bSmall = bSmall && adMax[c] - adMin[c] < c_dDegenerateSize;
        *piDegenerate = bSmall ? 1 : 0;
    }
    return 0;
}

namespace {



} // namespace

extern "C" int nwExtractNbcByParameters(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, const double adRange[2],
                                        NW_CURVE** ppzPiece)
{
    static const char* const kName = "nwExtractNbcByParameters";
    if (ppzPiece != nullptr)
        *ppzPiece = nullptr;
    if (pzTol == nullptr || pzCurve == nullptr || adRange == nullptr || ppzPiece == nullptr ||
        pzCurve->knot == nullptr || pzCurve->cpnt == nullptr || pzCurve->mord < 2 || pzCurve->ncpnt < pzCurve->mord)
        return zb::Fail(kName, 1, "null pointer");
    const int32_t mord = pzCurve->mord, ncpnt = pzCurve->ncpnt;
    const double u = pzTol->undflw;
    const double a = pzCurve->knot[mord - 1], b = pzCurve->knot[ncpnt];
    // The width test below is negated so that a NaN at either end, which slips past the two range
    // comparisons, is refused as well.
    double ts = adRange[0], te = adRange[1];
    // Reversed or empty ranges have no piece.
    if (ts < a - u || te > b + u || !(te - ts >= u))
        return zb::Fail(kName, 2, "invalid param input");
    const bool bStart = std::fabs(ts - a) < u, bEnd = std::fabs(te - b) < u;
    if (bStart)
        ts = a;
    if (bEnd)
        te = b;
    if (bStart && bEnd) {
        if (nwCpyNbs(pzCurve, ppzPiece) != 0)
            return zb::Fail(kName, 3, "Error in nwCpyNbs().");
        return 0;
    }
    for (int e = 0; e < 2; ++e) {
        const double t = e == 0 ? ts : te;
        const bool bRangeEnd = e == 0 ? bStart : bEnd;
        int32_t nMult = 0, iSpan = 0;
        if (nwSchMnt(pzTol, t, pzCurve, &nMult) != 0)
            return zb::Fail(kName, 4, "Error in nwSchMnt().");
        // With mord - 1 equal knots the curve passes through a control point, which can end one
        // piece and start the next. With fewer, a copied run of points would not end on the curve.
        if (bRangeEnd ? nMult != mord : nMult < mord - 1 || nMult > mord)
            return zb::Fail(kName, 5, "Knot multiplicity at given parameters is not valid.");
        if (nwGetIs(pzTol, t, &iSpan, pzCurve) != 0)
            return zb::Fail(kName, 6, "Error in nwGetIs().");
    }
    // Control points from the one after the knots at ts up to the one before
    // the knots at te (the last one at the range end).
    const int32_t iFirst = nwKnotsUpTo(pzCurve, ts + u) - mord;
    // Order 3, knots 0 0 0 0.5 0.5 1 1 1, five points: for 0 to 0.5, three knots lie up to 0 and
    // three below 0.5, so points 0 to 2 are taken. For 0.5 to 1, five knots lie up to 0.5, so
    // iFirst is 2 and iAfter 5. Both pieces hold point 2.
    const int32_t iAfter = bEnd ? ncpnt : nwKnotsBelow(pzCurve, te - u);
    const int32_t nPoint = iAfter - iFirst;
    if (iFirst < 0 || nPoint < mord)
        return zb::Fail(kName, 7, "cannot extract curve.");
    NW_CURVE* pz = nullptr;
    if (nwAlcNbs2(mord, nPoint, pzCurve->dim, pzCurve->ratflg, &pz) != 0)
        return zb::Fail(kName, 8, "Error in nwAlcNbs().");
    for (int32_t i = 0; i < nPoint; ++i) {
        double ad[4];
        nwGetXYZW(pzCurve, iFirst + i, ad);
        nwStXYZW(pz, i, ad);
    }
    const int32_t iInner = iFirst + mord;  // first knot after the run at ts
    // Writes ts mord times, the knots between the ends unchanged, then te mord times. For the
    // piece 0.5 to 1 above, iInner and iAfter are both 5, so there is no inner knot.
    for (int32_t k = 0; k < mord + nPoint; ++k) {
        double t = te;
        if (k < mord)
            t = ts;
        else if (iInner + (k - mord) < iAfter)
            t = pzCurve->knot[iInner + (k - mord)];
        pz->knot[k] = t;
    }
    pz->type = pzCurve->type;
    pz->plnflg = pzCurve->plnflg;
    // A proper part is marked open even if the whole curve was closed; planarity carries over.
    pz->clsflg = 0;
    *ppzPiece = pz;
    return 0;
}

extern "C" int nwBreakNbcIntoParts(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int32_t n, const double* adParam,
                                   NW_CURVE** appzPiece)
{
    static const char* const kName = "nwBreakNbcIntoParts";
    if (pzTol == nullptr || pzCurve == nullptr || appzPiece == nullptr || n < 0 || (n > 0 && adParam == nullptr) ||
        pzCurve->knot == nullptr || pzCurve->mord < 2 || pzCurve->ncpnt < pzCurve->mord)
        return zb::Fail(kName, 1, "null pointer");
    // Clearing all n + 1 slots first lets the caller free the whole array after a failure,
    // wherever it stopped.
    for (int32_t i = 0; i <= n; ++i)
        appzPiece[i] = nullptr;
    NW_CURVE* pzWork = nullptr;
    // A negative result keeps a code of its own, so callers can tell a cut that leaves too short a
    // piece from other failures.
    const int iIns = nwInsNtsToBreak(pzTol, n, adParam, pzCurve, &pzWork);
    if (iIns < 0) {
        nwFreNbs(&pzWork);
        return zb::Fail(kName, -1, "Too small curve would be created because of input param.");
    }
    if (iIns != 0) {
        nwFreNbs(&pzWork);
        return zb::Fail(kName, 2, "Error in nwInsNtsToBreak().");
    }
    const double a = pzCurve->knot[pzCurve->mord - 1], b = pzCurve->knot[pzCurve->ncpnt];
    int iRet = 0;
    // Two cuts p and q in a to b give a to p, p to q and q to b; n = 0 gives one copy of the whole
    // curve.
    for (int32_t i = 0; i <= n && iRet == 0; ++i) {
        const double adRange[2] = {i == 0 ? a : adParam[i - 1], i == n ? b : adParam[i]};
        if (nwExtractNbcByParameters(pzTol, pzWork, adRange, &appzPiece[i]) != 0)
            iRet = zb::Fail(kName, 3, "Error in nwExtractNbcByParameters().");
    }
    nwFreNbs(&pzWork);
    return iRet;
}
