/*
 * Rewrites knot vectors into a normal form, either by mapping the range from knot[mord - 1] to
 * knot[ncpnt] onto [0, 1] in place, or by building a curve whose terminal knots are exactly
 * mord-fold. The two meet in nwMltTermKnt: it locates the terminals, inserts missing knots into a
 * working copy, cuts out the part between them and has nwStdKnt normalise that part. In-place knot
 * writes go through zbSetDoubleField with the change header, so that a changed value can be
 * reported.
 */
#include "nurbs/nw/nw_terminal.h"

#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

using zb::Resize;

// Terminal position of the knots between ts and te: is ends the start run,
// ie begins the end run; ms and me count the run members among the first and
// last nOrd knots. 1: no start run, 2: no end run. Pushes nothing.
int st_GetTerminalPosition(double e, int32_t nOrd, int32_t nCpnt, const double* adKnot, double ts, double te,
                           int32_t* piStart, int32_t* piEnd, int32_t* pnStartMult, int32_t* pnEndMult)
{
    const int32_t n = nOrd + nCpnt;
    int32_t iFirstAbove = -1;
    // The start run ends just before the first knot above ts + e, so surplus copies of ts belong
    // to it. For order 3 and knots 0 0 0 0 1 2 2 2 with ts 0, the first knot above is at 4 and is
    // becomes 3.
    for (int32_t i = 0; i < n && iFirstAbove < 0; ++i)
        if (adKnot[i] > ts + e)
            iFirstAbove = i;
    if (iFirstAbove < 0)
        return 1;
    // Knots out of order can put the terminal before the first knot.
    if (iFirstAbove < 1)
        return 1;
    const int32_t is = iFirstAbove - 1;
    int32_t iLastBelow = -1;
    for (int32_t i = n - 1; i >= 0 && iLastBelow < 0; --i)
        if (adKnot[i] < te - e)
            iLastBelow = i;
    if (iLastBelow < 0)
        return 2;
    if (iLastBelow + 1 >= n)
        return 2;
    // In the same example with te 2, the last knot below te is at 4, so the end run begins at 5.
    const int32_t ie = iLastBelow + 1;
    int32_t js = -1;
    // Knots below ts - e in front of the run are skipped and not counted. In the example js is 0,
    // which gives a start count of 3 - 0 + 1 = 4.
    for (int32_t i = 0; i < nOrd && js < 0; ++i)
        if (adKnot[i] > ts - e)
            js = i;
    if (js < 0)
        return 1;
    int32_t je = -1;
    for (int32_t i = n - 1; i >= n - nOrd && je < 0; --i)
        if (adKnot[i] < te + e)
            je = i;
    if (je < 0)
        return 2;
    *piStart = is;
    *piEnd = ie;
    // The counts are optional: nwMltTermKnt passes null and asks nwSchMnt instead, while the
    // extraction needs them.
    if (pnStartMult != nullptr)
        *pnStartMult = is - js + 1;
    if (pnEndMult != nullptr)
        *pnEndMult = je - ie + 1;
    return 0;
}

// nwStNURB receives only order, points and knots, so an extracted curve has to take its flags,
// dimension and rational form from the source curve.
int st_CopyCrvFlags(const ZB_TOL* pzTol, const NW_CURVE* pzSource, NW_CURVE* pzTarget)
{
    if (pzSource == nullptr || pzTarget == nullptr) {
        erPush("st_CopyCrvFlags", 1, "illegal inputs");
        return 1;
    }
    zbSetIntField(&pzTarget->chghdr, &pzTarget->type, pzSource->type);
    zbSetIntField(&pzTarget->chghdr, &pzTarget->clsflg, pzSource->clsflg);
    zbSetIntField(&pzTarget->chghdr, &pzTarget->plnflg, pzSource->plnflg);
    if (nwMdDmRtCp(pzTol, pzSource->dim, pzSource->ratflg, pzTarget) != 0) {
        erPush("st_CopyCrvFlags", 1, "illegal inputs");
        return 1;
    }
    return 0;
}

// The part between two knots of full multiplicity, normalised to [0, 1].
int st_ExtractEffectiveCrv(const ZB_TOL* pzT2, const NW_CURVE* pzCurve, double ts, double te, NW_CURVE** ppzResult)
{
    if (ppzResult == nullptr || pzCurve == nullptr) {
        erPush("st_ExtractEffectiveCrv", 1, "illegal inputs");
        return 1;
    }
    const int32_t m = pzCurve->mord;
    int32_t is = 0, ie = 0, ms = 0, me = 0;
    if (st_GetTerminalPosition(pzT2->undflw, m, pzCurve->ncpnt, pzCurve->knot, ts, te, &is, &ie, &ms, &me) != 0) {
        erPush("st_ExtractEffectiveCrv", 6, "input parameter is wrong?");
        return 6;
    }
    // Fewer than m copies would leave the cut unclamped. More are accepted, because only the m
    // copies nearest the range are kept.
    if (ms < m || me < m) {
        erPush("st_ExtractEffectiveCrv", 7, "invalid multiplicity (internal error)");
        return 7;
    }
    // h indexes both the first kept knot and the first kept control point. With order 3, knots 0 0
    // 0 0 1 2 2 2, is 3 and ie 5, h is 1 and nPoint is 4: the first of the five points is dropped.
    const int32_t h = is - m + 1;
    const int32_t nPoint = ie - h;
    if (h < 0 || nPoint < 2 || ie + m > m + pzCurve->ncpnt) {
        erPush("st_ExtractEffectiveCrv", 7, "invalid multiplicity (internal error)");
        return 7;
    }
    std::vector<double> vdKnot;
    std::vector<double> vdPoint;
    if (!Resize(vdKnot, static_cast<size_t>(nPoint + m))) {
        erPush("st_ExtractEffectiveCrv", 2, "memory allocation error");
        return 2;
    }
    if (!Resize(vdPoint, static_cast<size_t>(nPoint) * 4)) {
        erPush("st_ExtractEffectiveCrv", 3, "memory allocation error");
        return 3;
    }
    // The copy ends with the m-th knot of the end run, and (ie + m) - h equals nPoint + m, the
    // knot count the new curve needs.
    std::copy(pzCurve->knot + h, pzCurve->knot + ie + m, vdKnot.begin());
    for (int32_t i = 0; i < nPoint; ++i)
        nwGetXYZW(pzCurve, h + i, &vdPoint[static_cast<size_t>(i) * 4]);
    NW_CURVE* pzNew = nullptr;
    if (nwStNURB(m, nPoint, vdPoint.data(), vdKnot.data(), &pzNew) != 0) {
        erPush("st_ExtractEffectiveCrv", 8, "nwStNURB");
        return 8;
    }
    // The new curve is still owned here, so a failure must free it; the caller's pointer is set
    // only after this step.
    if (nwStdKnt(pzT2, pzNew) != 0) {
        nwFreNbs(&pzNew);
        erPush("st_ExtractEffectiveCrv", 9, "nwStdKnt");
        return 9;
    }
    *ppzResult = pzNew;
    return 0;
}

void SnapEndRuns(NW_CURVE* pzCurve)
{
    const int32_t m = pzCurve->mord;
    const int32_t n = m + pzCurve->ncpnt;
    // The knots at m - 1 and ncpnt are the reference, and the m - 1 knots outside each take its
    // exact value. Call this only when both runs are already mord-fold within tolerance, otherwise
    // distinct outer knots are lost.
    for (int32_t k = 0; k <= m - 2; ++k) {
        zbSetDoubleField(&pzCurve->chghdr, &pzCurve->knot[k], pzCurve->knot[m - 1]);
        zbSetDoubleField(&pzCurve->chghdr, &pzCurve->knot[n - 1 - k], pzCurve->knot[pzCurve->ncpnt]);
    }
}

} // namespace

bool zbStdKntRun(double dUndflw, int32_t nOrd, int32_t nCpnt, double* adKnot, ZB_CHANGE_HEADER* pzHeader)
{
    const int32_t n = nOrd + nCpnt;
    // Both bounds are copied because the loops below overwrite the knots they come from.
    const double a = adKnot[nOrd - 1];
    const double b = adKnot[nCpnt];
    // The negated comparison also refuses a NaN bound, and it comes before the first write so that
    // a refusal leaves the knots as they were.
    if (!(b - a >= dUndflw))
        return false;
    // A knot below its predecessor is raised to it: 0.6, 0.5 becomes 0.6, 0.6.
    for (int32_t i = 1; i < n; ++i)
        if (adKnot[i] < adKnot[i - 1])
            zbSetDoubleField(pzHeader, &adKnot[i], adKnot[i - 1]);
    const double L = b - a;
    for (int32_t i = nOrd; i <= nCpnt - 1; ++i)
        zbSetDoubleField(pzHeader, &adKnot[i], (adKnot[i] - a) / L);
    zbSetDoubleField(pzHeader, &adKnot[nOrd - 1], 0.0);
    zbSetDoubleField(pzHeader, &adKnot[nCpnt], 1.0);
    // Outer knots keep their scaled distance from the nearer bound, or snap to it within dUndflw.
    // With order 4 and knots 0 to 7, a is 3 and b is 4, so knot 0 becomes -3 and knot 7 becomes 3
    // + 1 = 4.
    for (int32_t k = 0; k <= nOrd - 2; ++k) {
        double& dLead = adKnot[k];
        zbSetDoubleField(pzHeader, &dLead, std::fabs(dLead - a) < dUndflw ? 0.0 : (dLead - a) / L);
        double& dTrail = adKnot[n - 1 - k];
        zbSetDoubleField(pzHeader, &dTrail, std::fabs(dTrail - b) < dUndflw ? 1.0 : (dTrail - b) / L + 1.0);
    }
    return true;
}

extern "C" int nwStdKnt(const ZB_TOL* pzTol, NW_CURVE* pzCurve)
{
    if (pzCurve == nullptr) {
        erPush("nwStdKnt", 11, "illegal inputs ( curvp )");
        return 11;
    }
    const int32_t n = pzCurve->mord + pzCurve->ncpnt;
    // Read before zbStdKntRun overwrites the knots, since the segment bounds are still in the old
    // parameter.
    const double f0 = pzCurve->knot[0];
    const double f1 = pzCurve->knot[n - 1];
    if (!zbStdKntRun(pzTol->undflw, pzCurve->mord, pzCurve->ncpnt, pzCurve->knot, &pzCurve->chghdr)) {
        erPush("nwStdKnt", 21, "can't derivative");
        return 21;
    }
    // The segment polynomials are in a local parameter: only the bounds move.
    NW_POLYCURVE* pzPoly = pzCurve->plcurv;
    if (pzPoly != nullptr && pzPoly->nseg > 0 && f1 != f0) {
        for (int32_t s = 0; s < pzPoly->nseg; ++s) {
            pzPoly->seg[s].tbgn = (pzPoly->seg[s].tbgn - f0) / (f1 - f0);
            pzPoly->seg[s].tend = (pzPoly->seg[s].tend - f0) / (f1 - f0);
        }
        // Each start is copied from the previous end, so that neighbouring segments share an
        // identical bound despite rounding.
        for (int32_t s = 1; s < pzPoly->nseg; ++s)
            pzPoly->seg[s].tbgn = pzPoly->seg[s - 1].tend;
        pzPoly->seg[0].tbgn = 0.0;
        pzPoly->seg[pzPoly->nseg - 1].tend = 1.0;
    }
    return 0;
}

extern "C" int nwMltTermKnt(NW_CURVE* pzCurve, int32_t* piChanged, NW_CURVE** ppzResult)
{
    if (pzCurve == nullptr || piChanged == nullptr || ppzResult == nullptr) {
        erPush("nwMltTermKnt", 1, "illegal inputs");
        return 1;
    }
    *piChanged = 0;
    *ppzResult = nullptr;
    // The sets differ in undflw: zT1 serves the terminal search, the counting and the insertion,
    // zT2 the extraction.
    const ZB_TOL zT1 = {zbGetPntTol(), zbGetZeroTol(), zbGetFitTol()};
    const ZB_TOL zT2 = {zbGetPntTol(), zbGetUflTol(), zbGetFitTol()};
    const int32_t m = pzCurve->mord;
    int32_t is = 0, ie = 0;
    if (st_GetTerminalPosition(zT1.undflw, m, pzCurve->ncpnt, pzCurve->knot, pzCurve->knot[m - 1],
                               pzCurve->knot[pzCurve->ncpnt], &is, &ie, nullptr, nullptr) != 0) {
        erPush("nwMltTermKnt", 2, "st_GetTerminalPosition");
        return 2;
    }
    const double ts = pzCurve->knot[is];
    const double te = pzCurve->knot[ie];
    int32_t ms = 0, me = 0;
    if (nwSchMnt(&zT1, ts, pzCurve, &ms) != 0) {
        erPush("nwMltTermKnt", 3, "nwSchMnt");
        return 3;
    }
    if (nwSchMnt(&zT1, te, pzCurve, &me) != 0) {
        erPush("nwMltTermKnt", 4, "nwSchMnt");
        return 4;
    }
    // The test is for equality, so a run longer than m also goes on to the extraction, which cuts
    // the surplus.
    if (ms == m && me == m) {
        SnapEndRuns(pzCurve);
        return 0;
    }
    NW_CURVE* pzWork = nullptr;
    if (nwCpyNbs(pzCurve, &pzWork) != 0) {
        erPush("nwMltTermKnt", 5, "nwCpyNbs");
        return 5;
    }
    int iRet = 0;
    const char* acComment = "";
    // Inserts the m - ms missing copies: a simple knot at order 4 needs three, a run of m or more
    // none. The first failure stops both loops.
    for (int32_t k = ms; k < m && iRet == 0; ++k)
        if (nwInsNt(&zT1, ts, nullptr, &pzWork) != 0) {
            iRet = 6;
            acComment = "nwInsNt";
        }
    for (int32_t k = me; k < m && iRet == 0; ++k)
        if (nwInsNt(&zT1, te, nullptr, &pzWork) != 0) {
            iRet = 7;
            acComment = "nwInsNt";
        }
    NW_CURVE* pzNew = nullptr;
    if (iRet == 0 && st_ExtractEffectiveCrv(&zT2, pzWork, ts, te, &pzNew) != 0) {
        iRet = 8;
        acComment = "st_ExtractEffectiveCrv";
    }
    if (iRet == 0 && st_CopyCrvFlags(&zT1, pzCurve, pzNew) != 0) {
        iRet = 9;
        acComment = "st_CopyCrvFlags";
    }
    // The working copy is released on success and failure alike; the new curve is freed only on
    // failure and otherwise passes to the caller.
    nwFreNbs(&pzWork);
    if (iRet != 0) {
        nwFreNbs(&pzNew);
        erPush("nwMltTermKnt", iRet, acComment);
        return iRet;
    }
    SnapEndRuns(pzNew);
    *ppzResult = pzNew;
    *piChanged = 1;
    return 0;
}
