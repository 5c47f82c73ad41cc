/*
 * Samples a curve into a table of 3D points and finds for each one the surface parameters (u, v)
 * and the gap to the surface, starting from the result of the point before. uvMkPas2 builds a knot
 * table, fills the pass table with samples and then maps them in order. When a point lands too far
 * off, a seam check or a fresh search may replace its result and walk back over the stored points
 * to match it. Pole data, seam data and the last (u, v) sit in a block that outlives the call, so
 * a call with next 1 relies on an earlier one with next 0 on the same surface.
 */
#include "nurbs/uv/uvMkPas2.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_ratflag.h"
#include "nurbs/uv/uvArctic.h"
#include "nurbs/uv/uvCkSeam.h"
#include "nurbs/uv/uvCnvtUV.h"
#include "nurbs/uv/uv_AdjustParamBySurfParamRange.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record_checks.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Entries above this depth belong to a failed attempt that was recovered.
using ErrorDepthFn = int32_t (*)();
const ErrorDepthFn ErrorDepth = zb::ErrorMark;

const char* const NAME = "uvMkPas2";

using zb::Fail;

const auto Dist3 = hx::Dist;

const auto SurfaceRange = nfRange;

bool IsClosed(int32_t iFlag)
{
    return iFlag == 1 || iFlag == 2;
}

// Chain state of the calling thread.
int32_t ChainNext()
{
    return uvGetChainNext();
}
int32_t LastOrigin()
{
    return uvGetLastUVFlag();
}

// Start value and continuation hint of point i.
int ap_AdjustRefParam(const UV_PASS_TABLE* pzTable, int32_t i, int32_t next, double dRunU, double dRunV,
                      double* pdU, double* pdV, int32_t* piHint)
{
    double u = dRunU, v = dRunV;
    // The first point of a call with next 0 has no neighbour to continue from. Outside a chain it
    // gets hint 0 and the start value as it came, not brought into the range; inside a chain the
    // chain's last (u, v) replaces it.
    if (next != 1 && i == 0) {
        if (ChainNext() == 0) {
            *pdU = u;
            *pdV = v;
            *piHint = 0;
            return 0;
        }
        uvGetLastUV(&u, &v);
    }
    uvAdjustParamBySurfParamRange(pzTable->srfp, &u, &v);
    // A start value at a pole gets hint 0, because one of its parameters says next to nothing
    // about the position there and is a poor guide for a continued search.
    int32_t iSide = 0;
    if (uvByPole(u, v, pzTable->upole, pzTable->vpole, pzTable->urange, pzTable->vrange, &iSide) != 0)
        return Fail("ap_AdjustRefParam", 10, "unknown error.");
    *pdU = u;
    *pdV = v;
    *piHint = iSide == 0 ? 1 : 0;
    return 0;
}

// A foot of the curve point at t across the seam of a closed surface.
int ap_CheckClosedSurf(double t, const NW_CURVE* pzCurve, NF_SURFACE* pzSrf, double u, double v, double dGap,
                       int* piFound, double* pdU2, double* pdV2, double* pdGap2)
{
    static const char* const acName = "ap_CheckClosedSurf";
    if (piFound == nullptr)
        return Fail(acName, 1, "NULL input");
    *piFound = 0;
    // The point is evaluated from the curve at t, not taken from the table's xyz. The two can
    // differ in a table that was filled up to four points along a straight line.
    double adP[3];
    if (nwCvVect(pzCurve, t, 0, adP, nullptr) != 0)
        return Fail(acName, 11, "nwCvVect()");
    double adFoot[3];
    int iBnd = 0;
    if (nfMdPrpClSf(pzSrf, adP, u, v, dGap, piFound, adFoot, pdU2, pdV2, pdGap2, &iBnd) != 0)
        return Fail(acName, 12, "nfMdPrpClSf()");
    return 0;
}

// Recomputes points n .. 0 backwards from (u, v) and measures them; with
// the restore flag a walk that made most points worse is undone.
int ap_RecoverResults(UV_PASS_TABLE* pzTable, int32_t n, double u, double v, int32_t su, int32_t sv, double dLu,
                      double dLv, int32_t iRestore, double* pdMaxGap, int32_t* piRestored)
{
    static const char* const acName = "ap_RecoverResults";
    if (pdMaxGap == nullptr)
        return Fail(acName, 1, "NULL input");
    *pdMaxGap = -1.0;
    if (piRestored != nullptr)
        *piRestored = 0;
    // -1 marks a point that the walk has not rewritten. Gaps are distances and so not negative,
    // which lets the undo below test against -0.5.
    for (int32_t k = 0; k <= n; ++k)
        uvPassPoint(pzTable, k)->gap_saved = -1.0;
    const bool bUClosed = IsClosed(pzTable->srfp->uclsflg);
    const bool bVClosed = IsClosed(pzTable->srfp->vclsflg);
    // Codes per direction: 2 means the new start lies near the next stored point, 1 that it
    // jumped, 0 that nothing is known. Without a jump the walk ends at the first point it would
    // make worse, and that point and those before it keep their values. After a jump it goes on,
    // since earlier points may have to change sides as well.
    const bool bStopOnWorse = (su == 2 && sv == 2) || (su == 0 && sv == 0);
    double dRunU = u, dRunV = v;
    int32_t nWorse = 0;
    for (int32_t k = n; k >= 0; --k) {
        UV_PASS_POINT* pzP = uvPassPoint(pzTable, k);
        double pu = dRunU, pv = dRunV, g = 0.0;
        if (uvCnvtUV2(1, pzP->xyz, pzTable->srfp, &pu, &pv, &g) > 0)
            return Fail(acName, 11, "uvCnvtUV2()");
        if (bStopOnWorse && g > pzP->gap)
            break;
        bool bReset = false;
        double ru = dRunU, rv = dRunV;
        // In a closed direction without a jump, a projection that lands more than dLu from the
        // stored value has slipped across the seam. With a range of 0 to 1 and dLu 0.5, a stored u
        // of 0.05 and a new one of 0.98 differ by 0.93, so the search is repeated from 0.05.
        if (bUClosed && su == 2 && std::fabs(pzP->u - pu) > dLu) {
            ru = pzP->u;
            bReset = true;
        }
        if (bVClosed && sv == 2 && std::fabs(pzP->v - pv) > dLv) {
            rv = pzP->v;
            bReset = true;
        }
        if (bReset) {
            pu = ru;
            pv = rv;
            if (uvCnvtUV2(1, pzP->xyz, pzTable->srfp, &pu, &pv, &g) > 0)
                return Fail(acName, 11, "uvCnvtUV2()");
        }
        if (g > 2.0 * pzP->gap)
            ++nWorse;
        // The old values must be saved before the new ones go in; the undo below has no other
        // source for them.
        pzP->u_saved = pzP->u;
        pzP->v_saved = pzP->v;
        pzP->gap_saved = pzP->gap;
        pzP->u = pu;
        pzP->v = pv;
        pzP->gap = g;
        *pdMaxGap = std::max(*pdMaxGap, g);
        // The point before continues from this result, so a reset above carries on down the walk.
        dRunU = pu;
        dRunV = pv;
    }
    // Worse means that the gap more than doubled. For n = 4 there are five points and (n + 1) / 2
    // is 2, so three worse points undo the walk. A single point (n = 0) is never undone.
    if (iRestore != 0 && n > 0 && nWorse > (n + 1) / 2) {
        for (int32_t k = 0; k <= n; ++k) {
            UV_PASS_POINT* pzP = uvPassPoint(pzTable, k);
            if (pzP->gap_saved > -0.5) {
                pzP->u = pzP->u_saved;
                pzP->v = pzP->v_saved;
                pzP->gap = pzP->gap_saved;
            }
        }
        if (piRestored != nullptr)
            *piRestored = 1;
    }
    // The walk may have stopped early, so the points it left alone are counted here as well.
    for (int32_t k = 0; k <= n; ++k)
        *pdMaxGap = std::max(*pdMaxGap, uvPassPoint(pzTable, k)->gap);
    if (*pdMaxGap < 0.0)
        return Fail(acName, 2, "maximum gap was not calculated");
    return 0;
}

// Snaps the first point of a chain piece onto the chain's last end point
// when both name the same surface point.
int ap_ValidateFirstPointOfLoop(int32_t next, int32_t i, NF_SURFACE* pzSrf, const double* adPnt, double* pdU,
                                double* pdV, double* pdGap)
{
    static const char* const acName = "ap_ValidateFirstPointOfLoop";
    // Applies just to the very first point of a call with next 0 inside a chain; later points
    // already continue from their neighbour.
    if (next != 0 || i != 0 || ChainNext() == 0)
        return 0;
    double adLast[2];
    uvGetLastUV(&adLast[0], &adLast[1]);
    // Parameters that already agree need no snapping, and the stored end point then stays
    // untouched.
    const double dUfl = zbGetUflTol();
    if (std::fabs(*pdU - adLast[0]) <= dUfl && std::fabs(*pdV - adLast[1]) <= dUfl)
        return 0;
    uvAdjustParamBySurfParamRange(pzSrf, pdU, pdV);
    // The chain's stored end point is brought into the range too.
    uvAdjustParamBySurfParamRange(pzSrf, &adLast[0], &adLast[1]);
    uvSetLastUVFlag(uvGetLastUVFlag(), adLast[0], adLast[1]);
    double adA[3], adB[3];
    if (nfSfVect(pzSrf, *pdU, *pdV, 0, adA, nullptr, nullptr) != 0)
        return Fail(acName, 1, "nfSfVect()");
    if (nfSfVect(pzSrf, adLast[0], adLast[1], 0, adB, nullptr, nullptr) != 0)
        return Fail(acName, 2, "nfSfVect()");
    // Different parameters can name one place on a closed surface: if u = 1 and u = 0 meet at the
    // seam and the chain ended at 0, a first point found at 1 takes 0. The gap is measured again
    // from the point now used.
    if (Dist3(adA, adB) < zbGetFitTol()) {
        *pdU = adLast[0];
        *pdV = adLast[1];
        *pdGap = adPnt != nullptr ? Dist3(adPnt, adB) : 0.0;
    }
    return 0;
}

// Overwrites the result of a point and resets its state codes; t and xyz stay as the sampling left
// them.
void ap_StorePassUV(UV_PASS_TABLE* pzTable, int32_t i, double u, double v, double dGap)
{
    UV_PASS_POINT* pzP = uvPassPoint(pzTable, i);
    pzP->u = u;
    pzP->v = v;
    pzP->gap = dGap;
    pzP->apxstate = 1;
    pzP->apxdone = 0;
    pzP->seamside = 0;
    pzP->poleside = 0;
    pzP->poleentry = 0;
    pzP->partkind = 0;
}

// Frees the table on every early return. uvMkPas2 clears p once the caller has taken the table
// over.
struct TableHolder {
    UV_PASS_TABLE* p = nullptr;
    ~TableHolder() { uvFrePassTable(&p); }
};

// Knot table: the ends of the parameter range, or every distinct knot
// value in it. The range runs from knot order - 1 to knot count, so an
// unclamped curve is never sampled outside it.
int MakeKnotTable(const NW_CURVE* pzCurve, int32_t kntwis, std::vector<double>* pv)
{
    // With order 3, four control points and knots 0 0 0 0.5 1 1 1 the indices run from 2 to 4,
    // giving 0 and 1 when kntwis is 0, and 0, 0.5 and 1 otherwise. An empty range leaves a single
    // value, which the caller reports as a degenerate curve.
    const int32_t iFirst = pzCurve->mord - 1;
    const int32_t iLast = pzCurve->ncpnt;
    try {
        if (kntwis == 0) {
            *pv = {pzCurve->knot[iFirst], pzCurve->knot[iLast]};
            if (!(pzCurve->knot[iLast] > pzCurve->knot[iFirst]))
                pv->pop_back();
        } else {
            // Each knot is compared with the last one kept, so repeated or nearly equal knots give
            // one entry and no span of zero length.
            const double dParTol = zbGetZeroTol();
            pv->push_back(pzCurve->knot[iFirst]);
            for (int32_t k = iFirst + 1; k <= iLast; ++k)
                if (pzCurve->knot[k] - pv->back() > dParTol)
                    pv->push_back(pzCurve->knot[k]);
        }
    } catch (const std::bad_alloc&) {
        return Fail(NAME, 5, "err in calloc of knttab[].");
    }
    return 0;
}

// The seam check of one mapped point; may replace (u, v, d).
int SeamCheck(UV_PASS_TABLE* pzTable, int32_t i, int32_t n, int32_t next, double c, double* pdU, double* pdV,
              double* pdGap, double* pdMaxGap)
{
    NF_SURFACE* pzSrf = pzTable->srfp;
    UV_PASS_POINT* pzP = uvPassPoint(pzTable, i);
    const double d = *pdGap;
    double dULow, dUHigh, dVLow, dVHigh;
    SurfaceRange(pzSrf, 0, &dULow, &dUHigh);
    SurfaceRange(pzSrf, 1, &dVLow, &dVHigh);
    // A change of half the range in a closed direction counts as crossing the seam. An open
    // direction has no such shortcut, so there it takes nearly the whole range.
    const double dLu = (IsClosed(pzSrf->uclsflg) ? 0.5 : 0.99) * (dUHigh - dULow);
    const double dLv = (IsClosed(pzSrf->vclsflg) ? 0.5 : 0.99) * (dVHigh - dVLow);

    int iFound = 0;
    double cu = 0.0, cv = 0.0, cd = 0.0;
    if (ap_CheckClosedSurf(pzP->t, pzTable->crvp, pzSrf, *pdU, *pdV, d, &iFound, &cu, &cv, &cd) != 0)
        return Fail(NAME, 14, "unknown error.");
    // A missing or still too distant foot across the seam leads to a fresh search with hint 0, and
    // the nearer of the two becomes the candidate. With next 1 and no such foot the point is left
    // as it is.
    if (iFound == 0 || cd > c) {
        if (iFound == 0 && next == 1)
            return 0;
        double fu = *pdU, fv = *pdV, fd = 0.0;
        if (uvCnvtUV2(0, pzP->xyz, pzSrf, &fu, &fv, &fd) > 0)
            return Fail(NAME, 14, "unknown error.");
        if (iFound == 0 || fd < cd) {
            cu = fu;
            cv = fv;
            cd = fd;
        }
    }
    // The candidate must be nearer by more than a thousandth of the point tolerance, so that
    // rounding alone does not move points. The first point has no predecessor to compare with and
    // keeps its result.
    if (i == 0 || !(cd < d - zbGetPntTol() / 1000.0))
        return 0;
    const UV_PASS_POINT* pzPrev = uvPassPoint(pzTable, i - 1);
    const int32_t su = std::fabs(pzPrev->u - cu) < dLu ? 2 : 1;
    const int32_t sv = std::fabs(pzPrev->v - cv) < dLv ? 2 : 1;
    const bool bJumped = su == 1 || sv == 1;
    // Outside a chain, and before the last point, earlier points may still move: they are
    // projected again backwards from the candidate. If that walk was undone, this point keeps its
    // old result too, so that it still fits them.
    if (ChainNext() == 0 && i != n - 1) {
        double dGap = 0.0;
        int32_t iRestored = 0;
        if (ap_RecoverResults(pzTable, i - 1, cu, cv, su, sv, dLu, dLv, bJumped ? 1 : 0, &dGap, &iRestored) != 0)
            return Fail(NAME, 14, "unknown error.");
        *pdMaxGap = dGap;
        if (iRestored == 0) {
            *pdU = cu;
            *pdV = cv;
            *pdGap = cd;
        }
        return 0;
    }
    if (bJumped) {
        // Back onto the previous point's side of the middle.
        double mu = cu, mv = cv;
        // With a range of 0 to 1, a previous u of 0.1 and a candidate of 0.95 give u = 0, while a
        // previous 0.9 and a candidate of 0.05 give u = 1. The earlier points stay fixed here, so
        // the new one has to come to their side.
        if (su == 1) {
            const double dMid = 0.5 * (dULow + dUHigh);
            if (pzPrev->u < dMid && mu > dMid)
                mu = dULow;
            else if (pzPrev->u > dMid && mu < dMid)
                mu = dUHigh;
        }
        if (sv == 1) {
            const double dMid = 0.5 * (dVLow + dVHigh);
            if (pzPrev->v < dMid && mv > dMid)
                mv = dVLow;
            else if (pzPrev->v > dMid && mv < dMid)
                mv = dVHigh;
        }
        // Moving to the end of the range also moves the surface point unless the candidate lay on
        // the seam, so the distance is taken again and must beat the old gap.
        double adS[3];
        if (nfSfVect(pzSrf, mu, mv, 0, adS, nullptr, nullptr) != 0)
            return Fail(NAME, 14, "unknown error.");
        const double md = Dist3(adS, pzP->xyz);
        if (md < d) {
            *pdU = mu;
            *pdV = mv;
            *pdGap = md;
        }
        return 0;
    }
    *pdU = cu;
    *pdV = cv;
    *pdGap = cd;
    return 0;
}

} // namespace

// Sets the (u, v) from which the next uvMkPas2 call starts its first point, unless a chain
// supplies its own.
void uvSetLastPassUV(double u, double v)
{
    UV_PASS_POINT_BLOCK* pz = zbGetPassPointBlock();
    pz->lastuv[0] = u;
    pz->lastuv[1] = v;
}

// Returns 0 or a logged code. *ppzTable is set to the new table only on success; the caller then
// owns it and releases it with uvFrePassTable.
int uvMkPas2(int32_t next, NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t kntwis, int32_t factor,
             UV_PASS_TABLE** ppzTable, double* pdMaxGap)
{
    // The cast turns negative flags into large numbers, so one comparison rejects them along with
    // those above 1.
    if (static_cast<uint32_t>(next) > 1)
        return Fail(NAME, 1, "next call flag not 0,1.");
    if (pzSurface == nullptr)
        return Fail(NAME, 2, "No input suface ??");
    if (pzCurve == nullptr)
        return Fail(NAME, 3, "No input curve on surface ?");
    if (ppzTable == nullptr || pdMaxGap == nullptr)
        return Fail(NAME, 3, "No input curve on surface ?");
    *ppzTable = nullptr;
    // These conditions keep the index mord - 1 at 0 or more and below ncpnt, which MakeKnotTable
    // relies on when it reads the knots.
    if (pzCurve->mord < 1 || pzCurve->ncpnt < pzCurve->mord || pzCurve->knot == nullptr)
        return Fail(NAME, 6, "given curve degenerated ??");

    const ZB_TOL zTol = *zbGetThreadTol();
    std::vector<double> vKnot;
    if (const int iRc = MakeKnotTable(pzCurve, kntwis, &vKnot))
        return iRc;
    if (vKnot.size() < 2)
        return Fail(NAME, 6, "given curve degenerated ??");

    // Entries that the caller already had on the error stack lie below this depth and survive the
    // later clean-ups. A failure to set the rational flag is dropped, and the flag is used as it
    // stands.
    const int32_t nKeep = ErrorDepth();
    if (nwStRatF(&zTol, pzCurve) != 0)
        erClearTo(nKeep);
    // k counts the samples of a span with both ends. Order 4 gives 5, a rational curve of that
    // order 20, and a factor of 2 or more multiplies this again.
    int64_t k = std::max<int64_t>(pzCurve->mord + 1, 4);
    if (pzCurve->ratflg != 0)
        k *= 4;
    if (factor >= 2)
        k *= factor;
    // Neighbouring spans share an end, so 3 spans with k = 5 need 3 * 4 + 1 = 13 points. At least
    // 4 are reserved because short tables are filled up to four below.
    const int64_t nSpan = static_cast<int64_t>(vKnot.size()) - 1;
    TableHolder zTable;
    // The count is checked by the allocator; the product stays in 64 bits.
    if (k > (int64_t{1} << 30) || uvAlcPassTable(std::max<int64_t>(nSpan * (k - 1) + 1, 4), &zTable.p) != 0)
        return Fail(NAME, 7, "err in calloc of pass0.");
    UV_PASS_TABLE* pzT = zTable.p;

    UV_PASS_POINT_BLOCK* pzBlock = zbGetPassPointBlock();
    // With next 1 the block still holds the poles and seams found by the earlier call, and they
    // are copied into this table unchanged.
    if (next == 0) {
        if (uvArctic(pzSurface, zbGetPoleTol(), &pzBlock->upole, &pzBlock->vpole, pzBlock->urange,
                     pzBlock->vrange) != 0)
            return Fail(NAME, 8, "err in uv_arctic().");
        if (uvCkSeam(pzSurface, zbGetSeamTol(), &pzBlock->useam, &pzBlock->vseam, pzBlock->useamrange,
                     pzBlock->vseamrange) != 0)
            return Fail(NAME, 9, "err in uv_ckseam().");
    }
    pzT->srfp = pzSurface;
    pzT->crvp = pzCurve;
    pzT->upole = pzBlock->upole;
    pzT->vpole = pzBlock->vpole;
    std::copy(pzBlock->urange, pzBlock->urange + 2, pzT->urange);
    std::copy(pzBlock->vrange, pzBlock->vrange + 2, pzT->vrange);
    pzT->useam = pzBlock->useam;
    pzT->vseam = pzBlock->vseam;
    std::copy(pzBlock->useamrange, pzBlock->useamrange + 2, pzT->useamrange);
    std::copy(pzBlock->vseamrange, pzBlock->vseamrange + 2, pzT->vseamrange);

    // Sampling.
    int32_t n = 0;
    auto Append = [&](double t, const double* adP) {
        UV_PASS_POINT* pz = uvPassPoint(pzT, n++);
        pz->t = t;
        std::copy(adP, adP + 3, pz->xyz);
    };
    auto ReplaceLast = [&](double t, const double* adP) {
        // The first point stays: the table keeps both ends.
        if (n < 2) {
            Append(t, adP);
            return;
        }
        UV_PASS_POINT* pz = uvPassPoint(pzT, n - 1);
        pz->t = t;
        std::copy(adP, adP + 3, pz->xyz);
    };
    double adP[3];
    if (nwCvVect(pzCurve, vKnot[0], 0, adP, nullptr) != 0)
        return Fail(NAME, 21, "err in nwCvVect().");
    Append(vKnot[0], adP);
    const double dFirst = vKnot.front(), dLast = vKnot.back();
    // This makes a span short when it is under one hundredth of the average span length: with a
    // range of 1 and two spans, below 0.005. Such a span contributes at most its end point.
    const double dMinStep = (dLast - dFirst) * 0.01 / static_cast<double>(k - 1) / static_cast<double>(nSpan);
    const double dPnt = zTol.pnttol;
    for (int64_t s = 0; s < nSpan; ++s) {
        const double a = vKnot[s], b = vKnot[s + 1];
        const bool bLastSpan = s == nSpan - 1;
        const double h = (b - a) / static_cast<double>(k - 1);
        if (h >= dMinStep) {
            // The last step takes b itself, so rounding in i * h cannot miss the knot.
            for (int64_t i = 1; i <= k - 1; ++i) {
                const double t = i == k - 1 ? b : std::min(a + static_cast<double>(i) * h, b);
                if (nwCvVect(pzCurve, t, 0, adP, nullptr) != 0)
                    return Fail(NAME, 22, "unknown error.");
                // Samples within the point tolerance of the last one kept are dropped, except at
                // the end of the curve, where the last sample moves there so that the table still
                // ends at the last knot.
                if (Dist3(adP, uvPassPoint(pzT, n - 1)->xyz) > dPnt)
                    Append(t, adP);
                else if (bLastSpan && i == k - 1)
                    ReplaceLast(t, adP);
            }
        } else {
            if (nwCvVect(pzCurve, b, 0, adP, nullptr) != 0)
                return Fail(NAME, 22, "unknown error.");
            if (b - uvPassPoint(pzT, n - 1)->t <= dMinStep) {
                if (bLastSpan)
                    ReplaceLast(b, adP);
            } else if (Dist3(adP, uvPassPoint(pzT, n - 1)->xyz) > dPnt) {
                Append(b, adP);
            } else if (bLastSpan) {
                ReplaceLast(b, adP);
            }
        }
    }
    // Fewer than four samples are replaced by four on the straight line between the first and the
    // last, at thirds of the parameter interval. Both ends are copied first because the loop
    // overwrites their slots, and the last is then put back exactly.
    if (n < 4) {
        const UV_PASS_POINT zA = *uvPassPoint(pzT, 0);
        const UV_PASS_POINT zB = *uvPassPoint(pzT, n - 1);
        for (int32_t j = 0; j < 4; ++j) {
            const double f = j / 3.0;
            UV_PASS_POINT* pz = uvPassPoint(pzT, j);
            pz->t = zA.t + f * (zB.t - zA.t);
            for (int c = 0; c < 3; ++c)
                pz->xyz[c] = zA.xyz[c] + f * (zB.xyz[c] - zA.xyz[c]);
        }
        *uvPassPoint(pzT, 3) = zB;
        n = 4;
    }
    pzT->npnt = n;

    // Mapping, each point from the one before.
    double c = zTol.fittol;
    double dRunU = pzBlock->lastuv[0], dRunV = pzBlock->lastuv[1];
    for (int32_t i = 0; i < n; ++i) {
        UV_PASS_POINT* pzP = uvPassPoint(pzT, i);
        double u0 = 0.0, v0 = 0.0;
        int32_t iHint = 0;
        if (ap_AdjustRefParam(pzT, i, next, dRunU, dRunV, &u0, &v0, &iHint) != 0)
            return Fail(NAME, 10, "err in uv_bypole().");
        // The huge start distance makes a failed search that reports no gap count as infinitely
        // far in the comparison below.
        double u = u0, v = v0, d = std::numeric_limits<double>::max();
        double dC = c;
        int iRc = uvCnvtUV2(iHint, pzP->xyz, pzSurface, &u, &v, &d);
        // A failed continued search is repeated from the same start with hint 0. If that works,
        // the entries of the failed attempt are cleared and the earlier points are projected again
        // backwards from the new result. Setting iHint to 0 also keeps this point out of the seam
        // check.
        if (iRc > 0 && iHint == 1) {
            const double dFailed = d;
            iHint = 0;
            u = u0;
            v = v0;
            iRc = uvCnvtUV2(0, pzP->xyz, pzSurface, &u, &v, &d);
            if (iRc <= 0) {
                erClearTo(nKeep);
                if (i > 0 && d < dFailed) {
                    double dGap = 0.0;
                    // This walk is only an attempt to improve earlier points, so its failure does
                    // not end the mapping.
                    if (ap_RecoverResults(pzT, i - 1, u, v, 0, 0, 0.0, 0.0, 0, &dGap, nullptr) != 0) {
                        erClearTo(nKeep);
                    } else {
                        *pdMaxGap = dGap;
                        if (dC > zTol.fittol && dGap < dC)
                            dC = dGap;
                    }
                }
            }
        }
        if (iRc > 0)
            return Fail(NAME, 13, "err in uv_cnvtuv().");
        if (d > dC && iHint == 1 && LastOrigin() == 0) {
            if (const int iSeam = SeamCheck(pzT, i, n, next, dC, &u, &v, &d, pdMaxGap))
                return iSeam;
        }
        if (ap_ValidateFirstPointOfLoop(next, i, pzSurface, pzP->xyz, &u, &v, &d) != 0)
            erClearTo(nKeep);
        ap_StorePassUV(pzT, i, u, v, d);
        *pdMaxGap = std::max(*pdMaxGap, d);
        c = std::max(dC, d);
        dRunU = u;
        dRunV = v;
        // Stored after each point, so the block holds the last mapped (u, v) even when a later
        // point fails.
        uvSetLastPassUV(u, v);
    }
    *ppzTable = zTable.p;
    // The table now belongs to the caller; without this the holder would free it on return.
    zTable.p = nullptr;
    return 0;
}
