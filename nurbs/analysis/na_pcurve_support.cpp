/*
 * Gathers figures for handling curves that lie on a surface. One function counts interior knots of
 * a certain multiplicity, one bounds a number of divisions from the orders, the spans crossed and
 * the poles met, and one gives every point of a pass table a parameter s spread by chord length.
 * They share no state of their own but read the thread's tolerances, which therefore have to be
 * set beforehand.
 */
#include "nurbs/analysis/na_pcurve_support.h"

#include "nurbs/analysis/na_work_surface.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Ceiling for the division count; Capped applies it after each product, which keeps the next
// 64-bit product small.
const int32_t kMaxDiv = 10000;

int64_t Capped(int64_t n)
{
    return std::min<int64_t>(n, kMaxDiv);
}

} // namespace

extern "C" {

int ap_CountKnotWithMultiplicityOfCurveDegree(const NW_CURVE* pzCrv, int32_t* pnCount)
{
    static const char* const kName = "ap_CountKnotWithMultiplicityOfCurveDegree";
    if (pzCrv == nullptr || pnCount == nullptr || pzCrv->knot == nullptr)
        return zb::Fail(kName, 1, "NULL input");
    *pnCount = 0;
    const double e = zbGetUflTol();
    const double* K = pzCrv->knot;
    const int32_t ord = pzCrv->mord, last = pzCrv->ncpnt;
    // Runs of equal knots from index order - 1 to ncpnt; the range ends are
    // runs as well (a clamped end has multiplicity order, so never counts).
    for (int32_t i = ord - 1; i <= last;) {
        int32_t j = i + 1;
        while (j < ord + pzCrv->ncpnt && std::fabs(K[j] - K[i]) <= e)
            ++j;
        // The run is also followed backwards, since one at the range start begins before index
        // order - 1. With order 4 and knots 0,0,0,0,.5,.5,.5,1,1,1,1 the runs measure 4, 3 and 4,
        // so the count is 1.
        int32_t k = i;
        while (k > 0 && std::fabs(K[k - 1] - K[i]) <= e)
            --k;
        if (j - k == ord - 1)
            ++*pnCount;
        i = j;
    }
    return 0;
}

int ap_GetMaxDiv(const NW_CURVE* pzCrv, NF_SURFACE* pzSrf, const UV_PASS_TABLE* pzTable, int iPerPoint,
                 int32_t* pnDiv)
{
    static const char* const kName = "ap_GetMaxDiv";
    if (pzCrv == nullptr || pzSrf == nullptr || pzTable == nullptr || pnDiv == nullptr || pzTable->npnt < 1)
        return zb::Fail(kName, 1, "NULL input");
    *pnDiv = 0;
    // Pole flags computed aside: the surface may be shared, so it is not
    // written even temporarily.
    int32_t iUPole = pzSrf->upolflg, iVPole = pzSrf->vpolflg;
    if (iUPole == -1 || iVPole == -1) {
        NF_WORK_SURF zWork = {pzSrf, -1, -1, {}};
        const ZB_TOL zPole = {zbGetFitTol(), zbGetPrmTol(), 0.0};
        const int32_t nMark = zb::ErrorMark();
        if (nfwStPolF(&zPole, &zWork) == 0) {
            iUPole = iUPole == -1 ? zWork.upolflg : iUPole;
            iVPole = iVPole == -1 ? zWork.vpolflg : iVPole;
        } else {
            // A failed pole search is not an error here: the flags stay -1, which PoleSpan matches
            // to no span.
            zb::DropErrorsTo(nMark);
        }
    }
    const int32_t uFirst = pzSrf->uord - 1, uLast = pzSrf->ucpnt - 1;
    const int32_t vFirst = pzSrf->vord - 1, vLast = pzSrf->vcpnt - 1;
    auto PoleSpan = [](int32_t iFlag, int32_t s, int32_t first, int32_t last) {
        return ((iFlag == 1 || iFlag == 3) && s == first) || ((iFlag == 2 || iFlag == 3) && s == last);
    };
    const ZB_TOL zTol = {zbGetPntTol(), zbGetPrmTol(), 0.0};
    int32_t su0 = 0, sv0 = 0;
    const UV_PASS_POINT* p0 = uvPassPoint(pzTable, 0);
    if (nfGetIs(&zTol, 0, p0->u, p0->v, &su0, &sv0, pzSrf) != 0)
        return zb::Fail(kName, 2, "err in nfGetIs()");
    // Starting at 1 keeps the estimate above zero when all points share one span. Both hold the
    // largest distance from the first point's span, not the number of spans visited.
    int32_t ju = 1, jv = 1, nPoleU = 0, nPoleV = 0;
    for (int32_t k = 0; k < pzTable->npnt; ++k) {
        const UV_PASS_POINT* p = uvPassPoint(pzTable, k);
        int32_t su = su0, sv = sv0;
        if (k > 0 && nfGetIs(&zTol, 0, p->u, p->v, &su, &sv, pzSrf) != 0)
            return zb::Fail(kName, 3, "err in nfGetIs()");
        ju = std::max(ju, std::abs(su - su0));
        jv = std::max(jv, std::abs(sv - sv0));
        nPoleU += PoleSpan(iUPole, su, uFirst, uLast) ? 1 : 0;
        nPoleV += PoleSpan(iVPole, sv, vFirst, vLast) ? 1 : 0;
    }
    const int64_t nOrd = pzCrv->ratflg > 0 ? 4 * static_cast<int64_t>(pzCrv->mord) : pzCrv->mord;
    // Takes the smaller of all control points and the spans reached. For a non-rational curve of
    // order 4 on a 10 by 10 surface of orders 4 and 4, with ju 1 and jv 2, that is min(20, 12) =
    // 12, so n is 48.
    int64_t n = nOrd * std::min<int64_t>(static_cast<int64_t>(pzSrf->ucpnt) + pzSrf->vcpnt,
                                         static_cast<int64_t>(pzSrf->uord) * ju + static_cast<int64_t>(pzSrf->vord) * jv);
    n = Capped(n);
    // A plane code without its form record counts as general.
    const bool bPlane = pzSrf->type == NF_TYPE_PLANE && pzSrf->sfgeom != nullptr;
    if (pzSrf->uord == 2 && pzSrf->vord == 2 && !bPlane)
        n = Capped(n * 8 * (static_cast<int64_t>(ju) + jv));
    if (iPerPoint == 0)
        n = Capped(n * pzCrv->ncpnt);
    if (nPoleU + nPoleV > 0)
        n = Capped(n * 4);
    *pnDiv = static_cast<int32_t>(n);
    return 0;
}

// Measures steps on the surface in mode 1 and in the uv plane otherwise, then scales the sums to
// the t range of the table.
int ap_SetCodeLength(UV_PASS_TABLE* pzTable, int iMode)
{
    static const char* const kName = "ap_SetCodeLength";
    if (pzTable == nullptr)
        return zb::Fail(kName, 1, "NULL input ( pass0 ) ");
    const int32_t n = pzTable->npnt;
    if (n < 1)
        return 0;
    if (iMode == 1 && pzTable->srfp == nullptr)
        return zb::Fail(kName, 1, "NULL input ( pass0 ) ");
    const double e = zbGetUflTol(), p = zbGetPrmTol();
    auto P = [&](int32_t k) { return uvPassPoint(pzTable, k); };
    std::vector<double> s;
    if (!zb::Resize(s, static_cast<size_t>(n)))
        return zb::Fail(kName, 2, "calloc");
    double prev[3] = {0, 0, 0};
    if (iMode == 1 && nfSfVect(pzTable->srfp, P(0)->u, P(0)->v, 0, prev, nullptr, nullptr) != 0)
        return zb::Fail(kName, 11, "Error in nfSfVect()");
    for (int32_t k = 1; k < n; ++k) {
        double d = 0.0;
        if (iMode == 1) {
            double cur[3];
            if (nfSfVect(pzTable->srfp, P(k)->u, P(k)->v, 0, cur, nullptr, nullptr) != 0)
                return zb::Fail(kName, 12, "Error in nfSfVect()");
            d = std::sqrt((cur[0] - prev[0]) * (cur[0] - prev[0]) + (cur[1] - prev[1]) * (cur[1] - prev[1]) +
                          (cur[2] - prev[2]) * (cur[2] - prev[2]));
            std::copy(cur, cur + 3, prev);
        } else {
            d = std::hypot(P(k)->u - P(k - 1)->u, P(k)->v - P(k - 1)->v);
        }
        // The floor of twice the underflow tolerance lets s advance even between coincident
        // points.
        s[k] = s[k - 1] + std::max(d, 2.0 * e);
    }
    const double L = s[n - 1], t0 = P(0)->t, t1 = P(n - 1)->t;
    // Chord spacing needs a measurable length and a t range with room for n - 1 steps of the
    // parameter tolerance; otherwise the even spacing below is used.
    bool bChord = n > 1 && L >= p && t1 - t0 >= (n - 1) * p;
    if (bChord) {
        for (int32_t k = 1; k + 1 < n; ++k)
            s[k] = t0 + (t1 - t0) * s[k] / L;
        s[0] = t0;
        s[n - 1] = t1;
        // The forward pass pushes crowded points up, possibly past t1, and the backward pass pulls
        // them down again from the fixed end. The factor 1.01 leaves a margin for rounding in the
        // check that follows.
        for (int32_t k = 1; k + 1 < n; ++k)
            s[k] = std::max(s[k], s[k - 1] + 1.01 * p);
        for (int32_t k = n - 2; k >= 1; --k)
            s[k] = std::min(s[k], s[k + 1] - 1.01 * p);
        // A tight range can still fail: three points over 2.005 p put the middle one at 0.995 p
        // from the start, so even spacing takes over.
        for (int32_t k = 1; k < n && bChord; ++k)
            bChord = s[k] - s[k - 1] >= p;
    }
    if (!bChord)
        for (int32_t k = 0; k < n; ++k)
            s[k] = k == n - 1 ? t1 : (n > 1 ? t0 + (t1 - t0) * k / (n - 1) : t0);
    // The table is written only here, so an error return above leaves its s values as they were.
    for (int32_t k = 0; k < n; ++k)
        P(k)->s = s[k];
    return 0;
}

} // extern "C"
