/*
 * Inserts knots into a surface without changing its shape, by treating each row or column of
 * control points as a curve. nfInsNt computes a single insertion directly, while nfInsNts and
 * apInsKnt pass line after line through a scratch curve and the curve routines. nfMdfKnt and
 * nfInsNtsToBreak only work out which knots need how many copies and leave the rest to nfInsNts.
 * nfInsNt and apInsKnt replace the caller's surface, and do so only after everything has
 * succeeded; the others leave the input alone and hand back a new surface. Directions are coded 1
 * and 2 in nfInsNt, but 0 for u elsewhere.
 */
#include "nurbs/nf/nf_insert.h"

#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

using zb::Reserve;
using zb::Resize;

// One parameter direction of a surface seen as a family of curves: line l
// (a row for u, a column for v) holds the points (a, l) along the direction.
struct SurfaceLine {
    int32_t nOrd;
    int32_t nCpnt;   // along the direction
    int32_t nLines;  // across it
    // Borrowed from the surface, so it must not be read once that surface is freed.
    const double* adKnot;
    bool bU;
};

SurfaceLine LineOf(const NF_SURFACE* pzSurface, bool bU)
{
    if (bU)
        return {pzSurface->uord, pzSurface->ucpnt, pzSurface->vcpnt, pzSurface->uknot, true};
    return {pzSurface->vord, pzSurface->vcpnt, pzSurface->ucpnt, pzSurface->vknot, false};
}

// Offset of point a of line l in a surface with nUCpnt points along u.
size_t PointOffset(bool bU, int32_t nUCpnt, int32_t a, int32_t l)
{
    // Points lie with u running fastest, four numbers each. With four points along u, point (1, 3)
    // starts at (1 + 3 * 4) * 4 = 52 from either direction. Widening before the multiplication
    // keeps large nets from overflowing 32 bits.
    return bU ? (static_cast<size_t>(a) + static_cast<size_t>(l) * nUCpnt) * 4
              : (static_cast<size_t>(l) + static_cast<size_t>(a) * nUCpnt) * 4;
}

// A scratch curve made with dim -1 stores four numbers a point.
void LoadLine(const NF_SURFACE* pzSurface, bool bU, int32_t l, NW_CURVE* pzCurve)
{
    // The curve's own point count sets the loop, so it must equal the surface's count along this
    // direction.
    for (int32_t a = 0; a < pzCurve->ncpnt; ++a)
        std::memcpy(pzCurve->cpnt + static_cast<size_t>(a) * 4,
                    pzSurface->cpnt + PointOffset(bU, pzSurface->ucpnt, a, l), 4 * sizeof(double));
}

void StoreLine(const NW_CURVE* pzCurve, bool bU, int32_t l, NF_SURFACE* pzSurface)
{
    // The stride comes from the target surface, whose u count may already be the enlarged one.
    for (int32_t a = 0; a < pzCurve->ncpnt; ++a)
        std::memcpy(pzSurface->cpnt + PointOffset(bU, pzSurface->ucpnt, a, l),
                    pzCurve->cpnt + static_cast<size_t>(a) * 4, 4 * sizeof(double));
}

// The multiplicity scan shared by nfMdfKnt: every distinct knot below order - 1.
int ListBelowBezier(const ZB_TOL* pzTol, int iDir, const NF_SURFACE* pzSurface, std::vector<double>& vdValue,
                    std::vector<int32_t>& vnCount)
{
    // Fills vdValue and vnCount in step, with the copies each knot lacks to reach order - 1. For a
    // cubic with a simple knot at 0.4 that is 4 - 1 - 1 = 2 copies, while end knots of
    // multiplicity 4 are left out. The nonzero results 11 and 12 are passed on by nfMdfKnt as its
    // own codes.
    const SurfaceLine zLine = LineOf(pzSurface, iDir == 0);
    const int32_t nKnot = zLine.nOrd + zLine.nCpnt;
    double b = 0.0;
    for (int32_t i = 0; i < nKnot; ++i) {
        // Knots within tolerance of the last distinct one count as the same knot, so each value is
        // listed once.
        if (i > 0 && std::fabs(b - zLine.adKnot[i]) < pzTol->undflw)
            continue;
        b = zLine.adKnot[i];
        int32_t m = 0;
        if (nfSchMnt(pzTol, iDir, b, pzSurface, &m) != 0)
            return 11;
        // The value was read from this very knot vector, so a count of zero means the search and
        // the scan disagree.
        if (m < 1)
            return 12;
        if (m < zLine.nOrd - 1) {
            vdValue.push_back(b);
            vnCount.push_back(zLine.nOrd - 1 - m);
        }
    }
    return 0;
}

} // namespace

extern "C" int nfInsNt(const ZB_TOL* pzTol, int iDir, double t, int32_t* piIndex, NF_SURFACE** ppzSurface)
{
    // A null surface is also left for nfGetIs to judge; pzOld is not dereferenced until that call
    // has returned 0.
    const NF_SURFACE* pzOld = ppzSurface != nullptr ? *ppzSurface : nullptr;
    int32_t iUSeg = 0;
    int32_t iVSeg = 0;
    // Any other direction is handed on as a request nfGetIs refuses.
    const int iCode = nfGetIs(pzTol, iDir == 1 || iDir == 2 ? iDir : 3, t, t, &iUSeg, &iVSeg, pzOld);
    // The callee's code stays readable in the result: code 2 from nfGetIs becomes 21, and
    // allocation failures end in 2 instead.
    if (iCode != 0)
        return 10 * iCode + 1;
    const bool bU = iDir == 1;
    // k is the knot span containing t, and it fixes which control points change.
    const int32_t k = bU ? iUSeg : iVSeg;
    NF_SURFACE* pzNew = nullptr;
    const int iAlc = nfAlcNbf(pzOld->uord, pzOld->vord, pzOld->ucpnt + (bU ? 1 : 0), pzOld->vcpnt + (bU ? 0 : 1), &pzNew);
    if (iAlc != 0)
        return 10 * iAlc + 2;
    if (pzNew == nullptr)
        return 2;

    const SurfaceLine zLine = LineOf(pzOld, bU);
    const int32_t m = zLine.nOrd;
    const double* adKnot = zLine.adKnot;
    for (int32_t l = 0; l < zLine.nLines; ++l) {
        // Points before k keep their index and the others move up by one. This leaves slot k
        // unfilled, to be written by the blend below.
        for (int32_t a = 0; a < zLine.nCpnt; ++a) {
            const double* adSrc = pzOld->cpnt + PointOffset(bU, pzOld->ucpnt, a, l);
            double* adDst = pzNew->cpnt + PointOffset(bU, pzNew->ucpnt, a < k ? a : a + 1, l);
            std::memcpy(adDst, adSrc, 4 * sizeof(double));
        }
        // Boehm's insertion: order - 1 points are replaced by blends of old neighbours. For a
        // cubic on knots 0 0 0 0 1 1 1 1 with t = 0.25, k is 3, slots 1 to 3 are computed and each
        // ratio is 0.25. Both operands come from the old net, because the copy above has already
        // shifted the new one.
        for (int32_t a = k - m + 2; a <= k; ++a) {
            const double d = adKnot[a + m - 1] - adKnot[a];
            // A span of zero length would divide by zero; the ratio 0 takes the preceding point
            // unchanged.
            const double dA = d > pzTol->undflw ? (t - adKnot[a]) / d : 0.0;
            const double* adP = pzOld->cpnt + PointOffset(bU, pzOld->ucpnt, a - 1, l);
            const double* adQ = pzOld->cpnt + PointOffset(bU, pzOld->ucpnt, a, l);
            double* adDst = pzNew->cpnt + PointOffset(bU, pzNew->ucpnt, a, l);
            for (int c = 0; c < 4; ++c)
                adDst[c] = (1.0 - dA) * adP[c] + dA * adQ[c];
        }
    }
    double* adNewKnot = bU ? pzNew->uknot : pzNew->vknot;
    const int32_t nKnot = m + zLine.nCpnt;
    for (int32_t i = 0; i <= k; ++i)
        adNewKnot[i] = adKnot[i];
    // The new knot follows knot k, which keeps the vector ascending; the remaining knots move up
    // by one.
    adNewKnot[k + 1] = t;
    for (int32_t i = k + 1; i < nKnot; ++i)
        adNewKnot[i + 1] = adKnot[i];
    if (bU)
        std::memcpy(pzNew->vknot, pzOld->vknot, sizeof(double) * static_cast<size_t>(pzOld->vord + pzOld->vcpnt));
    else
        std::memcpy(pzNew->uknot, pzOld->uknot, sizeof(double) * static_cast<size_t>(pzOld->uord + pzOld->ucpnt));

    // zLine.adKnot points into the old surface, so freeing has to wait until both knot vectors are
    // copied. Until here a failure leaves the caller's surface untouched.
    nfFreNbf(ppzSurface);
    *ppzSurface = pzNew;
    if (piIndex != nullptr)
        *piIndex = k + 1;
    return 0;
}

extern "C" int nfInsNts(const ZB_TOL* pzTol, int iDir, int32_t n, const double* adValue, const int32_t* anCount,
                        const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    if (pzSurface == nullptr || ppzResult == nullptr) {
        erPush("nfInsNts", 1, "NULL input");
        return 1;
    }
    // A result pointer already in use is refused, so a surface the caller still holds is not
    // overwritten.
    if (*ppzResult != nullptr) {
        erPush("nfInsNts", 2, "invalid input");
        return 2;
    }
    // With nothing to insert the result is a plain copy. This comes before the direction check, so
    // iDir does not matter in that case.
    if (n < 1) {
        if (nfCpyNbf(pzSurface, ppzResult) != 0) {
            erPush("nfInsNts", 4, "nfCpyNbf");
            return 4;
        }
        return 0;
    }
    if (iDir != 0 && iDir != 1) {
        erPush("nfInsNts", 3, "invalid input (eUv)");
        return 3;
    }
    const bool bU = iDir == 0;
    const SurfaceLine zLine = LineOf(pzSurface, bU);
    NW_CURVE* pzScratch = nullptr;
    NW_CURVE* pzResult = nullptr;
    NF_SURFACE* pzNew = nullptr;
    int iRet = 0;
    if (nwAlcNbs2(zLine.nOrd, zLine.nCpnt, -1, bU ? pzSurface->uratflg : pzSurface->vratflg, &pzScratch) != 0) {
        iRet = bU ? 11 : 15;
        erPush("nfInsNts", iRet, "nwAlcNbs2");
        return iRet;
    }
    // All lines share one knot vector, so it is loaded once and only the points change from line
    // to line.
    std::memcpy(pzScratch->knot, zLine.adKnot, sizeof(double) * static_cast<size_t>(zLine.nOrd + zLine.nCpnt));
    LoadLine(pzSurface, bU, 0, pzScratch);
    if (nwInsNts3(pzTol, n, adValue, anCount, pzScratch, &pzResult) != 0) {
        erPush("nfInsNts", 21, "nwInsNts3");
        nwFreNbs(&pzScratch);
        return 21;
    }
    const int32_t nNewCpnt = pzResult->ncpnt;
    if (nfAlcNbf(pzSurface->uord, pzSurface->vord, bU ? nNewCpnt : pzSurface->ucpnt, bU ? pzSurface->vcpnt : nNewCpnt,
                 &pzNew) != 0) {
        erPush("nfInsNts", 31, "nfAlcNbf");
        nwFreNbs(&pzScratch);
        nwFreNbs(&pzResult);
        return 31;
    }
    const size_t nNewKnot = static_cast<size_t>(zLine.nOrd + nNewCpnt);
    if (bU) {
        std::memcpy(pzNew->uknot, pzResult->knot, sizeof(double) * nNewKnot);
        std::memcpy(pzNew->vknot, pzSurface->vknot, sizeof(double) * static_cast<size_t>(pzSurface->vord + pzSurface->vcpnt));
    } else {
        std::memcpy(pzNew->vknot, pzResult->knot, sizeof(double) * nNewKnot);
        std::memcpy(pzNew->uknot, pzSurface->uknot, sizeof(double) * static_cast<size_t>(pzSurface->uord + pzSurface->ucpnt));
    }
    for (int32_t l = 0; l < zLine.nLines && iRet == 0; ++l) {
        if (l > 0) {
            LoadLine(pzSurface, bU, l, pzScratch);
            nwFreNbs(&pzResult);
            if (nwInsNts3(pzTol, n, adValue, anCount, pzScratch, &pzResult) != 0) {
                iRet = bU ? 41 : 46;
                erPush("nfInsNts", iRet, "nwInsNts3");
                break;
            }
        }
        StoreLine(pzResult, bU, l, pzNew);
    }
    nwFreNbs(&pzScratch);
    nwFreNbs(&pzResult);
    // A partly filled surface is discarded, and *ppzResult stays null as it was on entry.
    if (iRet != 0) {
        nfFreNbf(&pzNew);
        return iRet;
    }
    *ppzResult = pzNew;
    return 0;
}

extern "C" int nfMdfKnt(const ZB_TOL* pzTol, int iDir, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    if (ppzResult == nullptr || pzSurface == nullptr) {
        erPush("nfMdfKnt", 1, "NULL input");
        return 1;
    }
    if (iDir != 0 && iDir != 1) {
        erPush("nfMdfKnt", 2, "invalid input (u_or_v)");
        return 2;
    }
    // Raises every knot to at least order - 1, so that each span becomes a Bezier patch.
    std::vector<double> vdValue;
    std::vector<int32_t> vnCount;
    const SurfaceLine zLine = LineOf(pzSurface, iDir == 0);
    const size_t nKnot = static_cast<size_t>(zLine.nOrd + zLine.nCpnt);
    // There cannot be more distinct knots than knots, so the later push_back calls stay within
    // this capacity and cannot throw through the C interface.
    if (!Reserve(vdValue, nKnot)) {
        erPush("nfMdfKnt", 5, "calloc");
        return 5;
    }
    if (!Reserve(vnCount, nKnot)) {
        erPush("nfMdfKnt", 6, "calloc");
        return 6;
    }
    const int iScan = ListBelowBezier(pzTol, iDir, pzSurface, vdValue, vnCount);
    if (iScan != 0) {
        erPush("nfMdfKnt", iScan, iScan == 11 ? "nfSchMnt" : "internal error");
        return iScan;
    }
    // An empty list gives n = 0, and nfInsNts then returns a copy. It also demands that *ppzResult
    // be null on entry, and otherwise this call ends with 21.
    if (nfInsNts(pzTol, iDir, static_cast<int32_t>(vdValue.size()), vdValue.data(), vnCount.data(), pzSurface,
                 ppzResult) != 0) {
        erPush("nfMdfKnt", 21, "nfInsNts");
        return 21;
    }
    return 0;
}

extern "C" int nfInsNtsToBreak(const ZB_TOL* pzTol, int iDir, int32_t n, const double* adValue,
                               const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    if (pzTol == nullptr || adValue == nullptr || pzSurface == nullptr || ppzResult == nullptr) {
        erPush("nfInsNtsToBreak", 1, "null pointer");
        return 1;
    }
    *ppzResult = nullptr;
    // The result was just set to null, as nfInsNts requires; a surface the caller had there is not
    // freed.
    const double u = pzTol->undflw;
    const SurfaceLine zLine = LineOf(pzSurface, iDir == 0);
    std::vector<double> vdValue;
    std::vector<int32_t> vnCount;
    if (n >= 1) {
        // Only the first and last values are tested against the knot range, which is enough
        // because the loop below accepts ascending values only.
        if (adValue[0] < zLine.adKnot[0] - u || adValue[n - 1] > zLine.adKnot[zLine.nOrd + zLine.nCpnt - 1] + u) {
            erPush("nfInsNtsToBreak", 2, "Input param should be within knot range of input surface");
            return 2;
        }
        for (int32_t i = 0; i + 1 < n; ++i) {
            // A descending pair gives a negative difference and is refused here as well, not just
            // values that lie too close together.
            if (adValue[i + 1] - adValue[i] < u) {
                erPush("nfInsNtsToBreak", -1, "Too small surface would be created because of input param");
                return -1;
            }
        }
        if (!Reserve(vdValue, static_cast<size_t>(n)) || !Reserve(vnCount, static_cast<size_t>(n))) {
            // The first vector's capacity tells which of the two reservations failed.
            const int iCode = vdValue.capacity() < static_cast<size_t>(n) ? 3 : 4;
            erPush("nfInsNtsToBreak", iCode, "error in calloc()");
            return iCode;
        }
        for (int32_t i = 0; i < n; ++i) {
            int32_t m = 0;
            if (nfSchMnt(pzTol, iDir, adValue[i], pzSurface, &m) != 0) {
                erPush("nfInsNtsToBreak", 5, "error in nfSchMnt()");
                return 5;
            }
            // Values that already have order - 1 copies are dropped. For a cubic, a value that is
            // no knot yet needs 3 copies, and a simple knot needs 2.
            if (zLine.nOrd - m - 1 > 0) {
                vdValue.push_back(adValue[i]);
                vnCount.push_back(zLine.nOrd - m - 1);
            }
        }
    }
    // Every break is already in place, or none was given. No result is made and no error is
    // pushed, so the caller goes on with the input surface.
    if (vdValue.empty())
        return -2;
    if (nfInsNts(pzTol, iDir, static_cast<int32_t>(vdValue.size()), vdValue.data(), vnCount.data(), pzSurface,
                 ppzResult) != 0) {
        erPush("nfInsNtsToBreak", 6, "error in nfInsNts()");
        return 6;
    }
    return 0;
}

extern "C" int apInsKnt(const ZB_TOL* pzTol, int iDir, double t, int32_t* piIndex, NF_SURFACE** ppzSurface)
{
    if (ppzSurface == nullptr || *ppzSurface == nullptr) {
        erPush("apInsKnt", 1, "illegal inputs ( surfpp )");
        return 1;
    }
    // Raises t to multiplicity order - 1 in one call. Any iDir other than 0 means v.
    const bool bU = iDir == 0;
    // The v direction reports its own codes, 7 above the u ones.
    const int iOff = bU ? 0 : 7;
    const NF_SURFACE* pzOld = *ppzSurface;
    const SurfaceLine zLine = LineOf(pzOld, bU);
    NW_CURVE* pzScratch = nullptr;
    NW_CURVE* pzResult = nullptr;
    NF_SURFACE* pzNew = nullptr;
    int iRet = 0;
    const char* acComment = "";
    // Declared before the first goto, because a jump to done must not pass an initialisation.
    int32_t m = 0;
    int32_t r = 0;
    int32_t s = 0;

    if (nwAlcNbs2(zLine.nOrd, zLine.nCpnt, -1, -1, &pzScratch) != 0) {
        erPush("apInsKnt", 2 + iOff, "err in nwAlcNbs2()");
        return 2 + iOff;
    }
    std::memcpy(pzScratch->knot, zLine.adKnot, sizeof(double) * static_cast<size_t>(zLine.nOrd + zLine.nCpnt));
    if (nwSchMnt(pzTol, t, pzScratch, &m) != 0) {
        iRet = 3 + iOff;
        acComment = "err in nwSchMnt()";
        goto done;
    }
    // For order 4, a new value gets 3 copies, a simple knot 2, and a knot with 3 or more gets
    // none.
    r = m < zLine.nOrd ? zLine.nOrd - m - 1 : 0;
    if (r < 0)
        r = 0;
    if (m >= 1) {
        if (nwGetIs(pzTol, t, &s, pzScratch) != 0) {
            iRet = 4 + iOff;
            acComment = "err in nwGetIs()";
            goto done;
        }
        // t may be off by less than the tolerance. Taking the stored knot, the nearer end of the
        // span, makes the new copies exactly equal to the existing ones.
        t = std::fabs(zLine.adKnot[s] - t) < std::fabs(zLine.adKnot[s + 1] - t) ? zLine.adKnot[s] : zLine.adKnot[s + 1];
    }
    if (r == 0) {
        // When t is the end of span s, its m copies sit at s + 1 to s + m, so adding m gives the
        // last of them. With 0 0 0 0 0.4 0.4 0.4 1 1 1 1 and s = 3, the index becomes 6.
        if (std::fabs(zLine.adKnot[s] - t) >= pzTol->undflw)
            s += m;
        if (nfCpyNbf(pzOld, &pzNew) != 0) {
            iRet = 5 + iOff;
            acComment = "err in nfCpyNbf()";
            goto done;
        }
    } else {
        if (nfAlcNbf(pzOld->uord, pzOld->vord, pzOld->ucpnt + (bU ? r : 0), pzOld->vcpnt + (bU ? 0 : r), &pzNew) != 0) {
            iRet = 6 + iOff;
            acComment = "err in nfAlcNbf()";
            goto done;
        }
        // Unlike in nfInsNts the new size is known beforehand, so one result curve is reused for
        // all lines.
        if (nwAlcNbs2(zLine.nOrd, zLine.nCpnt + r, -1, -1, &pzResult) != 0) {
            iRet = 7 + iOff;
            acComment = "err in nwAlcNbs2()";
            goto done;
        }
        for (int32_t l = 0; l < zLine.nLines; ++l) {
            LoadLine(pzOld, bU, l, pzScratch);
            if (nwInsNts2(pzTol, t, r, pzScratch, pzResult) != 0) {
                // This code and 21 below are the same for both directions; they stay clear of 2 to
                // 7 for u and 9 to 14 for v.
                iRet = 8;
                acComment = "err in nwInsKnt()";
                goto done;
            }
            // The index must refer to the refined knots, so the span is looked up again in the
            // result. The knots are the same for each line, and so is s.
            if (nwGetIs(pzTol, t, &s, pzResult) != 0) {
                iRet = 21;
                acComment = "err in nwGetIs()";
                goto done;
            }
            StoreLine(pzResult, bU, l, pzNew);
        }
        const size_t nNewKnot = static_cast<size_t>(zLine.nOrd + zLine.nCpnt + r);
        if (bU) {
            std::memcpy(pzNew->uknot, pzResult->knot, sizeof(double) * nNewKnot);
            std::memcpy(pzNew->vknot, pzOld->vknot, sizeof(double) * static_cast<size_t>(pzOld->vord + pzOld->vcpnt));
        } else {
            std::memcpy(pzNew->vknot, pzResult->knot, sizeof(double) * nNewKnot);
            std::memcpy(pzNew->uknot, pzOld->uknot, sizeof(double) * static_cast<size_t>(pzOld->uord + pzOld->ucpnt));
        }
    }

done:
    // Success and failure both pass here. pzResult is still null if no knot was inserted, and
    // pzNew may be null after an early failure, so the free routines have to accept that.
    nwFreNbs(&pzScratch);
    nwFreNbs(&pzResult);
    if (iRet != 0) {
        nfFreNbf(&pzNew);
        erPush("apInsKnt", iRet, acComment);
        return iRet;
    }
    // Only now is the old surface given up; after any error above the caller still holds it
    // unchanged.
    nfFreNbf(ppzSurface);
    *ppzSurface = pzNew;
    if (piIndex != nullptr)
        *piIndex = s;
    return 0;
}
