/*
 * Extracts the curve a surface traces when u or v is held fixed, by blending homogeneous control
 * points across the fixed direction and copying the knots of the other. There are two routes.
 * st_nfNbsUvv tolerates small errors in the fixed value, takes basis functions from a de Boor work
 * area and derives the rational flag from the blended weights; its two public callers differ in
 * where that area lives. IsoCurve needs an exact value, runs the de Boor recurrence itself and
 * carries closed flag and type over from the surface.
 */
#include "nurbs/nf/nf_iso.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_memory.h"

#include <cmath>
#include <cstring>

namespace {

using zb::Fail;

// Common body of nfNbsUvv and nfcNbsUvv; logs as nfNbsUvv.
int st_nfNbsUvv(const ZB_TOL* pzTol, int dirflg, double u, double v, const NF_SURFACE* pzSrf, NW_CURVE** ppzCrv,
                NF_DEBOOR* pzArea)
{
    static const char* const kName = "nfNbsUvv";
    // Cleared before any check, so each failure below leaves the caller with null.
    if (ppzCrv != nullptr)
        *ppzCrv = nullptr;
    if (pzSrf == nullptr || ppzCrv == nullptr)
        return Fail(kName, 1, "illegal inputs ( srfp == NULL )");
    if (dirflg != 1 && dirflg != 2)
        return Fail(kName, 2, "direction flag (should be 1 or 2)");
    const double e = pzTol->undflw;
    const bool bUFixed = dirflg == 1;
    // Fixed direction: order, count, knots; free direction likewise.
    const int32_t mf = bUFixed ? pzSrf->uord : pzSrf->vord;
    const int32_t nf = bUFixed ? pzSrf->ucpnt : pzSrf->vcpnt;
    const double* kf = bUFixed ? pzSrf->uknot : pzSrf->vknot;
    const int32_t mc = bUFixed ? pzSrf->vord : pzSrf->uord;
    const int32_t nc = bUFixed ? pzSrf->vcpnt : pzSrf->ucpnt;
    const double* kc = bUFixed ? pzSrf->vknot : pzSrf->uknot;
    const double x = bUFixed ? u : v;
    // The valid range runs from kf[mf - 1] to kf[nf]: for order 3, four points and knots {0, 0, 0,
    // 0.4, 1, 1, 1} that is kf[2] = 0 to kf[4] = 1. Values up to e outside pass and are clamped
    // below.
    if (x < kf[mf - 1] - e)
        return bUFixed ? Fail(kName, 11, "u parameter out of range (<u0)") : Fail(kName, 13, "v parameter out of range (<v0)");
    if (x > kf[nf] + e)
        return bUFixed ? Fail(kName, 12, "u parameter out of range (>u1)") : Fail(kName, 14, "v parameter out of range (>v1)");
    double xs = x < kf[mf - 1] ? kf[mf - 1] : (x > kf[nf] ? kf[nf] : x);
    int32_t s = 0;
    int32_t iOther = 0;
    const int iGet = bUFixed ? nfGetIs(pzTol, 1, xs, 0.0, &s, &iOther, pzSrf) : nfGetIs(pzTol, 2, 0.0, xs, &iOther, &s, pzSrf);
    if (iGet != 0)
        return Fail(kName, 3, "err in nfGetIs()");
    // Moves to the next span when its start is less than e above x, and takes that knot as the
    // value. With the knots above and x = 0.4 - 5e-13, a span of 2 becomes 3 and xs becomes 0.4.
    // The bound nf - 1 keeps the window of control points inside the net.
    while (s < nf - 1 && kf[s + 1] - x < e) {
        ++s;
        xs = kf[s];
    }
    // The last span can have no length when an inner knot coincides with the end. For order 3 and
    // knots {0, 0, 0, 0.4, 1, 1, 1, 1}, s = 4 steps back to 3 and xs is kf[4] = 1, the right end
    // of a real span. Stopping at mf - 1 keeps s - mf + 1 from going negative.
    if (s == nf - 1) {
        while (kf[nf] - kf[s] < e && s > mf - 1) {
            --s;
            xs = kf[s + 1];
        }
    }
    // Fills the basis functions for span s at xs; the loop below must use the same s. The unused
    // direction gets zeros.
    const int iBf = bUFixed ? nfSetBf2(pzTol, 1, xs, 0.0, s, 0, pzSrf, pzArea) : nfSetBf2(pzTol, 2, 0.0, xs, 0, s, pzSrf, pzArea);
    if (iBf != 0)
        return Fail(kName, 4, "err in nfSetBf()");
    // The curve starts from the rational flag of its own direction, the one that stays free.
    const int32_t iRat = bUFixed ? pzSrf->vratflg : pzSrf->uratflg;
    NW_CURVE* pzCrv = nullptr;
    if (nwAlcNbs2(mc, nc, -1, iRat, &pzCrv) != 0)
        return bUFixed ? Fail(kName, 5, "err in nwAlcNbs2()") : Fail(kName, 6, "err in nwAlcNbs2()");
    const double* N = bUFixed ? pzArea->ubxfunc : pzArea->vbxfunc;
    const double* P = pzSrf->cpnt;
    const int32_t nu = pzSrf->ucpnt;
    for (int32_t k = 0; k < nc; ++k) {
        double q[4] = {0.0, 0.0, 0.0, 0.0};
        // Only the mf control points s - mf + 1 to s have a non-zero basis function on span s.
        for (int32_t m = s - mf + 1; m <= s; ++m) {
            // The table has mf entries per control point m, and the last one is the value at full
            // degree.
            const double f = N[(mf - 1) + m * mf];
            // Control points are stored with the u index running fastest, four doubles each.
            const double* pc = bUFixed ? P + (m + static_cast<size_t>(k) * nu) * 4 : P + (k + static_cast<size_t>(m) * nu) * 4;
            for (int c = 0; c < 4; ++c)
                q[c] += f * pc[c];
        }
        std::memcpy(pzCrv->cpnt + 4 * static_cast<size_t>(k), q, sizeof(q));
    }
    int32_t r = iRat;
    const double w0 = pzCrv->cpnt[3];
    // A flag of 0 is raised to 1 when the weights differ. With weights 1, 2, 1 along u and three
    // points per direction, fixing v keeps 1, 2, 1 and sets the flag, while fixing u = 0.5 blends
    // to 0.25 + 1 + 0.25 = 1.5 at each point and leaves it 0. A flag that starts at 1 is never
    // lowered.
    for (int32_t k = 0; k < nc; ++k) {
        const double w = pzCrv->cpnt[4 * k + 3];
        if (std::fabs(w) < e) {
            // The curve has not been handed over yet, so it must be released here.
            nwFreNbs(&pzCrv);
            return bUFixed ? Fail(kName, 15, "zero weight") : Fail(kName, 16, "zero weight");
        }
        if (r == 0 && std::fabs(w - w0) > e)
            r = 1;
    }
    // All weights agree within e, so dividing by the first one turns homogeneous points into plain
    // ones with weight 1.
    if (r == 0) {
        for (int32_t k = 0; k < nc; ++k) {
            double* pc = pzCrv->cpnt + 4 * static_cast<size_t>(k);
            pc[0] /= w0;
            pc[1] /= w0;
            pc[2] /= w0;
            pc[3] = 1.0;
        }
    }
    pzCrv->ratflg = r;
    std::memcpy(pzCrv->knot, kc, sizeof(double) * (mc + nc));
    *ppzCrv = pzCrv;
    return 0;
}

// nfUisoCv (bAlongU) and nfVisoCv: de Boor on each control column of the
// fixed direction.
int IsoCurve(const char* acName, bool bAlongU, const NF_SURFACE* pzSrf, double x, NW_CURVE** ppzCrv)
{
    if (ppzCrv != nullptr)
        *ppzCrv = nullptr;
    if (pzSrf == nullptr || ppzCrv == nullptr)
        return Fail(acName, 1, "illegal inputs ( srfp == NULL )");
    // Fixed direction f (the one x belongs to), curve direction c.
    const int32_t mf = bAlongU ? pzSrf->vord : pzSrf->uord;
    const int32_t nf = bAlongU ? pzSrf->vcpnt : pzSrf->ucpnt;
    const double* kf = bAlongU ? pzSrf->vknot : pzSrf->uknot;
    const int32_t mc = bAlongU ? pzSrf->uord : pzSrf->vord;
    const int32_t nc = bAlongU ? pzSrf->ucpnt : pzSrf->vcpnt;
    const double* kc = bAlongU ? pzSrf->uknot : pzSrf->vknot;
    // Written as a negated test so that NaN fails as well. There is no tolerance and no clamping.
    if (!(x >= kf[mf - 1] && x <= kf[nf]))
        return Fail(acName, 2, bAlongU ? "v parameter out of range" : "=u parameter out of range");
    // An order above the limit is reported with the same code as a failed allocation.
    if (mf > ZB_MAXORD)
        return Fail(acName, 3, "memory allocation error");
    void* pBlock = nullptr;
    void* pWork = nullptr;
    // The first block holds nc result points followed by the fixed direction's knots; the second
    // holds two rows of mf points for the recurrence.
    if (hxMemAlc(static_cast<size_t>(nc) * 4 + nf + mf, sizeof(double), &pBlock) != 0 || pBlock == nullptr ||
        hxMemAlc(static_cast<size_t>(mf) * 8, sizeof(double), &pWork) != 0 || pWork == nullptr) {
        hxMemFre(&pBlock);
        hxMemFre(&pWork);
        return Fail(acName, 3, "memory allocation error");
    }
    double* adPnt = static_cast<double*>(pBlock);
    double* adKnot = adPnt + static_cast<size_t>(nc) * 4;
    std::memcpy(adKnot, kf, sizeof(double) * (nf + mf));
    double* A = static_cast<double*>(pWork);
    double* B = A + 4 * static_cast<size_t>(mf);

    // Bisection for the span, keeping adKnot[lo] <= x. Since hi starts at nf, the range end falls
    // into the last span: for {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, order 4 and x = 1, lo goes from 3 to
    // 4.
    int32_t lo = mf - 1;
    int32_t hi = nf;
    while (hi - lo > 1) {
        const int32_t mid = (lo + hi) / 2;
        if (adKnot[mid] <= x)
            lo = mid;
        else
            hi = mid;
    }
    const int32_t h = lo;
    const int32_t nu = pzSrf->ucpnt;
    const double* P = pzSrf->cpnt;
    // Each curve point j comes from its own run of mf surface points, copied out because the
    // recurrence overwrites its rows.
    for (int32_t j = 0; j < nc; ++j) {
        for (int32_t l = 0; l < mf; ++l) {
            const int32_t m = h - mf + 1 + l;
            const double* pc = bAlongU ? P + (j + static_cast<size_t>(m) * nu) * 4 : P + (m + static_cast<size_t>(j) * nu) * 4;
            std::memcpy(A + 4 * l, pc, 4 * sizeof(double));
        }
        double* pFrom = A;
        double* pTo = B;
        // Each level blends neighbours and shortens the row by one. For order 3, knots {0, 0, 0,
        // 0.4, 1, 1, 1}, x = 0.3 and h = 2, level 1 uses a = 0.3 / 0.4 = 0.75 and 0.3 / 1 = 0.3,
        // and level 2 uses 0.75 again.
        for (int32_t r = 1; r <= mf - 1; ++r) {
            for (int32_t l = r; l < mf; ++l) {
                const int32_t i = h - mf + 1 + l;
                const double a = (x - adKnot[i]) / (adKnot[i + mf - r] - adKnot[i]);
                for (int c = 0; c < 4; ++c)
                    pTo[4 * l + c] = (1.0 - a) * pFrom[4 * (l - 1) + c] + a * pFrom[4 * l + c];
            }
            // Entries below r are stale after the swap, but the next level reads from r upwards
            // only.
            double* pSwap = pFrom;
            pFrom = pTo;
            pTo = pSwap;
        }
        // After the last swap pFrom holds the finished point in its last slot; at order 1 that is
        // the copied control point itself.
        std::memcpy(adPnt + 4 * static_cast<size_t>(j), pFrom + 4 * (mf - 1), 4 * sizeof(double));
    }
    NW_CURVE* pzCrv = nullptr;
    int iRet = 0;
    if (nwAlcNbs2(mc, nc, -1, -1, &pzCrv) != 0) {
        iRet = Fail(acName, 7, "err in nwAlcNbs2()");
    } else {
        std::memcpy(pzCrv->knot, kc, sizeof(double) * (mc + nc));
        std::memcpy(pzCrv->cpnt, adPnt, sizeof(double) * 4 * nc);
        const int32_t iOtherRat = bAlongU ? pzSrf->vratflg : pzSrf->uratflg;
        const int32_t iOwnRat = bAlongU ? pzSrf->uratflg : pzSrf->vratflg;
        // The public functions take no tolerance, so a fixed one is used.
        const ZB_TOL zTol = {1e-4, 1e-14, 1e-4};
        // Only when the fixed direction is non-rational is the curve given its own direction's
        // flag; otherwise this step is skipped.
        if (iOtherRat == 0 && nwMdDmRtCp(&zTol, pzCrv->dim, iOwnRat, pzCrv) != 0) {
            nwFreNbs(&pzCrv);
            iRet = Fail(acName, 8, "err in nwMdDmRtCp()");
        } else {
            const int32_t iCls = bAlongU ? pzSrf->uclsflg : pzSrf->vclsflg;
            // Other values leave the flag as the allocation set it.
            if (iCls == 1 || iCls == 2)
                pzCrv->clsflg = iCls;
            const int32_t t = pzSrf->type;
            const int32_t ordOther = bAlongU ? pzSrf->vord : pzSrf->uord;
            const int32_t cntOther = bAlongU ? pzSrf->vcpnt : pzSrf->ucpnt;
            // The order of the tests matters: a straight ruling of a cylinder has order 2 and two
            // points and is caught here first. The circle rule for cylinders and cones then needs
            // order 3 or more along the curve and a linear single-span other direction.
            if (mc == 2 && nc == 2)
                pzCrv->type = NW_TYPE_LINE;
            else if (t == NF_TYPE_SPHERE || t == NF_TYPE_TORUS)
                pzCrv->type = NW_TYPE_CIRCLE;
            else if ((t == NF_TYPE_CYLINDER || t == NF_TYPE_CONE) && mc >= 3 && ordOther == 2 && cntOther == 2)
                pzCrv->type = NW_TYPE_CIRCLE;
            *ppzCrv = pzCrv;
        }
    }
    hxMemFre(&pBlock);
    hxMemFre(&pWork);
    return iRet;
}

} // namespace

extern "C" int nfNbsUvv(const ZB_TOL* pzTol, int dirflg, double u, double v, NF_SURFACE* pzSrf, NW_CURVE** ppzCrv)
{
    if (ppzCrv != nullptr)
        *ppzCrv = nullptr;
    int iFlag = 0;
    // Must come first, since the call below works in the area attached to the surface.
    if (nfAtcDBR(pzSrf, &iFlag) != 0)
        return Fail("nfNbsUvv", 2, "nfAtcDBR");
    // The caller sees 2 for each failure of the body; the detailed code is the entry pushed before
    // this one.
    if (st_nfNbsUvv(pzTol, dirflg, u, v, pzSrf, ppzCrv, pzSrf->deBoorCox) != 0)
        return Fail("nfNbsUvv", 2, "st_nfNbsUvv");
    return 0;
}

extern "C" int nfcNbsUvv(const ZB_TOL* pzTol, int dirflg, double u, double v, const NF_SURFACE* pzSrf,
                         NW_CURVE** ppzCrv)
{
    if (ppzCrv != nullptr)
        *ppzCrv = nullptr;
    // The orders and counts are read from the surface to size the area, so null has to be refused
    // first.
    if (pzSrf == nullptr)
        return Fail("nfcNbsUvv", 1, "nfAlcDBRByThreadLocalBuffer");
    ZB_THREAD_LOCAL_BUFFER* pzBuffer = zbGetNfThreadLocalBuffer();
    NF_DEBOOR* pzArea = nullptr;
    if (nfAlcDBRByThreadLocalBuffer(pzBuffer, pzSrf->uord, pzSrf->vord, pzSrf->ucpnt, pzSrf->vcpnt, &pzArea) != 0)
        return Fail("nfcNbsUvv", 1, "nfAlcDBRByThreadLocalBuffer");
    const int iRet = st_nfNbsUvv(pzTol, dirflg, u, v, pzSrf, ppzCrv, pzArea);
    // The area goes back to the thread buffer before the result is looked at, so a failure
    // releases it too.
    nfFreDBRByThreadLocalBuffer(pzBuffer, &pzArea);
    if (iRet != 0)
        return Fail("nfcNbsUvv", 2, "st_nfNbsUvv");
    return 0;
}

extern "C" int nfUisoCv(const NF_SURFACE* pzSrf, double v, NW_CURVE** ppzCrv)
{
    return IsoCurve("nfUisoCv", true, pzSrf, v, ppzCrv);
}

extern "C" int nfVisoCv(const NF_SURFACE* pzSrf, double u, NW_CURVE** ppzCrv)
{
    return IsoCurve("nfVisoCv", false, pzSrf, u, ppzCrv);
}
