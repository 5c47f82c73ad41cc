/*
 * Cuts a surface at a parameter value, trims it to an interval and swaps its two directions. A cut
 * runs on a private copy: nfBrkNb2 lets apInsKnt raise the knot at t, apBrkNbf divides knots and
 * points at the index that comes back, and SetPieceFlags then derives the piece flags from the
 * source surface. nfTrmNbf is made of at most two such cuts and frees the parts it does not
 * return. nfTrpNbf stands apart and only rearranges data.
 */
#include "nurbs/nf/nf_split.h"

#include "nurbs/nf/nf_insert.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

// Offset in doubles of point (i, j), with four values per point and u running fastest. With ucpnt
// 5, point (2, 1) starts at (2 + 5) * 4 = 28.
size_t PointIndex(const NF_SURFACE* pzSurface, int32_t i, int32_t j)
{
    return (static_cast<size_t>(i) + static_cast<size_t>(j) * pzSurface->ucpnt) * 4;
}

void CopyKnots(double* adDst, const double* adSrc, int32_t n)
{
    std::memcpy(adDst, adSrc, sizeof(double) * static_cast<size_t>(n));
}

// The offsets shift the source index only and the loop limits come from the piece, so offset plus
// piece size must stay within the source grid.
void CopyPiecePoints(const NF_SURFACE* pzSurface, int32_t iUOff, int32_t iVOff, NF_SURFACE* pzPiece)
{
    for (int32_t j = 0; j < pzPiece->vcpnt; ++j)
        for (int32_t i = 0; i < pzPiece->ucpnt; ++i)
            std::memcpy(pzPiece->cpnt + PointIndex(pzPiece, i, j), pzSurface->cpnt + PointIndex(pzSurface, i + iUOff, j + iVOff),
                        4 * sizeof(double));
}

// Knots of the piece after a cut at index ik: the run from ik - ord + 1 on,
// with its first value doubled to clamp the piece.
void SecondPieceKnots(const double* adKnot, int32_t ik, int32_t nOrd, int32_t nPieceKnot, double* adOut)
{
    // Slot 0 is skipped because its source is the knot before the run, which lies below the cut
    // value. With order 3, ik 4 and knots 0 0 0 .4 .4 1 1 1, slots 1 to 5 take .4 .4 1 1 1 and
    // slot 0 then becomes .4.
    for (int32_t i = 1; i < nPieceKnot; ++i)
        adOut[i] = adKnot[i + ik - nOrd + 1];
    adOut[0] = adOut[1];
}

// Flags of the direction that is not cut pass to both pieces unchanged. In the cut direction
// neither piece is closed any more, and the pole flag is divided between them.
void SetPieceFlags(const NF_SURFACE* pzSurface, bool bU, NF_SURFACE* pzFirst, NF_SURFACE* pzSecond)
{
    for (NF_SURFACE* pzPiece : {pzFirst, pzSecond}) {
        pzPiece->type = pzSurface->type;
        pzPiece->upolflg = pzSurface->upolflg;
        pzPiece->vpolflg = pzSurface->vpolflg;
        pzPiece->uratflg = pzSurface->uratflg;
        pzPiece->vratflg = pzSurface->vratflg;
        pzPiece->uclsflg = bU ? 0 : pzSurface->uclsflg;
        pzPiece->vclsflg = bU ? pzSurface->vclsflg : 0;
    }
    // A pole stays with the piece that holds that boundary.
    const int32_t iPole = bU ? pzSurface->upolflg : pzSurface->vpolflg;
    // These point at the values the loop has just copied, so this part must follow it. Value 1
    // marks the start boundary, 2 the end and 3 both; a value of 0 needs no change in either
    // piece.
    int32_t* piFirst = bU ? &pzFirst->upolflg : &pzFirst->vpolflg;
    int32_t* piSecond = bU ? &pzSecond->upolflg : &pzSecond->vpolflg;
    if (iPole == 1) {
        *piSecond = 0;
    } else if (iPole == 2) {
        *piFirst = 0;
    } else if (iPole == 3) {
        *piFirst = 1;
        *piSecond = 2;
    }
}

} // namespace

// Any iDir other than 0 counts as v here; nfBrkNb2 refuses other values beforehand. The outputs
// are written only once both pieces are complete, so a failed call leaves them null.
extern "C" int apBrkNbf(int iDir, int32_t ik, const NF_SURFACE* pzSurface, NF_SURFACE** ppzFirst,
                        NF_SURFACE** ppzSecond)
{
    if (pzSurface == nullptr) {
        erPush("apBrkNbf", 1, "illegal inputs ( surfp )");
        return 1;
    }
    if (ppzFirst == nullptr || *ppzFirst != nullptr) {
        erPush("apBrkNbf", 2, "illegal inputs ( osurfpp1 )");
        return 2;
    }
    if (ppzSecond == nullptr || *ppzSecond != nullptr) {
        erPush("apBrkNbf", 3, "illegal inputs ( osurfpp2 )");
        return 3;
    }
    const bool bU = iDir == 0;
    const int32_t nOrd = bU ? pzSurface->uord : pzSurface->vord;
    const int32_t nCpnt = bU ? pzSurface->ucpnt : pzSurface->vcpnt;
    if (ik < nOrd || ik > nCpnt) {
        erPush("apBrkNbf", bU ? 4 : 7, "illegal inputs ( ik )");
        return bU ? 4 : 7;
    }
    // The pieces share the control point at index ik - nOrd + 1, so their counts add up to nCpnt +
    // 1. With order 3, 5 points and ik 4, both get 3 points: 0 to 2 and 2 to 4.
    const int32_t nFirst = ik - nOrd + 2;
    const int32_t nSecond = nCpnt - (ik - nOrd + 1);
    NF_SURFACE* pzFirst = nullptr;
    NF_SURFACE* pzSecond = nullptr;
    if (nfAlcNbf(pzSurface->uord, pzSurface->vord, bU ? nFirst : pzSurface->ucpnt, bU ? pzSurface->vcpnt : nFirst,
                 &pzFirst) != 0) {
        erPush("apBrkNbf", bU ? 5 : 8, "err in nfAlcNbf()");
        return bU ? 5 : 8;
    }
    if (nfAlcNbf(pzSurface->uord, pzSurface->vord, bU ? nSecond : pzSurface->ucpnt, bU ? pzSurface->vcpnt : nSecond,
                 &pzSecond) != 0) {
        nfFreNbf(&pzFirst);
        erPush("apBrkNbf", bU ? 6 : 9, "err in nfAlcNbf()");
        return bU ? 6 : 9;
    }
    const double* adKnot = bU ? pzSurface->uknot : pzSurface->vknot;
    double* adFirstKnot = bU ? pzFirst->uknot : pzFirst->vknot;
    double* adSecondKnot = bU ? pzSecond->uknot : pzSecond->vknot;
    // The first piece takes knots 0 to ik, where the cut value stands nOrd - 1 times, and one more
    // copy brings it to full order. That makes ik + 2 knots, which equals nFirst + nOrd.
    CopyKnots(adFirstKnot, adKnot, ik + 1);
    adFirstKnot[ik + 1] = adKnot[ik];
    SecondPieceKnots(adKnot, ik, nOrd, nSecond + nOrd, adSecondKnot);
    for (NF_SURFACE* pzPiece : {pzFirst, pzSecond}) {
        if (bU)
            CopyKnots(pzPiece->vknot, pzSurface->vknot, pzSurface->vord + pzSurface->vcpnt);
        else
            CopyKnots(pzPiece->uknot, pzSurface->uknot, pzSurface->uord + pzSurface->ucpnt);
    }
    CopyPiecePoints(pzSurface, 0, 0, pzFirst);
    CopyPiecePoints(pzSurface, bU ? ik - nOrd + 1 : 0, bU ? 0 : ik - nOrd + 1, pzSecond);
    *ppzFirst = pzFirst;
    *ppzSecond = pzSecond;
    return 0;
}

// Unlike apBrkNbf, this function overwrites whatever the two outputs hold without freeing it, so
// the caller must not pass the only pointer to a live surface.
extern "C" int nfBrkNb2(const ZB_TOL* pzTol, int iDir, double t, const NF_SURFACE* pzSurface,
                        NF_SURFACE** ppzFirst, NF_SURFACE** ppzSecond)
{
    if (pzSurface == nullptr) {
        erPush("nfBrkNb2", 1, "illegal inputs ( nfsurf0 )");
        return 1;
    }
    if (ppzFirst == nullptr) {
        erPush("nfBrkNb2", 2, "illegal inputs ( nfsurf1p )");
        return 2;
    }
    if (ppzSecond == nullptr) {
        erPush("nfBrkNb2", 3, "illegal inputs ( nfsurf2p )");
        return 3;
    }
    *ppzFirst = nullptr;
    *ppzSecond = nullptr;
    if (iDir != 0 && iDir != 1) {
        erPush("nfBrkNb2", 6, "uv direction not 0, 1.");
        return 6;
    }
    const bool bU = iDir == 0;
    const double u = pzTol->undflw;
    // The valid range runs from knot[order - 1] to knot[point count], which also holds for knot
    // vectors that are not clamped.
    const double a = bU ? pzSurface->uknot[pzSurface->uord - 1] : pzSurface->vknot[pzSurface->vord - 1];
    const double b = bU ? pzSurface->uknot[pzSurface->ucpnt] : pzSurface->vknot[pzSurface->vcpnt];
    // The cut must lie at least undflw inside the range, so that neither piece is empty. Written
    // as a negated test, it also refuses a NaN.
    if (!(t >= a + u && t <= b - u)) {
        erPush("nfBrkNb2", bU ? 4 : 5, "uvval out of range.");
        return bU ? 4 : 5;
    }
    // apInsKnt changes the surface it is given, so it gets a copy and the caller's surface stays
    // as it was.
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzSurface, &pzCopy) != 0) {
        erPush("nfBrkNb2", 7, "err in nfCpyNbf()");
        return 7;
    }
    // Receives the index of the last knot equal to t, which is the form apBrkNbf expects.
    int32_t ik = 0;
    if (apInsKnt(pzTol, iDir, t, &ik, &pzCopy) != 0) {
        nfFreNbf(&pzCopy);
        erPush("nfBrkNb2", 8, "err in apInsKnt()");
        return 8;
    }
    NF_SURFACE* pzFirst = nullptr;
    NF_SURFACE* pzSecond = nullptr;
    const int iRet = apBrkNbf(iDir, ik, pzCopy, &pzFirst, &pzSecond);
    // Freed before the result is tested, so success and failure both release the copy. The flags
    // below are therefore read from pzSurface.
    nfFreNbf(&pzCopy);
    if (iRet != 0) {
        erPush("nfBrkNb2", 9, "err in apBrkNbf()");
        return 9;
    }
    SetPieceFlags(pzSurface, bU, pzFirst, pzSecond);
    *ppzFirst = pzFirst;
    *ppzSecond = pzSecond;
    return 0;
}

// Ends that coincide with the range limits need no cut, so the work is a plain copy, one cut or
// two cuts. The error code tells which of these failed.
extern "C" int nfTrmNbf(const ZB_TOL* pzTol, int iDir, double ts, double te, const NF_SURFACE* pzSurface,
                        NF_SURFACE** ppzResult)
{
    if (pzSurface == nullptr) {
        erPush("nfTrmNbf", 1, "illegal inputs ( surfp )");
        return 1;
    }
    if (ppzResult == nullptr || *ppzResult != nullptr) {
        erPush("nfTrmNbf", 2, "illegal inputs ( osurfpp )");
        return 2;
    }
    const double u = pzTol->undflw;
    if (ts > te) {
        erPush("nfTrmNbf", 3, "illegal inputs ( ts or te )");
        return 3;
    }
    // Reached only with ts <= te, so this catches intervals that are equal or too short to cut.
    if (std::fabs(ts - te) < u) {
        erPush("nfTrmNbf", 4, "illegal inputs ( ts or te )");
        return 4;
    }
    if (iDir != 0 && iDir != 1) {
        erPush("nfTrmNbf", 5, "illegal inputs ( u_or_v )");
        return 5;
    }
    const bool bU = iDir == 0;
    const double a = bU ? pzSurface->uknot[pzSurface->uord - 1] : pzSurface->vknot[pzSurface->vord - 1];
    const double b = bU ? pzSurface->uknot[pzSurface->ucpnt] : pzSurface->vknot[pzSurface->vcpnt];
    if (ts < a - u || te > b + u) {
        erPush("nfTrmNbf", 6, "illegal inputs ( ts or te )");
        return 6;
    }
    // Ends within undflw of a limit count as being on it. nfBrkNb2 would refuse a cut there, so
    // these flags decide which cuts are made at all.
    const bool bAtStart = std::fabs(ts - a) < u;
    const bool bAtEnd = std::fabs(te - b) < u;
    NF_SURFACE* pzFirst = nullptr;
    NF_SURFACE* pzSecond = nullptr;
    if (bAtStart && bAtEnd) {
        if (nfCpyNbf(pzSurface, ppzResult) != 0) {
            erPush("nfTrmNbf", 7, "err in nfCpyNbf()");
            return 7;
        }
        return 0;
    }
    if (bAtStart || bAtEnd) {
        if (nfBrkNb2(pzTol, iDir, bAtStart ? te : ts, pzSurface, &pzFirst, &pzSecond) != 0) {
            erPush("nfTrmNbf", bAtStart ? 8 : 9, "err in nfBrkNb2()");
            return bAtStart ? 8 : 9;
        }
        if (bAtStart) {
            nfFreNbf(&pzSecond);
            *ppzResult = pzFirst;
        } else {
            nfFreNbf(&pzFirst);
            *ppzResult = pzSecond;
        }
        return 0;
    }
    // The upper end is cut first and the lower cut is made on what remains. For 0.3 to 0.6 on a
    // range of 0 to 1, the first cut keeps 0 to 0.6 and the second keeps 0.3 to 0.6 of that.
    if (nfBrkNb2(pzTol, iDir, te, pzSurface, &pzFirst, &pzSecond) != 0) {
        erPush("nfTrmNbf", 10, "err in nfBrkNb2()");
        return 10;
    }
    nfFreNbf(&pzSecond);
    NF_SURFACE* pzLeft = nullptr;
    NF_SURFACE* pzMiddle = nullptr;
    const int iRet = nfBrkNb2(pzTol, iDir, ts, pzFirst, &pzLeft, &pzMiddle);
    // Both are released before iRet is tested. If the second cut failed, pzLeft is still null,
    // since nfBrkNb2 hands out pieces only on success.
    nfFreNbf(&pzFirst);
    nfFreNbf(&pzLeft);
    if (iRet != 0) {
        erPush("nfTrmNbf", 14, "err in nfBrkNb2()");
        return 14;
    }
    *ppzResult = pzMiddle;
    return 0;
}

extern "C" int nfTrpNbf(const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    if (pzSurface == nullptr) {
        erPush("nfTrpNbf", 1, "illegal inputs ( srfp == NULL )");
        return 1;
    }
    if (ppzResult == nullptr || *ppzResult != nullptr) {
        erPush("nfTrpNbf", 2, "illegal inputs ( srfpp != NULL )");
        return 2;
    }
    NF_SURFACE* pzNew = nullptr;
    // Orders and counts are passed in exchanged places, which fixes the layout that PointIndex
    // uses for pzNew below.
    if (nfAlcNbf(pzSurface->vord, pzSurface->uord, pzSurface->vcpnt, pzSurface->ucpnt, &pzNew) != 0) {
        erPush("nfTrpNbf", 3, "err in nfAlcNbf()");
        return 3;
    }
    CopyKnots(pzNew->uknot, pzSurface->vknot, pzSurface->vord + pzSurface->vcpnt);
    CopyKnots(pzNew->vknot, pzSurface->uknot, pzSurface->uord + pzSurface->ucpnt);
    // Point (i, j) moves to (j, i) with its four values intact, so weights travel along.
    for (int32_t j = 0; j < pzSurface->vcpnt; ++j)
        for (int32_t i = 0; i < pzSurface->ucpnt; ++i)
            std::memcpy(pzNew->cpnt + PointIndex(pzNew, j, i), pzSurface->cpnt + PointIndex(pzSurface, i, j),
                        4 * sizeof(double));
    pzNew->type = pzSurface->type;
    // Closed, pole and rational flags belong to a direction and change places with it, while type
    // is taken over as it is.
    pzNew->uclsflg = pzSurface->vclsflg;
    pzNew->vclsflg = pzSurface->uclsflg;
    pzNew->upolflg = pzSurface->vpolflg;
    pzNew->vpolflg = pzSurface->upolflg;
    pzNew->uratflg = pzSurface->vratflg;
    pzNew->vratflg = pzSurface->uratflg;
    *ppzResult = pzNew;
    return 0;
}
