/*
 * Raises the order of a curve without changing its shape. nwDupNbs first has the knots brought
 * into piecewise Bezier form, then calls nwDu1Nbs once per unit of order and replaces the caller's
 * curve after each step. A raised curve is again in piecewise Bezier form, so the preparation is
 * needed only once.
 */
#include "nurbs/nw/nw_elevate.h"

#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

extern "C" int nwDu1Nbs(const ZB_TOL* /*pzTol*/, const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    if (pzCurve == nullptr) {
        erPush("nwDu1Nbs", 1, "illegal inputs ( crvp  )");
        return 1;
    }
    if (ppzResult == nullptr || *ppzResult != nullptr) {
        erPush("nwDu1Nbs", 2, "illegal inputs ( crvpp )");
        return 2;
    }
    const int32_t m = pzCurve->mord;
    if (m < 2 || m > 20) {
        erPush("nwDu1Nbs", 3, "illegal order");
        return 3;
    }
    const int32_t p = m - 1;
    // Segments of degree p share their end points, so nSeg of them have nSeg * p + 1 points. Five
    // points of a cubic fail this, seven give two segments.
    if ((pzCurve->ncpnt - 1) % p != 0) {
        erPush("nwDu1Nbs", 4, "illegal number of control points");
        return 4;
    }
    const int32_t nSeg = (pzCurve->ncpnt - 1) / p;
    NW_CURVE* pzNew = nullptr;
    if (nwAlcNbs2(m + 1, pzCurve->ncpnt + nSeg, pzCurve->dim, pzCurve->ratflg, &pzNew) != 0) {
        erPush("nwDu1Nbs", 5, "err in nwAlcNbs2()");
        return 5;
    }
    // Each breakpoint run grows from mord - 1 to mord; the ends are rebuilt
    // from the first and last old knot.
    const int32_t nOldKnot = m + pzCurve->ncpnt;
    const int32_t nNewKnot = m + 1 + pzNew->ncpnt;
    for (int32_t h = 0; h < nSeg; ++h) {
        for (int32_t i = 0; i < p; ++i)
            pzNew->knot[h * m + m + 1 + i] = pzCurve->knot[h * p + m + i];
        // The extra copy of the breakpoint comes from the last knot of the old run. An interior
        // 0.4 held three times in a cubic is held four times afterwards.
        pzNew->knot[(h + 2) * m] = pzCurve->knot[(h + 2) * p];
    }
    for (int32_t i = 0; i <= m; ++i) {
        pzNew->knot[i] = pzCurve->knot[0];
        pzNew->knot[nNewKnot - 1 - i] = pzCurve->knot[nOldKnot - 1];
    }
    double adA[4], adB[4], adQ[4];
    for (int32_t h = 0; h < nSeg; ++h) {
        nwGetXYZW(pzCurve, h * p, adA);
        nwStXYZW(pzNew, h * m, adA);
        nwGetXYZW(pzCurve, h * p + p, adB);
        nwStXYZW(pzNew, h * m + m, adB);
        for (int32_t i = 1; i <= p; ++i) {
            // Standard degree elevation, done on weighted coordinates so that rational curves keep
            // their shape too. For a line m is 2, so the one inner point is the midpoint.
            const double f = static_cast<double>(i) / m;
            nwGetXYZW(pzCurve, h * p + i - 1, adA);
            nwGetXYZW(pzCurve, h * p + i, adB);
            for (int c = 0; c < 4; ++c)
                adQ[c] = f * adA[c] + (1.0 - f) * adB[c];
            nwStXYZW(pzNew, h * m + i, adQ);
        }
    }
    *ppzResult = pzNew;
    return 0;
}

extern "C" int nwDupNbs(const ZB_TOL* pzTol, int32_t iTargetOrder, NW_CURVE** ppzCurve)
{
    if (ppzCurve == nullptr || *ppzCurve == nullptr) {
        erPush("nwDupNbs", 1, "illegal inputs ( crvpp == NULL )");
        return 1;
    }
    // An equal order returns before nwMdfKnt, so the knots are not refined for nothing.
    if (iTargetOrder == (*ppzCurve)->mord)
        return 0;
    if (iTargetOrder < (*ppzCurve)->mord) {
        erPush("nwDupNbs", 2, "illegal order (can not decrease order)");
        return 2;
    }
    int32_t iChanged = 0;
    if (nwMdfKnt(pzTol, &iChanged, ppzCurve) != 0) {
        erPush("nwDupNbs", 3, "err in nwMdfKnt()");
        return 3;
    }
    // Every step keeps the shape, so the caller's pointer always holds a
    // valid curve, also when a later step fails.
    while ((*ppzCurve)->mord < iTargetOrder) {
        NW_CURVE* pzNext = nullptr;
        if (nwDu1Nbs(pzTol, *ppzCurve, &pzNext) != 0) {
            erPush("nwDupNbs", 4, "err in nwDu1Nbs()");
            return 4;
        }
        // The old curve is released only once its successor exists. If the release fails, the
        // successor is freed so that it does not leak.
        if (nwFreNbs(ppzCurve) != 0) {
            nwFreNbs(&pzNext);
            erPush("nwDupNbs", 5, "err in nwFreNbs()");
            return 5;
        }
        *ppzCurve = pzNext;
    }
    return 0;
}
