/*
 * Measures arc length along curves and surface iso-parameter lines, finds the feet of
 * perpendiculars from a point to a curve, and derives parameter steps from the point tolerance.
 * Length is summed span by span with Simpson's rule on the speed, and a span with a sharp speed
 * change falls back to a polyline. Projection first tries the knots, then cuts the domain into
 * intervals that each lie in one span and bisects each on the sign of the cosine between tangent
 * and connecting vector. That cosine is computed in the curve's own de Boor work area, so the
 * projection calls modify the curve they are given. Positive codes are logged failures, while -1
 * is an unlogged outcome whose meaning depends on the function.
 */
#include "nurbs/nw/nw_length.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using zb::Fail;
using hx::Dist;
using hx::Len;

// Speed |C'(t)|; false when the evaluation fails.
bool Speed(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCrv, double* pdSpeed)
{
    double p[3], d[3];
    if (nwGtPtVc(pzTol, 1, t, pzCrv, p, d, nullptr) != 0)
        return false;
    *pdSpeed = Len(d);
    return true;
}

// Simpson sum over n panels of width w from a, the last ending at d. -1 when
// the speed ratio across a panel exceeds 1e4 (a cusp: Simpson would be
// poor); positive codes are evaluation failures, logged as nwLenSeg.
int st_LenSegGeneral(const ZB_TOL* pzTol, int32_t /*iseg*/, double a, double d, const NW_CURVE* pzCrv, int32_t n,
                     double w, double* pdLen)
{
    // The speed at the end of one panel is reused as the start of the next, so n panels take 2n +
    // 1 evaluations.
    double x = a;
    double g = 0.0;
    if (!Speed(pzTol, x, pzCrv, &g))
        return Fail("nwLenSeg", 1, "err in nwGtPtVc()");
    for (int32_t k = 0; k < n; ++k) {
        // The last panel ends at d itself, because a + n * w may round to a value past it and into
        // the next span.
        const double xe = k == n - 1 ? d : a + (k + 1) * w;
        const double hw = (xe - x) / 2.0;
        double m = 0.0;
        double h = 0.0;
        if (!Speed(pzTol, xe, pzCrv, &h))
            return Fail("nwLenSeg", 5, "err in nwGtPtVc()");
        const double dMax = std::max(g, h);
        // The floor keeps a zero speed from dividing by zero. Two ends that are both slower than
        // pnttol give a ratio below 1 and are integrated normally.
        const double dMin = std::max(std::min(g, h), pzTol->pnttol);
        // The panels summed so far stay in *pdLen, so the caller has to clear it before measuring
        // another way.
        if (dMax / dMin > 1e4)
            return -1;
        // Simpson on one panel: speeds 1, 2, 3 over a width of 1 give (1 + 8 + 3) * 0.5 / 3 = 2.
        if (!Speed(pzTol, x + hw, pzCrv, &m))
            return Fail("nwLenSeg", 3, "err in nwGtPtVc()");
        *pdLen += (g + 4.0 * m + h) * hw / 3.0;
        x = xe;
        g = h;
    }
    return 0;
}

// Polyline estimate along a curve or along an iso-parameter line of a
// surface (exactly one of the two is given).
int st_GetCurveLength(const ZB_TOL* pzTol, double a, double b, const NW_CURVE* pzCrv, int dir, double dFixed,
                      const NF_SURFACE* pzSrf, double* pdLen)
{
    static const char* const kName = "st_GetCurveLength";
    if (pdLen == nullptr)
        return Fail(kName, 1, "NULL pointer");
    *pdLen = 0.0;
    const double e = pzTol->undflw;
    // A reversed interval also ends here, with length 0 and success.
    if (b - a < e)
        return 0;
    int32_t p = 0, m = 0, sa = 0, sb = 0;
    const double* knot = nullptr;
    int r = 0;
    if (pzCrv != nullptr) {
        if ((r = nwGetInt(pzCrv, &p, &m, nullptr)) != 0)
            return Fail(kName, r, "nwGetInt");
        if ((r = nwGetIs(pzTol, a, &sa, pzCrv)) != 0 || (r = nwGetIs(pzTol, b, &sb, pzCrv)) != 0)
            return Fail(kName, r, "nwGetIs");
        knot = pzCrv->knot;
    } else {
        int32_t uo = 0, vo = 0, un = 0, vn = 0;
        if ((r = nfGetInt(pzSrf, &uo, &vo, &un, &vn, nullptr, nullptr)) != 0)
            return Fail(kName, r, "nfGetInt");
        int32_t iDummy = 0;
        // Direction 1 runs along v with u held at dFixed; other values run along u with v held.
        // The span lookups request only the running direction, so the 0.0 passed for the other one
        // is not checked.
        if (dir == 1) {
            p = vo;
            m = vn;
            knot = pzSrf->vknot;
            if ((r = nfGetIs(pzTol, 2, 0.0, a, &iDummy, &sa, pzSrf)) != 0 ||
                (r = nfGetIs(pzTol, 2, 0.0, b, &iDummy, &sb, pzSrf)) != 0)
                return Fail(kName, r, "nfGetIs");
        } else {
            p = uo;
            m = un;
            knot = pzSrf->uknot;
            if ((r = nfGetIs(pzTol, 1, a, 0.0, &sa, &iDummy, pzSrf)) != 0 ||
                (r = nfGetIs(pzTol, 1, b, 0.0, &sb, &iDummy, pzSrf)) != 0)
                return Fail(kName, r, "nfGetIs");
        }
    }
    // Hides the choice between curve and surface, so that the walk below sees only a running
    // parameter. A failure is already logged when its code is returned.
    auto Point = [&](double t, double* adOut) -> int {
        if (pzCrv != nullptr) {
            const int i = nwGtPtVc(pzTol, 0, t, pzCrv, adOut, nullptr, nullptr);
            return i != 0 ? Fail(kName, i, "nwGtPtVc") : 0;
        }
        const int i = dir == 1 ? nfGtPtVc(pzTol, 0, dFixed, t, pzSrf, adOut, nullptr, nullptr)
                               : nfGtPtVc(pzTol, 0, t, dFixed, pzSrf, adOut, nullptr, nullptr);
        return i != 0 ? Fail(kName, i, "nfGtPtVc") : 0;
    };
    // Pieces per non-empty knot interval. A range covering few spans is refined, a longer one gets
    // one chord per interval: with order 4, spans 3 to 4 are cut into 3 pieces each, while spans 3
    // to 6 use one chord each.
    const int32_t k = sb - sa < p - 1 ? p - 1 : 1;
    double prev[3];
    if ((r = Point(a, prev)) != 0)
        return r;
    double x0 = a;
    // The walk goes up to knot[m], the end of the domain. The first knot is at or before a, so it
    // is skipped, as are repeated knots. With k = 1, a = 0.25, b = 1.5 and knots 0, 1, 2 the
    // points are 0.25, 1 and 1.5.
    for (int32_t i = sa; i <= m; ++i) {
        const double o = knot[i];
        if (o - x0 < e)
            continue;
        for (int32_t j = 1; j <= k; ++j) {
            // The last piece takes the knot itself, so rounding does not build up from interval to
            // interval.
            double x = j == k ? o : x0 + (o - x0) * j / k;
            // The range usually ends inside an interval, so the step that reaches b is cut back to
            // b and finishes the sum.
            const bool bLast = x >= b;
            if (bLast)
                x = b;
            double cur[3];
            if ((r = Point(x, cur)) != 0)
                return r;
            *pdLen += Dist(prev, cur);
            if (bLast)
                return 0;
            std::copy(cur, cur + 3, prev);
        }
        x0 = o;
    }
    // Reached when b lies beyond the last knot by less than undflw, which the span lookup accepts.
    // The remainder is dropped.
    return 0;
}

} // namespace

extern "C" int nwLenSeg(const ZB_TOL* pzTol, int32_t iseg, double a, double b, const NW_CURVE* pzCrv, double* pdLen)
{
    double dDummy = 0.0;
    if (pdLen == nullptr)
        pdLen = &dDummy;
    *pdLen = 0.0;
    // The range check keeps u[iseg] and u[iseg + 1] inside the valid domain, and it has to come
    // before the knots are read.
    if (pzCrv == nullptr || iseg < pzCrv->mord - 1 || iseg > pzCrv->ncpnt - 1)
        return Fail("nwLenSeg", 4, "illegal inputs ( crvp or iseg )");
    const double e = pzTol->undflw;
    const double* u = pzCrv->knot;
    // An end on the upper knot would be evaluated in the following span, where the derivative can
    // differ. Moving it back by undflw keeps each speed sample on this span's side.
    const double d = std::fabs(b - u[iseg + 1]) < e ? u[iseg + 1] - e : b;
    if (std::fabs(d - a) < e)
        return 0;
    // One span of order 2 is a straight piece, so the distance between its ends is its length.
    if (pzCrv->mord == 2) {
        double p[3], q[3];
        if (nwGtPtVc(pzTol, 0, a, pzCrv, p, nullptr, nullptr) != 0 || nwGtPtVc(pzTol, 0, d, pzCrv, q, nullptr, nullptr) != 0)
            return Fail("nwLenSeg", 1, "err in nwGtPtVc()");
        *pdLen = Dist(p, q);
        return 0;
    }
    int32_t n = 1;
    // Normally 4 panels per order, halved until a panel is at least undflw wide. With order 4 and
    // a width of 12 undflw, 16 panels would be 0.75 undflw each, so 8 are used.
    if (std::fabs(d - a) >= 10.0 * e) {
        n = 4 * pzCrv->mord;
        while (n > 1 && (d - a) / n < e)
            n /= 2;
    }
    const int r = st_LenSegGeneral(pzTol, iseg, a, d, pzCrv, n, (d - a) / n, pdLen);
    if (r > 0)
        return Fail("nwLenSeg", 2, "err in st_LenSegGeneral()");
    // The partial Simpson sum is discarded and the range is measured again with chords. Chords
    // need only positions, so the original b is passed instead of the shortened d.
    if (r < 0) {
        *pdLen = 0.0;
        if (nwLenNbs2(pzTol, a, b, pzCrv, pdLen) != 0)
            return Fail("nwLenSeg", 3, "err in nwLenNbs()");
    }
    return 0;
}

extern "C" int nwLenNbs(const ZB_TOL* pzTol, double ta, double tb, const NW_CURVE* pzCrv, double* pdLen)
{
    double dDummy = 0.0;
    if (pdLen == nullptr)
        pdLen = &dDummy;
    *pdLen = 0.0;
    const double e = pzTol->undflw;
    // This comes before the curve is looked at, so equal parameters give 0 even for a null curve.
    if (std::fabs(ta - tb) < e)
        return 0;
    int32_t sa = 0, sb = 0;
    // The lookup also rejects a null curve, so it must run before the knots are read below.
    if (nwGetIs(pzTol, ta, &sa, pzCrv) != 0)
        return Fail("nwLenNbs", 1, "err in nwGetIs()");
    if (nwGetIs(pzTol, tb, &sb, pzCrv) != 0)
        return Fail("nwLenNbs", 2, "err in nwGetIs()");
    // A range running back into an earlier span counts as empty: length 0 and success.
    if (sb < sa)
        return 0;
    const double* u = pzCrv->knot;
    double dSum = 0.0;
    for (int32_t i = sa; i <= sb; ++i) {
        const double a = i == sa ? ta : u[i];
        // An inner span stops half an undflw short of its upper knot, close enough for nwLenSeg to
        // treat it as the span end. With knots 0, 0, 0, 1, 1, 2, 3, 3, 3 and the range 0.5 to 2.5,
        // the pieces are 0.5 to 1, 1 to 2 and 2 to 2.5; the empty span at 1 is skipped by the
        // width test.
        const double b = i == sb ? tb : u[i + 1] - 0.5 * e;
        if (std::fabs(b - a) < e)
            continue;
        double d = 0.0;
        // The length of the spans already measured is handed out together with the error.
        if (nwLenSeg(pzTol, i, a, b, pzCrv, &d) != 0) {
            *pdLen = dSum;
            return Fail("nwLenNbs", 3, "err in nwLenSeg()");
        }
        dSum += d;
    }
    *pdLen = dSum;
    return 0;
}

extern "C" int nwLenNbs2(const ZB_TOL* pzTol, double ta, double tb, const NW_CURVE* pzCrv, double* pdLen)
{
    return st_GetCurveLength(pzTol, ta, tb, pzCrv, 0, 0.0, nullptr, pdLen);
}

// With dir 1 the line runs in v at u = dFixed, otherwise in u at v = dFixed. If t1 is below t0 the
// length is 0.
extern "C" int nfLenIso(const ZB_TOL* pzTol, int dir, double dFixed, double t0, double t1, const NF_SURFACE* pzSrf,
                        double* pdLen)
{
    return st_GetCurveLength(pzTol, t0, t1, nullptr, dir, dFixed, pzSrf, pdLen);
}

// Cosine of the angle between the tangent at t and the vector from the curve point to adPnt. It is
// positive when the point lies ahead in the direction of growing t, and 0 at the foot of a
// perpendicular.
extern "C" int apCalCos(const ZB_TOL* pzTol, const double* adPnt, int32_t iseg, double t, NW_CURVE* pzCrv,
                        double* adCrvPnt, double* pdCos)
{
    // The basis values must be set for this t and span before nwCalVc uses them to fill the work
    // area.
    if (nwSetBf(pzTol, t, iseg, pzCrv) != 0)
        return Fail("apCalCos", 1, "err in nwSetBf()");
    if (nwCalVc(pzTol, iseg, 1, pzCrv) != 0)
        return Fail("apCalCos", 2, "err in nwCalVc()");
    if (pzCrv->deBoorCox == nullptr)
        return Fail("apCalCos", 3, "no de Boor work area");
    // Q and T point into the work area, position first and tangent after it. The next evaluation
    // overwrites them, which is why the point is copied out for the caller.
    const double* Q = pzCrv->deBoorCox->pt;
    const double* T = pzCrv->deBoorCox->pt + 3;
    if (adCrvPnt != nullptr)
        std::copy(Q, Q + 3, adCrvPnt);
    double c = 1.0;
    const double V[3] = {adPnt[0] - Q[0], adPnt[1] - Q[1], adPnt[2] - Q[2]};
    const double dv = Len(V);
    // A point on the curve has no connecting direction. Reporting 0 makes it count as a foot and
    // avoids dividing by a zero length.
    if (dv < pzTol->pnttol) {
        c = 0.0;
    } else {
        const double dt = Len(T);
        if (dt < pzTol->undflw)
            return Fail("apCalCos", 6, "tangent vector was zero vector");
        c = (T[0] * V[0] + T[1] * V[1] + T[2] * V[2]) / (dt * dv);
        // dv * |c| is the offset measured along the tangent. With pnttol 0.001, dv = 2 and c =
        // 0.0004 it is 0.0008, so the angle counts as right.
        if (std::fabs(c) < pzTol->undflw || dv * std::fabs(c) < pzTol->pnttol)
            c = 0.0;
    }
    if (pdCos != nullptr)
        *pdCos = c;
    return 0;
}

// Bisects [tmn, tmx], which must lie within span iseg, for a sign change of the cosine. Returns 0
// with the parameter of a foot, -1 when none is found, or a positive error code. At most one foot
// is reported per call, so callers split the range to find several.
extern "C" int nwNpPtSg(const ZB_TOL* pzTol, double /*dStep*/, int32_t iseg, double tmn, double tmx, const double* adPnt,
                        NW_CURVE* pzCrv, double* pdParam)
{
    static const char* const kName = "nwNpPtSg";
    double dDummy = 0.0;
    if (pdParam == nullptr)
        pdParam = &dDummy;
    if (pzCrv == nullptr || adPnt == nullptr || iseg < pzCrv->mord - 1 || iseg > pzCrv->ncpnt - 1)
        return Fail(kName, 12, "illegal inputs ( crvp, pnt or iseg )");
    const double e = pzTol->undflw;
    const double* u = pzCrv->knot;
    if (tmn > tmx)
        return Fail(kName, 1, "illegal inputs ( tmn or tmx )");
    if (tmn < u[iseg] - e)
        return Fail(kName, 2, "illegal inputs ( tmn )");
    if (tmx > u[iseg + 1] + e)
        return Fail(kName, 3, "illegal inputs ( tmx )");
    // An overshoot within tolerance is moved just inside the span, so that c remains a parameter
    // of iseg.
    if (tmx > u[iseg + 1])
        tmx = u[iseg + 1] - 0.25 * e;
    double half = (tmx - tmn) / 2.0;
    if (half <= e)
        return -1;
    double a = tmn;
    double c = tmx;
    double g = a + half;
    // Each pass samples a, the middle g and c. With cosines of +, + and - at 0, 0.5 and 1, the
    // right half is kept: a becomes 0.5 and g becomes 0.75.
    for (int iStep = 0; iStep < 10000; ++iStep) {
        double Qa[3], Qg[3], Qc[3], ca = 0.0, cg = 0.0, cc = 0.0;
        if (apCalCos(pzTol, adPnt, iseg, a, pzCrv, Qa, &ca) != 0)
            return Fail(kName, 4, "err in apCalCos()");
        if (std::fabs(ca) < e) {
            *pdParam = a;
            return 0;
        }
        if (apCalCos(pzTol, adPnt, iseg, g, pzCrv, Qg, &cg) != 0)
            return Fail(kName, 5, "err in apCalCos()");
        if (std::fabs(cg) < e) {
            *pdParam = g;
            return 0;
        }
        // A sign change in the left half is followed first, and c is not evaluated in that case.
        // Once the two curve points are within pnttol, the middle of their parameters is close
        // enough.
        if ((ca < 0.0) != (cg < 0.0)) {
            if (Dist(Qa, Qg) < pzTol->pnttol) {
                *pdParam = (a + g) / 2.0;
                return 0;
            }
            c = g;
        } else {
            if (apCalCos(pzTol, adPnt, iseg, c, pzCrv, Qc, &cc) != 0)
                return Fail(kName, 8, "err in apCalCos()");
            if (std::fabs(cc) < e) {
                *pdParam = c;
                return 0;
            }
            // All three samples have the same sign, so there is no change to close in on.
            if ((cg < 0.0) == (cc < 0.0))
                return -1;
            if (Dist(Qg, Qc) < pzTol->pnttol) {
                *pdParam = (g + c) / 2.0;
                return 0;
            }
            a = g;
        }
        half = (c - a) / 2.0;
        // The interval has shrunk to undflw while its curve points are still farther apart than
        // pnttol, so no foot is reported.
        if (half <= e)
            return -1;
        g = a + half;
    }
    return Fail(kName, 11, "over max iteration");
}

// Estimates the parameter step that moves the curve point by about pnttol, assuming even speed
// across the span.
extern "C" int apStEPST(const ZB_TOL* pzTol, int32_t iseg, const NW_CURVE* pzCrv, double* pdStep)
{
    double dDummy = 0.0;
    if (pdStep == nullptr)
        pdStep = &dDummy;
    if (pzCrv == nullptr || iseg < pzCrv->mord - 1 || iseg > pzCrv->ncpnt - 1)
        return Fail("apStEPST", 4, "illegal inputs ( crvp or iseg )");
    const double* u = pzCrv->knot;
    const double a = u[iseg], b = u[iseg + 1];
    double p[3], q[3], r[3];
    if (nwGtPtVc(pzTol, 0, a, pzCrv, p, nullptr, nullptr) != 0)
        return Fail("apStEPST", 1, "err in nwGtPtVc()");
    if (nwGtPtVc(pzTol, 0, (a + b) / 2.0, pzCrv, q, nullptr, nullptr) != 0)
        return Fail("apStEPST", 2, "err in nwGtPtVc()");
    if (nwGtPtVc(pzTol, 0, b, pzCrv, r, nullptr, nullptr) != 0)
        return Fail("apStEPST", 3, "err in nwGtPtVc()");
    // Two chords are no longer than the arc they span, so the sum is enlarged, which makes the
    // step smaller. Chords of 5 and 5 over a span of width 1 give d = 11, and with pnttol 0.001 a
    // step of about 0.00009. A span without extent gets 1000.
    const double d = 1.1 * (Dist(p, q) + Dist(q, r));
    double s = d > pzTol->undflw ? (b - a) * pzTol->pnttol / d : 1000.0;
    *pdStep = std::max(s, pzTol->undflw);
    return 0;
}

// Collects feet of perpendiculars over the whole curve in ascending order. *pnCount carries the
// capacity of adParam in and the number of feet out. Returns -1 when more feet were found than
// fit.
extern "C" int nwNpPtNb(const ZB_TOL* pzTol, const double* adPnt, NW_CURVE* pzCrv, int32_t* pnCount, double* adParam)
{
    static const char* const kName = "nwNpPtNb";
    int32_t nDummy = 0;
    if (pnCount == nullptr)
        pnCount = &nDummy;
    // The capacity must be read before the count is cleared. A null array counts as capacity 0,
    // and the search then only tells whether there is a foot at all.
    const int32_t nCap = *pnCount > 0 && adParam != nullptr ? *pnCount : 0;
    *pnCount = 0;
    if (pzCrv == nullptr || adPnt == nullptr)
        return Fail(kName, 7, "illegal inputs ( crvp or pnt )");
    // A cap beyond any sampling worth doing is refused as the memory it asks for.
    if (nCap > 100000000)
        return Fail(kName, 1, "can't alloc memory");
    const double e = pzTol->undflw;
    const int32_t m = pzCrv->mord;
    const int32_t n = pzCrv->ncpnt;
    const size_t nSize = static_cast<size_t>(n) + nCap + m + 1;
    std::vector<double> vSample, vBreak, vFound;
    try {
        vSample.reserve(nSize);
    } catch (const std::exception&) {
        return Fail(kName, 1, "can't alloc memory");
    }
    try {
        vBreak.reserve(nSize + nCap + 2);
    } catch (const std::exception&) {
        return Fail(kName, 2, "can't alloc memory");
    }
    try {
        vFound.reserve(nSize);
    } catch (const std::exception&) {
        return Fail(kName, 3, "can't alloc memory");
    }
    const double* u = pzCrv->knot;
    const double t0 = u[m - 1];
    const double t1 = u[n];
    // The capacity also sets the sampling density: capacity 3 on the domain 0 to 1 gives 0, 0.25,
    // 0.5, 0.75 and 1. The last sample is t1 itself, free of rounding.
    for (int32_t k = 0; k <= nCap + 1; ++k)
        vSample.push_back(k == nCap + 1 ? t1 : t0 + k * (t1 - t0) / (nCap + 1));
    // Merge samples and knots, dropping values within undflw of the last kept.
    size_t is = 0;
    int32_t ik = m - 1;
    // Both lists are ascending, so one pass merges them. Including the knots keeps each interval
    // inside one span, as nwNpPtSg demands.
    while (is < vSample.size() || ik <= n) {
        double x;
        if (ik > n || (is < vSample.size() && vSample[is] <= u[ik]))
            x = vSample[is++];
        else
            x = u[ik++];
        if (vBreak.empty() || x - vBreak.back() >= e)
            vBreak.push_back(x);
    }
    // One foot beyond the capacity is enough to prove an overflow, so the search stops there.
    for (size_t i = 0; i + 1 < vBreak.size() && static_cast<int32_t>(vFound.size()) < nCap + 1; ++i) {
        const double l = vBreak[i];
        const double h = vBreak[i + 1];
        if (h - l < e)
            continue;
        int32_t s = 0;
        // The midpoint identifies the span clearly, whereas an interval end may be a knot shared
        // with a neighbour.
        if (nwGetIs(pzTol, (l + h) / 2.0, &s, pzCrv) != 0)
            return Fail(kName, 4, "err in nwGetIs()");
        double dStep = 0.0;
        if (apStEPST(pzTol, s, pzCrv, &dStep) != 0)
            return Fail(kName, 5, "err in apStEPST()");
        double t = 0.0;
        const int r = nwNpPtSg(pzTol, dStep, s, l, h, adPnt, pzCrv, &t);
        if (r > 0)
            return Fail(kName, 6, "err in nwNpPtSg()");
        // A result of -1 only means that this interval holds no detected foot, and the search goes
        // on.
        if (r == 0)
            vFound.push_back(t);
    }
    std::sort(vFound.begin(), vFound.end());
    const bool bOver = static_cast<int32_t>(vFound.size()) > nCap;
    const int32_t nOut = bOver ? nCap : static_cast<int32_t>(vFound.size());
    std::copy(vFound.begin(), vFound.begin() + nOut, adParam);
    *pnCount = nOut;
    return bOver ? -1 : 0;
}

// Finds the nearest curve point among the knots and the feet of perpendiculars. Returns 0 when a
// foot beats the knots, when a point within pnttol is met, or when the list of feet was full. It
// returns -1 when a knot stayed the best, and *pdParam and adFoot then still describe that knot.
extern "C" int nwN1PtNb(const ZB_TOL* pzTol, const double* adPnt, NW_CURVE* pzCrv, double* pdParam, double* adFoot)
{
    static const char* const kName = "nwN1PtNb";
    double dDummy = 0.0;
    if (pdParam == nullptr)
        pdParam = &dDummy;
    *pdParam = 0.0;
    if (pzCrv == nullptr || adPnt == nullptr)
        return Fail(kName, 6, "illegal inputs ( crvp or pnt )");
    double dBest = 1e6;
    const double e = pzTol->undflw;
    const int32_t m = pzCrv->mord;
    const int32_t n = pzCrv->ncpnt;
    const double* u = pzCrv->knot;
    // Keeps distance, parameter and foot in step, so the outputs match the best candidate at each
    // moment.
    auto Record = [&](double t, const double* q, double d) {
        dBest = d;
        *pdParam = t;
        if (adFoot != nullptr)
            std::copy(q, q + 3, adFoot);
    };
    // The nearest point can be an end of the curve or a corner at a knot, where the connecting
    // vector need not be perpendicular. The bisection would not report such points, so knots are
    // tried separately.
    for (int32_t i = m - 1; i <= n; ++i) {
        if (i > m - 1 && u[i] - u[i - 1] < e)
            continue;
        double q[3];
        if (nwGtPtVc(pzTol, 0, u[i], pzCrv, q, nullptr, nullptr) != 0)
            return Fail(kName, 1, "err in nwGtPtVc()");
        const double d = Dist(q, adPnt);
        if (d < dBest) {
            Record(u[i], q, d);
            if (d < pzTol->pnttol)
                return 0;
        }
    }
    // Capacity is control points times order, so 6 points of order 3 allow 18 feet and split the
    // domain into 19 equal parts before knots are merged in.
    int32_t nCount = std::min<int32_t>(n * m, 10000);
    std::vector<double> vParam(static_cast<size_t>(nCount));
    const int r = nwNpPtNb(pzTol, adPnt, pzCrv, &nCount, vParam.data());
    if (r > 0)
        return Fail(kName, 4, "err in nwGtPtVc()");
    int iResult = r == -1 ? 0 : -1;
    // A right angle also occurs where the distance is locally greatest, so each foot still has to
    // beat the best distance so far.
    for (int32_t k = 0; k < nCount; ++k) {
        double q[3];
        if (nwGtPtVc(pzTol, 0, vParam[k], pzCrv, q, nullptr, nullptr) != 0)
            return Fail(kName, 5, "err in nwGtPtVc()");
        const double d = Dist(q, adPnt);
        if (d < dBest) {
            Record(vParam[k], q, d);
            iResult = 0;
            if (d < pzTol->pnttol)
                return 0;
        }
    }
    return iResult;
}

// Parameter steps in u and v that move the surface point by about pnttol, taken from the span
// around (u, v). Only the outputs of the requested directions are written.
extern "C" int nfStEPSU(const ZB_TOL* pzTol, int reqflg, double u, double v, const NF_SURFACE* pzSrf, double* pdEpsU,
                        double* pdEpsV)
{
    static const char* const kName = "nfStEPSU";
    // As unsigned, a negative flag becomes a large value, so the single test against 2 refuses it
    // and neither direction is selected.
    const unsigned uReq = static_cast<unsigned>(reqflg);
    const bool bU = uReq == 0 || uReq == 1;
    const bool bV = uReq == 0 || uReq == 2;
    if (bU && pdEpsU == nullptr)
        return Fail(kName, 1, "illegal inputs ( epsu )");
    if (bV && pdEpsV == nullptr)
        return Fail(kName, 2, "illegal inputs ( epsv )");
    if (pzSrf == nullptr)
        return Fail(kName, 3, "illegal inputs ( surfp )");
    if (uReq > 2)
        return Fail(kName, 4, "illegal inputs ( reqflg )");
    int32_t su = 0, sv = 0;
    // Only the requested span indices are used below, su for u and sv for v.
    if (nfGetIs(pzTol, reqflg, u, v, &su, &sv, pzSrf) != 0)
        return Fail(kName, 5, "err in nwGetIs()");
    const double e = pzTol->undflw;
    if (bU) {
        const double a = pzSrf->uknot[su], b = pzSrf->uknot[su + 1];
        double p[3], q[3], r[3];
        if (nfGtPtVc(pzTol, 0, a, v, pzSrf, p, nullptr, nullptr) != 0)
            return Fail(kName, 6, "err in nwGtPtVc()");
        if (nfGtPtVc(pzTol, 0, (a + b) / 2.0, v, pzSrf, q, nullptr, nullptr) != 0)
            return Fail(kName, 7, "err in nwGtPtVc()");
        if (nfGtPtVc(pzTol, 0, b, v, pzSrf, r, nullptr, nullptr) != 0)
            return Fail(kName, 8, "err in nwGtPtVc()");
        // Two chords along u at fixed v approximate the length of the span. A width of 2 with L =
        // 4 and pnttol 0.001 gives 2 * 0.001 / 4 = 0.0005. A span collapsed to a point gets 1.0,
        // and no step is smaller than undflw.
        const double L = Dist(p, q) + Dist(q, r);
        *pdEpsU = std::max(L > e ? (b - a) * pzTol->pnttol / L : 1.0, e);
    }
    // The same estimate along v with u fixed. If a v evaluation fails, a u step already written
    // stays in place.
    if (bV) {
        const double a = pzSrf->vknot[sv], b = pzSrf->vknot[sv + 1];
        double p[3], q[3], r[3];
        if (nfGtPtVc(pzTol, 0, u, a, pzSrf, p, nullptr, nullptr) != 0)
            return Fail(kName, 13, "err in nwGtPtVc()");
        if (nfGtPtVc(pzTol, 0, u, (a + b) / 2.0, pzSrf, q, nullptr, nullptr) != 0)
            return Fail(kName, 14, "err in nwGtPtVc()");
        if (nfGtPtVc(pzTol, 0, u, b, pzSrf, r, nullptr, nullptr) != 0)
            return Fail(kName, 15, "err in nwGtPtVc()");
        const double L = Dist(p, q) + Dist(q, r);
        *pdEpsV = std::max(L > e ? (b - a) * pzTol->pnttol / L : 1.0, e);
    }
    return 0;
}
