/*
 * Cuts curves by raising the knot at the cut to full multiplicity and then copying the control
 * points and knots on either side into new records. Trimming is built from one or two such cuts,
 * and reversal mirrors knots and control points directly. The work is done on a private copy, and
 * result pointers are set only once everything has succeeded, so on failure the caller's pointers
 * remain null and there is nothing to free.
 */
#include "nurbs/nw/nw_split.h"

#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <initializer_list>

namespace {

// Piece made of points [iFirstPt, iFirstPt + nPt) and knots from iFirstKnot.
int MakePiece(const NW_CURVE* pzW, int32_t iFirstPt, int32_t nPt, int32_t iFirstKnot, NW_CURVE** ppzPiece)
{
    if (nwAlcNbs2(pzW->mord, nPt, pzW->dim, pzW->ratflg, ppzPiece) != 0)
        return 1;
    double adP[4];
    for (int32_t i = 0; i < nPt; ++i) {
        nwGetXYZW(pzW, iFirstPt + i, adP);
        nwStXYZW(*ppzPiece, i, adP);
    }
    // A curve has as many knots as points plus order, so 5 points of order 4 take 9 knots. The
    // values are copied unshifted, so a piece keeps the parameters of its parent.
    for (int32_t i = 0; i < nPt + pzW->mord; ++i)
        (*ppzPiece)->knot[i] = pzW->knot[iFirstKnot + i];
    return 0;
}

} // namespace

extern "C" int nwBrkNb2(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, NW_CURVE** ppzFirst,
                        NW_CURVE** ppzSecond)
{
    if (pzTol == nullptr || pzCurve == nullptr || ppzFirst == nullptr || ppzSecond == nullptr) {
        erPush("nwBrkNb2", 1, "NULL inputs");
        return 1;
    }
    // A pointer that already holds a curve is refused, as overwriting it would lose the caller's
    // record.
    if (*ppzFirst != nullptr) {
        erPush("nwBrkNb2", 2, "illegal inputs(crvpp1 is not NULL)");
        return 2;
    }
    if (*ppzSecond != nullptr) {
        erPush("nwBrkNb2", 3, "illegal inputs(crvpp2 is not NULL)");
        return 3;
    }
    const double u = pzTol->undflw;
    const int32_t m = pzCurve->mord;
    // Written as a negated "inside" test so that a NaN parameter, for which both comparisons are
    // false, is refused too. The margin leaves a stretch of curve on both sides of the cut.
    if (!(t >= pzCurve->knot[m - 1] + u && t <= pzCurve->knot[pzCurve->ncpnt] - u)) {
        erPush("nwBrkNb2", 4, "out of bounds");
        return 4;
    }
    NW_CURVE* pzW = nullptr;
    // The knots are rewritten and refined below, so this has to happen on a copy; the input is
    // const.
    if (nwCpyNbs(pzCurve, &pzW) != 0) {
        erPush("nwBrkNb2", 5, "err in nwCpyNbs()");
        return 5;
    }
    // Knots that coincide with t become t exactly, so the cut lands on them.
    int32_t iIndex = -1;
    int32_t nMult = 0;
    for (int32_t i = 0; i < pzW->mord + pzW->ncpnt; ++i) {
        if (std::fabs(t - pzW->knot[i]) < u) {
            pzW->knot[i] = t;
            // The first matching knot is remembered because further copies of t go in behind it
            // and leave this index valid.
            if (iIndex < 0)
                iIndex = i;
            ++nMult;
        }
    }
    int iRet = 0;
    const char* acComment = "";
    NW_CURVE* pzFirst = nullptr;
    NW_CURVE* pzSecond = nullptr;
    if (nMult == 0) {
        // The insertion takes the curve by address and reports the new knot's index in iIndex,
        // which the later steps rely on.
        if (nwInsNt(pzTol, t, &iIndex, &pzW) != 0) {
            iRet = 6;
            acComment = "err in nwInsNt()";
        }
        nMult = 1;
    }
    // As many copies of t as the order are needed, so that the left piece can end and the right
    // piece can start with a full clamp. A cubic with one knot already at t gets three more; one
    // with four gets none.
    if (iRet == 0 && nMult < m) {
        NW_CURVE* pzFull = nullptr;
        if (nwInsNts(pzTol, t, m - nMult, pzW, &pzFull) != 0) {
            iRet = 7;
            acComment = "err in nwInsNts()";
        } else {
            nwFreNbs(&pzW);
            pzW = pzFull;
        }
    }
    // With the first t at index k, the left piece owns points 0 to k - 1 and the right piece the
    // rest, while both take the whole run of t knots. For the cubic 0 0 0 0 0.3 0.6 1 1 1 1 cut at
    // 0.45, k is 5 and the refined curve has 10 points, giving 5 and 5.
    if (iRet == 0 && MakePiece(pzW, 0, iIndex, 0, &pzFirst) != 0) {
        iRet = 8;
        acComment = "err in nwAlcNbs2()";
    }
    if (iRet == 0 && MakePiece(pzW, iIndex, pzW->ncpnt - iIndex, iIndex, &pzSecond) != 0) {
        iRet = 9;
        acComment = "err in nwAlcNbs2()";
    }
    // Runs on the error paths as well; a failure here is reported only when no earlier step
    // failed, so the first cause is kept.
    if (nwFreNbs(&pzW) != 0 && iRet == 0) {
        iRet = 10;
        acComment = "err in nwFreNbs()";
    }
    if (iRet != 0) {
        nwFreNbs(&pzFirst);
        nwFreNbs(&pzSecond);
        erPush("nwBrkNb2", iRet, acComment);
        return iRet;
    }
    // A part of a closed curve is treated as open, whatever the parent's flag says. Type and
    // planarity carry over.
    for (NW_CURVE* pzPiece : {pzFirst, pzSecond}) {
        pzPiece->type = pzCurve->type;
        pzPiece->plnflg = pzCurve->plnflg;
        pzPiece->clsflg = 0;
    }
    *ppzFirst = pzFirst;
    *ppzSecond = pzSecond;
    return 0;
}

extern "C" int nwBrkNbs(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, NW_CURVE** ppzFirst,
                        NW_CURVE** ppzSecond)
{
    // Errors from this entry point are therefore recorded under the name nwBrkNb2.
    return nwBrkNb2(pzTol, t, pzCurve, ppzFirst, ppzSecond);
}

extern "C" int nwTrmNbs(const ZB_TOL* pzTol, double ts, double te, const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    if (pzTol == nullptr || pzCurve == nullptr || ppzResult == nullptr) {
        erPush("nwTrmNbs", 1, "NULL inputs");
        return 1;
    }
    if (*ppzResult != nullptr) {
        erPush("nwTrmNbs", 2, "illegal inputs ( crvpp != NULL )");
        return 2;
    }
    if (ts > te) {
        erPush("nwTrmNbs", 3, "illegal trim parameter(ts>te)");
        return 3;
    }
    const double u = pzTol->undflw;
    if (std::fabs(ts - te) < u) {
        erPush("nwTrmNbs", 4, "illegal trim parameter(|ts-te|==0)");
        return 4;
    }
    const double a = pzCurve->knot[pzCurve->mord - 1];
    const double b = pzCurve->knot[pzCurve->ncpnt];
    // An end within undflw of the curve's own end needs no cut, and nwBrkNb2 would refuse one
    // there. Hence the separate cases below.
    const bool bAtStart = std::fabs(ts - a) < u;
    const bool bAtEnd = std::fabs(te - b) < u;
    NW_CURVE* pzFirst = nullptr;
    NW_CURVE* pzSecond = nullptr;
    if (bAtStart && bAtEnd) {
        if (nwCpyNbs(pzCurve, ppzResult) != 0) {
            erPush("nwTrmNbs", 5, "err in nwCpyNbs()");
            return 5;
        }
        return 0;
    }
    if (bAtStart) {
        if (nwBrkNb2(pzTol, te, pzCurve, &pzFirst, &pzSecond) != 0) {
            erPush("nwTrmNbs", 6, "err in nwBrkNb2()");
            return 6;
        }
        nwFreNbs(&pzSecond);
        *ppzResult = pzFirst;
        return 0;
    }
    if (bAtEnd) {
        if (nwBrkNb2(pzTol, ts, pzCurve, &pzFirst, &pzSecond) != 0) {
            erPush("nwTrmNbs", 8, "err in nwBrkNb2()");
            return 8;
        }
        nwFreNbs(&pzFirst);
        *ppzResult = pzSecond;
        return 0;
    }
    // Cut at te first and then cut the left piece at ts. This works because pieces keep their
    // parameters: for 0.2 to 0.7 on [0, 1] the steps give [0, 0.7] and then [0.2, 0.7].
    if (nwBrkNb2(pzTol, te, pzCurve, &pzFirst, &pzSecond) != 0) {
        erPush("nwTrmNbs", 10, "err in nwBrkNb2()");
        return 10;
    }
    nwFreNbs(&pzSecond);
    NW_CURVE* pzLeft = nullptr;
    NW_CURVE* pzMiddle = nullptr;
    const int iRet = nwBrkNb2(pzTol, ts, pzFirst, &pzLeft, &pzMiddle);
    // Both are released before the result is examined, so the failing path leaks nothing.
    nwFreNbs(&pzFirst);
    nwFreNbs(&pzLeft);
    if (iRet != 0) {
        erPush("nwTrmNbs", 12, "err in nwBrkNb2()");
        return 12;
    }
    *ppzResult = pzMiddle;
    return 0;
}

extern "C" int nwRevNbs(const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    if (pzCurve == nullptr) {
        erPush("nwRevNbs", 1, "illegal inputs ( crvp==NULL )");
        return 1;
    }
    if (ppzResult == nullptr || *ppzResult != nullptr) {
        erPush("nwRevNbs", 2, "illegal inputs (revcrvpp != NULL)");
        return 2;
    }
    NW_CURVE* pzNew = nullptr;
    if (nwAlcNbs2(pzCurve->mord, pzCurve->ncpnt, pzCurve->dim, pzCurve->ratflg, &pzNew) != 0) {
        erPush("nwRevNbs", 3, "err in nwAlcNbs2()");
        return 3;
    }
    const int32_t n = pzCurve->mord + pzCurve->ncpnt;
    // Each knot k becomes b - k, read from the back so that the order stays ascending: 2 2 2 3 5 5
    // 5 with b = 5 gives 0 0 0 2 3 3 3.
    const double b = pzCurve->knot[pzCurve->ncpnt];
    for (int32_t i = 0; i < n; ++i)
        pzNew->knot[i] = b - pzCurve->knot[n - 1 - i];
    double adP[4];
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        nwGetXYZW(pzCurve, pzCurve->ncpnt - 1 - i, adP);
        nwStXYZW(pzNew, i, adP);
    }
    pzNew->type = pzCurve->type;
    // Unlike a cut, a reversal keeps a closed curve closed, so this flag is copied too.
    pzNew->clsflg = pzCurve->clsflg;
    pzNew->plnflg = pzCurve->plnflg;
    *ppzResult = pzNew;
    return 0;
}
