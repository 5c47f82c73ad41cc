/*
 * Answers questions about knot vectors of curves and surfaces: which span holds a parameter, how
 * often a knot value occurs, and where the Greville abscissae lie. The exported functions check
 * their inputs, clear their outputs and push one error entry of their own on failure; the numeric
 * work sits in FindSpan and the helpers here, which take one direction's order, point count and
 * knots. Surface functions run the same helpers separately for u and v. Knots are taken to be
 * nondecreasing, and values closer than undflw count as equal.
 */
#include "nurbs/nw/nw_knot.h"

#include "nurbs/nw/nw_internal.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>

namespace {

using nw::FindSpan;

// Averages the nOrd - 1 knots after knot i. For order 2 this is just knot i + 1. Callers must
// ensure nOrd >= 2, since the divisor is nOrd - 1, and i below the number of control points, so
// that the reads stay inside the array.
double Greville(const double* adKnot, int32_t nOrd, int32_t i)
{
    double d = 0.0;
    for (int32_t k = i + 1; k <= i + nOrd - 1; ++k)
        d += adKnot[k];
    return d / (nOrd - 1);
}

// One direction's Greville span. Returns 0, 1 out of range.
int FindGrevilleSpan(double dUndflw, double t, int32_t nOrd, int32_t nCpnt, const double* adKnot, int32_t* piIdx)
{
    const double a = adKnot[nOrd - 1];
    const double b = adKnot[nCpnt];
    // A parameter slightly outside the domain is accepted and snapped to the first or last control
    // point.
    if (t <= a && std::fabs(t - a) < dUndflw) {
        *piIdx = 0;
        return 0;
    }
    if (t >= b && std::fabs(t - b) < dUndflw) {
        *piIdx = nCpnt - 1;
        return 0;
    }
    // NaN fails both comparisons, so it needs its own test to be rejected.
    if (t < a || t > b || std::isnan(t))
        return 1;
    int32_t lower = 0;
    int32_t upper = nCpnt - 1;
    int32_t probe = upper / 2;
    int32_t result = 0;
    // Bisects for the last control point whose Greville abscissa is not above t. With order 2,
    // knots {0, 0, 0.25, 1, 1} and t = 0.6, probe 1 has abscissa 0.25, so result is 1; the next
    // probe equals lower and the loop ends. The last point is never probed, as the end test above
    // already covers it.
    while (probe != 0) {
        if (t < Greville(adKnot, nOrd, probe)) {
            upper = probe;
        } else {
            lower = probe;
            result = probe;
        }
        probe = (lower + upper) / 2;
        if (probe == lower)
            break;
    }
    *piIdx = result;
    return 0;
}

// Checks shared by the surface span searches: which directions reqflg asks
// for (0 both, 1 u, 2 v), their outputs cleared, and the inputs present.
int CheckSpanRequest(const char* acName, int reqflg, int32_t* piUSeg, int32_t* piVSeg, const NF_SURFACE* pzSrf,
                     bool* pbU, bool* pbV)
{
    // As an unsigned value a negative reqflg becomes large, so the single test uReq > 2 rejects it
    // too.
    const unsigned uReq = static_cast<unsigned>(reqflg);
    const bool bU = uReq == 0 || uReq == 1;
    const bool bV = uReq == 0 || uReq == 2;
    *pbU = bU;
    *pbV = bV;
    // Requested outputs are cleared before the checks, so they hold 0 after a failure found here.
    if (bU && piUSeg != nullptr)
        *piUSeg = 0;
    if (bV && piVSeg != nullptr)
        *piVSeg = 0;
    if (bU && piUSeg == nullptr) {
        erPush(acName, 1, "illegal inputs ( useg )");
        return 1;
    }
    if (bV && piVSeg == nullptr) {
        erPush(acName, 2, "illegal inputs ( vseg )");
        return 2;
    }
    if (pzSrf == nullptr) {
        erPush(acName, 3, "illegal inputs ( surfp )");
        return 3;
    }
    if (uReq > 2) {
        erPush(acName, 4, "illegal inputs ( reqflg )");
        return 4;
    }
    return 0;
}

} // namespace

extern "C" int nwGetIs(const ZB_TOL* pzTol, double t, int32_t* piSeg, const NW_CURVE* pzCrv)
{
    int32_t iDummy = 0;
    // Callers who only want to know whether t is in range may pass null.
    if (piSeg == nullptr)
        piSeg = &iDummy;
    *piSeg = 0;
    if (pzCrv == nullptr) {
        erPush("nwGetIs", 1, "illegal inputs ( crvp == NULL )");
        return 1;
    }
    if (!FindSpan(pzTol->undflw, t, pzCrv->mord, pzCrv->ncpnt, pzCrv->knot, piSeg)) {
        erPush("nwGetIs", 2, "Out of Bounds");
        return 2;
    }
    return 0;
}

extern "C" int nfGetIs(const ZB_TOL* pzTol, int reqflg, double u, double v, int32_t* piUSeg, int32_t* piVSeg,
                       const NF_SURFACE* pzSrf)
{
    bool bU = false, bV = false;
    if (const int iRet = CheckSpanRequest("nfGetIs", reqflg, piUSeg, piVSeg, pzSrf, &bU, &bV))
        return iRet;
    // A failure in v leaves the u span already stored when both directions were requested.
    if (bU && !FindSpan(pzTol->undflw, u, pzSrf->uord, pzSrf->ucpnt, pzSrf->uknot, piUSeg)) {
        erPush("nfGetIs", 5, "illegal inputs ( ut )");
        return 5;
    }
    if (bV && !FindSpan(pzTol->undflw, v, pzSrf->vord, pzSrf->vcpnt, pzSrf->vknot, piVSeg)) {
        erPush("nfGetIs", 6, "illegal inputs ( vt )");
        return 6;
    }
    return 0;
}

// Counts the knots within undflw of t on both sides of its span. nwSeparateGapCurve compares this
// count with the order to find its breaks.
extern "C" int nwSchMnt(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCrv, int32_t* pnMult)
{
    int32_t nDummy = 0;
    if (pnMult == nullptr)
        pnMult = &nDummy;
    *pnMult = 0;
    if (pzCrv == nullptr) {
        erPush("nwSchMnt", 1, "illegal inputs ( crvp )");
        return 1;
    }
    int32_t s = 0;
    if (nwGetIs(pzTol, t, &s, pzCrv) != 0) {
        erPush("nwSchMnt", 2, "error in nwGetIs()");
        return 2;
    }
    const double e = pzTol->undflw;
    const double* u = pzCrv->knot;
    const int32_t nKnot = pzCrv->mord + pzCrv->ncpnt;
    int32_t nLeft = 0;
    // Walks left from the span start and relies on sorted knots to stop at the first one too far
    // away. At t = 0.5 with s = 7 and knots 0, 0.5 and 1, four times each, it counts indices 7
    // down to 4 and gives 4.
    if (std::fabs(u[s] - t) < e) {
        nLeft = 1;
        for (int32_t j = s - 1; j >= 0 && t - u[j] < e; --j)
            ++nLeft;
    }
    int32_t nRight = 0;
    // The right side matters when t lies just below a knot or at the end of the domain, where the
    // equal knots come after the span.
    if (std::fabs(u[s + 1] - t) < e) {
        nRight = 1;
        for (int32_t i = s + 2; i < nKnot && u[i] - t < e; ++i)
            ++nRight;
    }
    *pnMult = nLeft + nRight;
    return 0;
}

extern "C" int nfSchMnt2(const ZB_TOL* pzTol, int dirflg, int32_t iFirst, double t, const NF_SURFACE* pzSrf,
                         int32_t* pnMult)
{
    int32_t nDummy = 0;
    if (pnMult == nullptr)
        pnMult = &nDummy;
    *pnMult = 0;
    if (dirflg != 0 && dirflg != 1) {
        erPush("nfSchMnt", 1, "illegal inputs ( dirflg )");
        return 1;
    }
    if (pzSrf == nullptr) {
        erPush("nfSchMnt", 2, "illegal inputs ( surfp )");
        return 2;
    }
    const int32_t nKnot = dirflg == 0 ? pzSrf->uord + pzSrf->ucpnt : pzSrf->vord + pzSrf->vcpnt;
    const double* u = dirflg == 0 ? pzSrf->uknot : pzSrf->vknot;
    if (iFirst < 0 || iFirst >= nKnot) {
        erPush("nfSchMnt", 3, "invalid input");
        return 3;
    }
    int32_t n = 0;
    // Tests the knots from iFirst on without a span search, so a value outside the domain gives 0
    // and no error.
    for (int32_t i = iFirst; i < nKnot; ++i) {
        if (std::fabs(u[i] - t) < pzTol->undflw)
            ++n;
    }
    *pnMult = n;
    return 0;
}

extern "C" int nfSchMnt(const ZB_TOL* pzTol, int dirflg, double t, const NF_SURFACE* pzSrf, int32_t* pnMult)
{
    return nfSchMnt2(pzTol, dirflg, 0, t, pzSrf, pnMult);
}

extern "C" int nwGetGreville(const NW_CURVE* pzCrv, int32_t iCpnt, double* pdGreville)
{
    if (pdGreville != nullptr)
        *pdGreville = 0.0;
    if (pzCrv == nullptr) {
        erPush("nwGetGreville", 1, "NULL pointer");
        return 1;
    }
    if (pdGreville == nullptr) {
        erPush("nwGetGreville", 2, "NULL pointer");
        return 2;
    }
    if (iCpnt < 0 || iCpnt >= pzCrv->ncpnt) {
        erPush("nwGetGreville", 3, "ID is out of range");
        return 3;
    }
    // Greville divides by mord - 1, so order 1 has to be refused before the call.
    if (pzCrv->mord < 2) {
        erPush("nwGetGreville", 4, "Invalid curve");
        return 4;
    }
    *pdGreville = Greville(pzCrv->knot, pzCrv->mord, iCpnt);
    return 0;
}

extern "C" int nfGetGreville(const NF_SURFACE* pzSrf, const int32_t* aiIndex, double* adGreville)
{
    if (pzSrf == nullptr) {
        erPush("nfGetGreville", 1, "NULL pointer");
        return 1;
    }
    if (aiIndex == nullptr || adGreville == nullptr) {
        erPush("nfGetGreville", 2, "NULL pointer");
        return 2;
    }
    if (aiIndex[0] >= pzSrf->ucpnt || aiIndex[1] >= pzSrf->vcpnt) {
        erPush("nfGetGreville", 3, "ID is out of range");
        return 3;
    }
    // A negative index skips its direction and leaves that entry of adGreville unchanged, so one
    // coordinate can be asked for alone.
    if (aiIndex[0] >= 0) {
        if (pzSrf->uord < 2) {
            erPush("nfGetGreville", 4, "Invalid surface");
            return 4;
        }
        adGreville[0] = Greville(pzSrf->uknot, pzSrf->uord, aiIndex[0]);
    }
    if (aiIndex[1] >= 0) {
        if (pzSrf->vord < 2) {
            erPush("nfGetGreville", 5, "Invalid surface");
            return 5;
        }
        adGreville[1] = Greville(pzSrf->vknot, pzSrf->vord, aiIndex[1]);
    }
    return 0;
}

extern "C" int nwGetGrevilleIs(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, double t, int32_t* piIndex)
{
    int32_t iDummy = 0;
    if (piIndex == nullptr)
        piIndex = &iDummy;
    *piIndex = 0;
    if (pzCrv == nullptr) {
        erPush("nwGetGrevilleIs", 1, "illegal inputs ( crvp == NULL )");
        return 1;
    }
    // Checked before the search because the bisection calls Greville, which needs an order of at
    // least 2.
    if (pzCrv->mord < 2) {
        erPush("nwGetGrevilleIs", 3, "Error in nwGetGreville()");
        return 3;
    }
    if (FindGrevilleSpan(pzTol->undflw, t, pzCrv->mord, pzCrv->ncpnt, pzCrv->knot, piIndex) != 0) {
        erPush("nwGetGrevilleIs", 2, "Out of Bounds");
        return 2;
    }
    return 0;
}

extern "C" int nfGetGrevilleIs(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int reqflg, double u, double v,
                               int32_t* piUSeg, int32_t* piVSeg)
{
    bool bU = false, bV = false;
    // CheckSpanRequest uses codes 1 to 4, so the failures below start at 5.
    if (const int iRet = CheckSpanRequest("nfGetGrevilleIs", reqflg, piUSeg, piVSeg, pzSrf, &bU, &bV))
        return iRet;
    if (bU) {
        if (pzSrf->uord < 2) {
            erPush("nfGetGrevilleIs", 7, "error in nfGetGreville() ( u )");
            return 7;
        }
        if (FindGrevilleSpan(pzTol->undflw, u, pzSrf->uord, pzSrf->ucpnt, pzSrf->uknot, piUSeg) != 0) {
            erPush("nfGetGrevilleIs", 5, "illegal inputs ( ut )");
            return 5;
        }
    }
    if (bV) {
        if (pzSrf->vord < 2) {
            erPush("nfGetGrevilleIs", 8, "error in nfGetGreville() ( v )");
            return 8;
        }
        if (FindGrevilleSpan(pzTol->undflw, v, pzSrf->vord, pzSrf->vcpnt, pzSrf->vknot, piVSeg) != 0) {
            erPush("nfGetGrevilleIs", 6, "illegal inputs ( vt )");
            return 6;
        }
    }
    return 0;
}
