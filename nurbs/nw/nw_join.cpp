/*
 * Joins NURBS curves end to end and repairs curves at interior knots of full multiplicity. Joining
 * works on private copies: orders are matched, copies are reversed where needed, and nwConNb1
 * merges knots and homogeneous points into one curve over [0, 1]. Repair either drops surplus
 * knots and points in one walk (nwMakeC0Con) or cuts the curve into pieces and chains them again
 * through nwConNb1. Since nwConNb1 finishes with nwMakeC0Con, a change to that walk also affects
 * joining. Results are handed over by storing the pointer and then nulling the local one that a
 * cleanup destructor would free.
 */
#include "nurbs/nw/nw_join.h"

#include "nurbs/nw/nw_elevate.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_memory.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

namespace {

using zb::Fail;
using zb::Reserve;
using zb::Resize;
using hx::Dist;

// Length of the polygon through mord * ncpnt + 1 curve points.
int LenNbs(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, double* pdLength)
{
    if (pzCurve == nullptr || pdLength == nullptr) {
        erPush("LenNbs", 1, "illegal inputs ( crvp )");
        return 1;
    }
    const double a = pzCurve->knot[pzCurve->mord - 1];
    const double b = pzCurve->knot[pzCurve->ncpnt];
    // Chords between points evenly spaced in the parameter approximate the arc length from below.
    // Order 4 with 4 control points gives 16 chords.
    const int32_t N = pzCurve->mord * pzCurve->ncpnt;
    double adPrev[3];
    if (nwGtPtVc(pzTol, 0, a, pzCurve, adPrev, nullptr, nullptr) != 0) {
        erPush("LenNbs", 2, "err in nwGtPtVc()");
        return 2;
    }
    double dLength = 0.0;
    for (int32_t i = 1; i <= N; ++i) {
        double adNext[3];
        if (nwGtPtVc(pzTol, 0, a + (b - a) * i / N, pzCurve, adNext, nullptr, nullptr) != 0) {
            erPush("LenNbs", 3, "err in nwGtPtVc()");
            return 3;
        }
        dLength += Dist(adPrev, adNext);
        for (int c = 0; c < 3; ++c)
            adPrev[c] = adNext[c];
    }
    *pdLength = dLength;
    return 0;
}

// Scales the knots about zero, so a curve that starts at 0 keeps its start and ends at dFactor
// times its old end. nwConNb1 uses this to give each curve its share of [0, 1].
int MdfKnt(const ZB_TOL* /*pzTol*/, double dFactor, NW_CURVE* pzCurve)
{
    if (pzCurve == nullptr) {
        erPush("MdfKnt", 1, "illegal inputs ( crvp )");
        return 1;
    }
    for (int32_t i = 0; i < pzCurve->mord + pzCurve->ncpnt; ++i)
        zbSetDoubleField(&pzCurve->chghdr, &pzCurve->knot[i], pzCurve->knot[i] * dFactor);
    return 0;
}

void st_CopyCrvTypeFlags(const NW_CURVE* pzSource, NW_CURVE* pzTarget)
{
    pzTarget->type = pzSource->type;
    pzTarget->clsflg = pzSource->clsflg;
    pzTarget->plnflg = pzSource->plnflg;
}

// Returns 1 if the start fails and 2 if the end fails. Callers add this to a base, so 7 + iA gives
// 8 or 9 in nwConNbs; new values here would shift their error codes.
int EndPoints(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, double* adStart, double* adEnd)
{
    if (nwGtPtVc(pzTol, 0, pzCurve->knot[pzCurve->mord - 1], pzCurve, adStart, nullptr, nullptr) != 0)
        return 1;
    if (nwGtPtVc(pzTol, 0, pzCurve->knot[pzCurve->ncpnt], pzCurve, adEnd, nullptr, nullptr) != 0)
        return 2;
    return 0;
}

// Owns the curves of one call and frees whatever is still held on return.
struct CurveHold {
    // A curve handed to the caller must have its entry set to null first, or the destructor frees
    // the result.
    NW_CURVE* apz[2] = {nullptr, nullptr};
    ~CurveHold()
    {
        for (NW_CURVE*& pz : apz)
            nwFreNbs(&pz);
    }
};

} // namespace

// Copies are needed because the steps below change order, knots and weights in place. Whether the
// ends meet is not tested: B's first control point is simply dropped, so the caller decides how
// far apart they may be.
extern "C" int nwConNb1(const ZB_TOL* pzTol, const NW_CURVE* pzCurve0, const NW_CURVE* pzCurve1, NW_CURVE** ppzResult)
{
    const char* acName = "nwConNb1";
    if (pzCurve0 == nullptr)
        return Fail(acName, 1, "illegal inputs ( crvp0 is NULL )");
    if (pzCurve1 == nullptr)
        return Fail(acName, 2, "illegal inputs ( crvp1 is NULL)");
    if (ppzResult == nullptr || *ppzResult != nullptr)
        return Fail(acName, 3, "illegal inputs( crvpp is not NULL)");
    NW_CURVE* pzA = nullptr;
    NW_CURVE* pzB = nullptr;
    NW_CURVE* pzJ = nullptr;
    // Keeps the addresses of the three pointers, so it frees whichever curve each one holds at
    // return, including those swapped in along the way.
    struct Release {
        NW_CURVE** a;
        NW_CURVE** b;
        NW_CURVE** j;
        ~Release()
        {
            nwFreNbs(a);
            nwFreNbs(b);
            nwFreNbs(j);
        }
    } zRelease{&pzA, &pzB, &pzJ};

    if (nwCpyNbs(pzCurve0, &pzA) != 0)
        return Fail(acName, 11, "err in nwCpyNbs()");
    // The scaling by MdfKnt and the shift by R need both parameter ranges to start at 0 and have
    // equal length.
    if (nwStdKnt(pzTol, pzA) != 0)
        return Fail(acName, 12, "err in nwStdKnt()");
    if (nwCpyNbs(pzCurve1, &pzB) != 0)
        return Fail(acName, 13, "err in nwCpyNbs()");
    if (nwStdKnt(pzTol, pzB) != 0)
        return Fail(acName, 14, "err in nwStdKnt()");
    // The joined curve has a single order, so the lower one is raised. A line joined to a
    // quadratic arc becomes order 3 with three points.
    if (pzA->mord < pzB->mord && nwDupNbs(pzTol, pzB->mord, &pzA) != 0)
        return Fail(acName, 15, "err in nwDupNbs()");
    if (pzB->mord < pzA->mord && nwDupNbs(pzTol, pzA->mord, &pzB) != 0)
        return Fail(acName, 16, "err in nwDupNbs()");
    double LA = 0.0;
    double LB = 0.0;
    if (LenNbs(pzTol, pzA, &LA) != 0)
        return Fail(acName, 5, "err in LenNbs()");
    if (LenNbs(pzTol, pzB, &LB) != 0)
        return Fail(acName, 6, "err in LenNbs()");
    // A curve shorter than undflw adds nothing: the other one is the result.
    if (LA < pzTol->undflw) {
        *ppzResult = pzB;
        // Without this, zRelease would free the curve just handed out. If both curves are too
        // short, this first test decides and B is returned.
        pzB = nullptr;
        return 0;
    }
    if (LB < pzTol->undflw) {
        *ppzResult = pzA;
        pzA = nullptr;
        return 0;
    }
    // Lengths 1 and 3 give factors 0.25 and 0.75, which puts the joint at parameter 0.25.
    if (MdfKnt(pzTol, LA / (LA + LB), pzA) != 0)
        return Fail(acName, 7, "err in MdfKnt()");
    if (MdfKnt(pzTol, LB / (LA + LB), pzB) != 0)
        return Fail(acName, 8, "err in MdfKnt()");
    const int32_t iDim = pzB->dim == 3 ? 3 : pzA->dim;
    const int32_t iRat = pzB->ratflg == 1 ? 1 : pzA->ratflg;
    if (nwMdDmRtCp(pzTol, iDim, iRat, pzA) != 0)
        return Fail(acName, 21, "err in nwMdDmRtCp()");
    if (nwMdDmRtCp(pzTol, iDim, iRat, pzB) != 0)
        return Fail(acName, 22, "err in nwMdDmRtCp()");
    // B is scaled in homogeneous space so that its first weight meets A's last.
    double adLast[4], adFirst[4], adP[4];
    nwGetXYZW(pzA, pzA->ncpnt - 1, adLast);
    nwGetXYZW(pzB, 0, adFirst);
    // One factor on x, y, z and w leaves the shape unchanged. With A's last weight 2 and B's first
    // weight 1, f is 2 and B's weights double; otherwise the shared control point would have the
    // wrong weight for B and distort its start.
    const double f = adLast[3] / adFirst[3];
    for (int32_t i = 0; i < pzB->ncpnt; ++i) {
        nwGetXYZW(pzB, i, adP);
        for (double& x : adP)
            x *= f;
        nwStXYZW(pzB, i, adP);
    }
    const int32_t iNewDim = (pzA->dim == -1 || pzB->dim == -1) ? -1 : std::max(pzA->dim, pzB->dim);
    const int32_t iNewRat = (pzA->ratflg == -1 || pzB->ratflg == -1) ? -1 : std::max(pzA->ratflg, pzB->ratflg);
    const int32_t m = pzA->mord;
    if (nwAlcNbs2(m, pzA->ncpnt + pzB->ncpnt - 1, iNewDim, iNewRat, &pzJ) != 0)
        return Fail(acName, 9, "err in nwAlcNbs2()");
    // Leaving out A's last knot turns the mord end knots of a clamped curve into mord - 1, enough
    // for both sides to keep their shape while sharing one control point.
    const int32_t nAKnot = m + pzA->ncpnt - 1;
    for (int32_t i = 0; i < nAKnot; ++i)
        pzJ->knot[i] = pzA->knot[i];
    const double R = pzA->knot[pzA->ncpnt];
    // B's first mord knots are skipped because A's end already supplies the joint. At order 2, A
    // {0, 0, 0.25, 0.25} and B {0, 0, 0.75, 0.75} give {0, 0, 0.25, 1, 1}.
    for (int32_t i = 0; i < pzB->ncpnt; ++i)
        pzJ->knot[nAKnot + i] = R + pzB->knot[pzB->mord + i];
    const int32_t nKnot = m + pzJ->ncpnt;
    // Dividing by the last knot makes the end exactly 1 even when the two length shares do not
    // quite add up to 1 after rounding.
    const double J = pzJ->knot[nKnot - 1];
    if (std::fabs(J) < pzTol->undflw)
        return Fail(acName, 10, "end parameter of joined curve is zero");
    for (int32_t i = 0; i < nKnot; ++i)
        pzJ->knot[i] /= J;
    for (int32_t i = 0; i < pzA->ncpnt; ++i) {
        nwGetXYZW(pzA, i, adP);
        nwStXYZW(pzJ, i, adP);
    }
    // Starts at 1 because A's last point stands in for B's first; a small offset between them is
    // absorbed by the beginning of B.
    for (int32_t i = 1; i < pzB->ncpnt; ++i) {
        nwGetXYZW(pzB, i, adP);
        nwStXYZW(pzJ, pzA->ncpnt - 1 + i, adP);
    }
    int32_t iChanged = 0;
    NW_CURVE* pzNext = nullptr;
    if (nwMltTermKnt(pzJ, &iChanged, &pzNext) != 0)
        return Fail(acName, 31, "err in nwMltTermKnt()");
    if (iChanged != 0 && pzNext != nullptr) {
        nwFreNbs(&pzJ);
        pzJ = pzNext;
        pzNext = nullptr;
    }
    const ZB_TOL zTol = {pzTol->pnttol, pzTol->undflw, pzTol->fittol};
    // A or B may bring interior knots of full multiplicity of their own; this pass thins those out
    // as well.
    if (nwMakeC0Con(&zTol, pzJ, &iChanged, &pzNext) != 0)
        return Fail(acName, 32, "err in nwMakeC0Con()");
    if (iChanged != 0 && pzNext != nullptr) {
        nwFreNbs(&pzJ);
        pzJ = pzNext;
    }
    *ppzResult = pzJ;
    pzJ = nullptr;
    return 0;
}

extern "C" int nwConNbs(const ZB_TOL* pzTol, const NW_CURVE* pzCurve0, const NW_CURVE* pzCurve1, NW_CURVE** ppzResult)
{
    const char* acName = "nwConNbs";
    if (pzCurve0 == nullptr)
        return Fail(acName, 1, "illegal inputs ( crvp0 is NULL )");
    if (pzCurve1 == nullptr)
        return Fail(acName, 2, "illegal inputs ( crvp1 is NULL )");
    if (ppzResult == nullptr || *ppzResult != nullptr)
        return Fail(acName, 3, "illegal inputs( crvpp is not NULL)");
    CurveHold zHold;
    // These are references into zHold, so a raised or reversed replacement is freed on return just
    // like the first copy.
    NW_CURVE*& pzA = zHold.apz[0];
    NW_CURVE*& pzB = zHold.apz[1];
    if (nwCpyNbs(pzCurve0, &pzA) != 0)
        return Fail(acName, 4, "err in nwCpyNbs() ");
    if (nwCpyNbs(pzCurve1, &pzB) != 0)
        return Fail(acName, 5, "err in nwCpyNbs() ");
    if (pzA->mord < pzB->mord && nwDupNbs(pzTol, pzB->mord, &pzA) != 0)
        return Fail(acName, 6, "err in nwDupNbs() ");
    if (pzB->mord < pzA->mord && nwDupNbs(pzTol, pzA->mord, &pzB) != 0)
        return Fail(acName, 7, "err in nwDupNbs() ");
    double As[3], Ae[3], Bs[3], Be[3];
    const int iA = EndPoints(pzTol, pzA, As, Ae);
    if (iA != 0)
        return Fail(acName, 7 + iA, "err in nwGtPtVc() ");
    const int iB = EndPoints(pzTol, pzB, Bs, Be);
    if (iB != 0)
        return Fail(acName, 9 + iB, "err in nwGtPtVc() ");
    const double t = pzTol->pnttol;
    bool bRevA = false;
    bool bRevB = false;
    // The first pairing within pnttol wins, not the closest. Curves that meet at both ends are
    // thus joined without reversal when A's end meets B's start.
    if (Dist(Ae, Bs) <= t) {
    } else if (Dist(As, Be) <= t) {
        bRevA = bRevB = true;
    } else if (Dist(Ae, Be) <= t) {
        bRevB = true;
    } else if (Dist(As, Bs) <= t) {
        bRevA = true;
    } else {
        return Fail(acName, 12, "can not join");
    }
    if (bRevA) {
        NW_CURVE* pzRev = nullptr;
        if (nwRevNbs(pzA, &pzRev) != 0)
            return Fail(acName, 13, "err in nwRevNbs() ");
        nwFreNbs(&pzA);
        pzA = pzRev;
    }
    if (bRevB) {
        NW_CURVE* pzRev = nullptr;
        if (nwRevNbs(pzB, &pzRev) != 0)
            return Fail(acName, 17, "err in nwRevNbs() ");
        nwFreNbs(&pzB);
        pzB = pzRev;
    }
    if (nwConNb1(pzTol, pzA, pzB, ppzResult) != 0)
        return Fail(acName, 21, "err in nwConNb1() ");
    return 0;
}

extern "C" int nwConcatGapCurve(const ZB_TOL* pzTol, double dGapTol, int32_t n, NW_CURVE* const* apzCurve,
                                NW_CURVE** ppzResult)
{
    const char* acName = "nwConcatGapCurve";
    if (n < 1 || apzCurve == nullptr || ppzResult == nullptr)
        return Fail(acName, 1, "Not enough curves");
    if (n == 1) {
        if (nwCpyNbs(apzCurve[0], ppzResult) != 0)
            return Fail(acName, 21, "nwCpyNbs");
        return 0;
    }
    // S and E2 are the ends of the curve being added, E the end of the part joined so far. E is
    // carried over from E2, not evaluated on pzJ.
    double S[3], E[3], E2[3];
    const int iEnd = EndPoints(pzTol, apzCurve[0], S, E);
    if (iEnd != 0)
        return Fail(acName, 10 + iEnd, "nwGtPtVc");
    CurveHold zHold;
    NW_CURVE*& pzJ = zHold.apz[0];
    if (nwCpyNbs(apzCurve[0], &pzJ) != 0)
        return Fail(acName, 21, "nwCpyNbs");
    const int32_t o = apzCurve[0]->mord;
    for (int32_t i = 1; i < n; ++i) {
        const NW_CURVE* pzC = apzCurve[i];
        const int iNext = EndPoints(pzTol, pzC, S, E2);
        if (iNext != 0)
            return Fail(acName, 30 + iNext, "nwGtPtVc");
        // For a gap of at most dGapTol nothing is inserted; nwConNb1 then drops the next curve's
        // first control point, which pulls its start onto E.
        if (Dist(S, E) > dGapTol) {
            // A straight piece from the end of the joined part to the next start.
            std::vector<double> vdPoint;
            std::vector<double> vdKnot;
            if (!Resize(vdPoint, static_cast<size_t>(o) * 4))
                return Fail(acName, 41, "calloc");
            if (!Resize(vdKnot, static_cast<size_t>(2 * o)))
                return Fail(acName, 42, "calloc");
            // Evenly spaced points with o knots at 0 and o at 1 give a straight line at constant
            // speed. For o = 4, E = (2, 0, 0) and S = (2, 1, 0), y takes the values 0, 1/3, 2/3
            // and 1.
            for (int32_t j = 0; j < o; ++j) {
                for (int c = 0; c < 3; ++c)
                    vdPoint[static_cast<size_t>(j) * 4 + c] = E[c] + (S[c] - E[c]) * j / (o - 1);
                vdPoint[static_cast<size_t>(j) * 4 + 3] = 1.0;
                vdKnot[static_cast<size_t>(j)] = 0.0;
                vdKnot[static_cast<size_t>(o + j)] = 1.0;
            }
            NW_CURVE* pzGap = nullptr;
            if (nwStNURB2(o, o, vdPoint.data(), vdKnot.data(), pzC->dim, pzC->ratflg, &pzGap) != 0)
                return Fail(acName, 51, "nwStNURB2");
            NW_CURVE* pzJoined = nullptr;
            const int iJoin = nwConNb1(pzTol, pzJ, pzGap, &pzJoined);
            // zHold does not cover pzGap, so it is freed before iJoin is tested.
            nwFreNbs(&pzGap);
            if (iJoin != 0)
                return Fail(acName, 52, "nwConNb1");
            nwFreNbs(&pzJ);
            pzJ = pzJoined;
        }
        NW_CURVE* pzJoined = nullptr;
        if (nwConNb1(pzTol, pzJ, pzC, &pzJoined) != 0)
            return Fail(acName, 53, "nwConNb1");
        nwFreNbs(&pzJ);
        // Every join rescales by length, so earlier joints move. Lengths 1, 1 and 2 put the first
        // joint at 0.5, then at 0.25 once the third curve is added.
        pzJ = pzJoined;
        for (int c = 0; c < 3; ++c)
            E[c] = E2[c];
    }
    *ppzResult = pzJ;
    pzJ = nullptr;
    return 0;
}

extern "C" int nwSeparateGapCurve(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int32_t* pnCount,
                                  NW_CURVE*** pppzPieces)
{
    const char* acName = "nwSeparateGapCurve";
    if (pnCount == nullptr || pppzPieces == nullptr)
        return Fail(acName, 1, "NULL output");
    *pnCount = 0;
    *pppzPieces = nullptr;
    int32_t m = 0, nCpnt = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &m, &nCpnt, &nKnot) != 0)
        return Fail(acName, 11, "nwGetInt");
    std::vector<double> K;
    std::vector<double> P;
    if (!Resize(K, static_cast<size_t>(nKnot)))
        return Fail(acName, 12, "calloc");
    if (!Resize(P, static_cast<size_t>(nCpnt) * 4))
        return Fail(acName, 13, "calloc");
    if (nwGetDbl(pzCurve, P.data(), K.data()) != 0)
        return Fail(acName, 14, "nwGetDbl");
    const double u = pzTol->undflw;
    const double a = K[static_cast<size_t>(m - 1)];
    const double b = K[static_cast<size_t>(nCpnt)];
    if (b - a < u)
        return Fail(acName, 21, "invalid knot range");
    // Finds the first knot beyond the start and, below, the last knot before the end, both by more
    // than undflw. Order 4 with knots 0, 0.5 and 1, four times each, gives iFirst = 4, iLast = 7
    // and nTrailing = 4.
    int32_t iFirst = m;
    while (iFirst < nKnot && !(K[static_cast<size_t>(iFirst)] - a > u))
        ++iFirst;
    int32_t iLast = nCpnt - 1;
    while (iLast >= 0 && !(b - K[static_cast<size_t>(iLast)] > u))
        --iLast;
    const int32_t nTrailing = nKnot - 1 - iLast;
    // At most one break per knot.
    std::vector<int32_t> viStart;
    std::vector<int32_t> vnMult;
    if (!Reserve(viStart, static_cast<size_t>(nKnot)))
        return Fail(acName, 31, "calloc");
    if (!Reserve(vnMult, static_cast<size_t>(nKnot)))
        return Fail(acName, 32, "calloc");
    for (int32_t i = iFirst; i <= iLast;) {
        int32_t r = 0;
        if (nwSchMnt(pzTol, K[static_cast<size_t>(i)], pzCurve, &r) != 0)
            return Fail(acName, 41, "nwSchMnt");
        // From multiplicity m on, no control point influences both sides, so a gap is possible.
        // nwSchMnt counts the whole run around the knot, so the run is skipped as a block;
        // stepping by one would record it again.
        if (r >= m) {
            viStart.push_back(i);
            vnMult.push_back(r);
            i += r;
        } else {
            ++i;
        }
    }
    // Surplus end knots alone still give one trimmed piece. Five start knots at order 4 make
    // iFirst 5, and the piece begins at control point 1.
    if (viStart.empty() && iFirst == m && nTrailing == m)
        return 0;
    const int32_t nPiece = static_cast<int32_t>(viStart.size()) + 1;
    void* pBlock = nullptr;
    if (hxMemAlc(static_cast<size_t>(nPiece), sizeof(NW_CURVE*), &pBlock) != 0 || pBlock == nullptr)
        return Fail(acName, 53, "calloc");
    NW_CURVE** apzPiece = static_cast<NW_CURVE**>(pBlock);
    // Piece ends are clamped by writing their end value m times; the control
    // points are taken as they are.
    for (int32_t k = 0; k < nPiece; ++k) {
        // A piece has the interior knots c to e - 1 and the control points c - m to e - 1. For
        // knots 0, 0.5 and 1, four times each at order 4, piece 0 has c = e = 4 and points 0 to 3,
        // piece 1 has c = e = 8 and points 4 to 7.
        const int32_t c = k == 0 ? iFirst : viStart[static_cast<size_t>(k - 1)] + vnMult[static_cast<size_t>(k - 1)];
        const int32_t e = k + 1 < nPiece ? viStart[static_cast<size_t>(k)] : iLast + 1;
        const int32_t nPoint = e - c + m;
        std::vector<double> vdKnot;
        const bool bRoom = Reserve(vdKnot, static_cast<size_t>(nPoint + m));
        const bool bInside = c <= e && c - m >= 0 && e <= nCpnt;
        if (bRoom && bInside) {
            vdKnot.insert(vdKnot.end(), static_cast<size_t>(m), K[static_cast<size_t>(c - 1)]);
            vdKnot.insert(vdKnot.end(), K.begin() + c, K.begin() + e);
            vdKnot.insert(vdKnot.end(), static_cast<size_t>(m), K[static_cast<size_t>(e)]);
        }
        if (!bRoom || !bInside ||
            nwStNURB2(m, nPoint, P.data() + static_cast<size_t>(c - m) * 4, vdKnot.data(), pzCurve->dim,
                      pzCurve->ratflg, &apzPiece[k]) != 0) {
            // Piece k was not built, so only the earlier ones are freed. The outputs still hold 0
            // and null, which leaves the caller nothing to release.
            for (int32_t j = 0; j < k; ++j)
                nwFreNbs(&apzPiece[j]);
            hxMemFre(&pBlock);
            return Fail(acName, 61, "nwStNURB2");
        }
    }
    *pnCount = nPiece;
    *pppzPieces = apzPiece;
    return 0;
}

extern "C" int nwMakeC0Con(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int32_t* piChanged, NW_CURVE** ppzResult)
{
    const char* acName = "nwMakeC0Con";
    if (piChanged == nullptr || ppzResult == nullptr)
        return Fail(acName, 1, "NULL pointer");
    *piChanged = 0;
    int32_t m = 0, nCpnt = 0, n = 0;
    if (nwGetInt(pzCurve, &m, &nCpnt, &n) != 0)
        return Fail(acName, 11, "nwGetInt");
    std::vector<double> K;
    std::vector<double> P;
    std::vector<double> vdKnot;
    if (!Resize(K, static_cast<size_t>(n)) || !Resize(vdKnot, static_cast<size_t>(n)))
        return Fail(acName, 12, "calloc");
    if (!Resize(P, static_cast<size_t>(nCpnt) * 4))
        return Fail(acName, 13, "calloc");
    if (nwGetDbl(pzCurve, P.data(), K.data()) != 0)
        return Fail(acName, 14, "nwGetDbl");
    // The walk reads the original knots; removals act on the scratch copies.
    vdKnot = K;
    const double u = pzTol->undflw;
    // c is the length of the current run of equal knots and d the number of removals. Starting one
    // short of m lets a clamped start pass, while one more start knot at index m triggers a
    // removal.
    int32_t c = m - 1;
    double p = K[static_cast<size_t>(m - 1)];
    int32_t d = 0;
    // The last knot is left out, so a clamped end of m knots counts only m - 1 and stays whole.
    for (int32_t i = m; i <= n - 2; ++i) {
        if (std::fabs(K[static_cast<size_t>(i)] - p) > u)
            c = 1;
        else
            ++c;
        p = K[static_cast<size_t>(i)];
        if (c >= m) {
            // Earlier removals shifted the scratch arrays by d. For knots 0, 0.5 and 1, four times
            // each at order 4, the run is full at i = 7: knot 7 and control point 3 go. That point
            // ends the left side, so the right side's start becomes the common point.
            const int32_t iI = i - d;
            const int32_t iF = n - d - 1;
            const int32_t iKnot = iF - iI < m ? iI - m + 1 : iI;
            vdKnot.erase(vdKnot.begin() + iKnot);
            P.erase(P.begin() + static_cast<std::ptrdiff_t>(iI - m) * 4, P.begin() + static_cast<std::ptrdiff_t>(iI - m + 1) * 4);
            // The run is back at m - 1 knots, so a further equal knot removes another point.
            --c;
            ++d;
        }
    }
    // *ppzResult is not written here, so callers have to go by *piChanged.
    if (d == 0)
        return 0;
    NW_CURVE* pzNew = nullptr;
    if (nwStNURB2(m, nCpnt - d, P.data(), vdKnot.data(), pzCurve->dim, pzCurve->ratflg, &pzNew) != 0)
        return Fail(acName, 31, "nwStNURB2");
    st_CopyCrvTypeFlags(pzCurve, pzNew);
    *ppzResult = pzNew;
    *piChanged = 1;
    return 0;
}

extern "C" int nwMakeC0ConWithFillGap(const ZB_TOL* pzTol, double dGapTol, const NW_CURVE* pzCurve, int32_t* piChanged,
                                      NW_CURVE** ppzResult)
{
    const char* acName = "nwMakeC0ConWithFillGap";
    if (piChanged == nullptr || ppzResult == nullptr)
        return Fail(acName, 1, "NULL pointer");
    *piChanged = 0;
    *ppzResult = nullptr;
    int32_t nPiece = 0;
    NW_CURVE** apzPiece = nullptr;
    if (nwSeparateGapCurve(pzTol, pzCurve, &nPiece, &apzPiece) != 0)
        return Fail(acName, 11, "nwSeparateGapCurve");
    if (nPiece == 0)
        return 0;
    const int iJoin = nwConcatGapCurve(pzTol, dGapTol, nPiece, apzPiece, ppzResult);
    // nwConcatGapCurve builds its result from copies, so the pieces can go now, before iJoin is
    // tested and on both outcomes.
    for (int32_t k = 0; k < nPiece; ++k)
        nwFreNbs(&apzPiece[k]);
    void* pBlock = apzPiece;
    hxMemFre(&pBlock);
    if (iJoin != 0)
        return Fail(acName, 21, "nwConcatGapCurve");
    st_CopyCrvTypeFlags(pzCurve, *ppzResult);
    *piChanged = 1;
    return 0;
}

// The two ways differ in more than the inserted line. At a gap within dGapTol, filling keeps the
// left side's end point, while nwMakeC0Con keeps the right side's start. Joining several pieces
// also rescales the parameter to [0, 1] by length, whereas nwMakeC0Con keeps the remaining knot
// values.
extern "C" int nwRepairGapCurve(const ZB_TOL* pzTol, int iFill, double dGapTol, const NW_CURVE* pzCurve,
                                int32_t* piChanged, NW_CURVE** ppzResult)
{
    if (iFill != 0) {
        if (nwMakeC0ConWithFillGap(pzTol, dGapTol, pzCurve, piChanged, ppzResult) != 0)
            return Fail("nwRepairGapCurve", 1, "err in nwMakeC0ConWithFillGap()");
        return 0;
    }
    if (nwMakeC0Con(pzTol, pzCurve, piChanged, ppzResult) != 0)
        return Fail("nwRepairGapCurve", 2, "err in nwMakeC0Con()");
    return 0;
}
