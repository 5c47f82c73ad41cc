/*
 * Replaces a curve by a polyline whose vertices are points of the curve. The public functions go
 * through st_xwApxPyl, which packs the input into one job record for st_Approximate. That walks
 * the knot spans, lets st_DivideSpan split them at the worst sample until the deviation fits,
 * joins the points without near-duplicates and passes them to st_MakePolyline. Deviation is taken
 * between the points themselves or, for a UV curve with the 3D check, between their images on the
 * surface. If a span needs too many pieces, gm_xwApxPyl2 can fall back to dense sampling.
 */
#include "vuq_geometry/check/curve/gm_xwApxPyl.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

// A curve parameter with its point. The parameter is kept so that a segment can be divided further
// in parameter space.
struct st_Pt {
    double t;
    double p[3];
};

// Foot of q on the line through a and b; false for a segment shorter than e.
bool st_Foot(double e, const double a[3], const double b[3], const double q[3], double f[3])
{
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (std::sqrt(dd) <= e)
        return false;
    // The foot is on the endless line, as s is not held to 0..1: a = (0,0,0), b = (2,0,0), q =
    // (3,1,0) give s = 6 / 4 = 1.5 and the foot (3,0,0).
    const double s = ((q[0] - a[0]) * d[0] + (q[1] - a[1]) * d[1] + (q[2] - a[2]) * d[2]) / dd;
    for (int k = 0; k < 3; ++k)
        f[k] = a[k] + s * d[k];
    return true;
}

// Read-only input of one run. st_xwApxPyl fills it by position, so a change in the order of the
// fields must be made there too. b3D is set only together with bUv, and then pzSurface is known
// not to be null.
struct st_Job {
    ZB_TOL zTol;
    double adTol[3];
    double dMaxDev;
    bool bUv;
    bool b3D;
    double d3DTol;
    const NF_SURFACE* pzSurface;
    const NW_CURVE* pzCurve;
    int nMaxDiv;
};

bool st_Point(const st_Job& j, double t, double p[3])
{
    p[2] = 0.0;
    return nwGtPtVc(&j.zTol, 0, t, j.pzCurve, p, nullptr, nullptr) == 0;
}

bool st_OnSurface(const st_Job& j, const double uv[3], double p[3])
{
    return nfGtPtVc(&j.zTol, 0, uv[0], uv[1], j.pzSurface, p, nullptr, nullptr) == 0;
}

// The deviation of the sample q (at the segment a, b) as the mode measures
// it. False on an evaluation failure.
bool st_Deviation(const st_Job& j, const double a[3], const double b[3], const double q[3], double* pd)
{
    double f[3];
    const bool bLine = st_Foot(j.zTol.undflw, a, b, q, f);
    if (!j.b3D) {
        *pd = bLine ? hx::Dist(q, f) : std::max(hx::Dist(q, a), hx::Dist(q, b));
        return true;
    }
    double Q[3], F[3], A[3], B[3];
    if (!st_OnSurface(j, q, Q))
        return false;
    if (bLine) {
        if (!st_OnSurface(j, f, F))
            return false;
        *pd = hx::Dist(Q, F);
        return true;
    }
    // The segment has no usable direction, so the farther of its two ends stands in for the foot,
    // here as in the plain mode.
    if (!st_OnSurface(j, a, A) || !st_OnSurface(j, b, B))
        return false;
    *pd = std::max(hx::Dist(Q, A), hx::Dist(Q, B));
    return true;
}

// One knot span divided until no inner sample of a segment strays. 0; -1
// too many divisions; 9 evaluation; 10, 11 the check.
int st_DivideSpan(const st_Job& j, double t0, double t1, std::vector<st_Pt>* pv)
{
    pv->clear();
    st_Pt a{t0, {0, 0, 0}}, b{t1, {0, 0, 0}};
    if (!st_Point(j, t0, a.p) || !st_Point(j, t1, b.p))
        return 9;
    pv->push_back(a);
    pv->push_back(b);
    // Order 4 tests three inner samples per segment, at 1/4, 1/2 and 3/4 of its parameter range.
    // At least one sample is tested whatever the order.
    const int n = std::max(2, static_cast<int>(j.pzCurve->mord));
    const double dLimit = j.b3D ? j.d3DTol : j.dMaxDev;
    int nDiv = 1;
    size_t iFrom = 0;
    for (;;) {
        bool bFound = false;
        st_Pt zWorst{};
        size_t iSeg = 0;
        for (size_t s = iFrom; s + 1 < pv->size() && !bFound; ++s) {
            const st_Pt& p0 = (*pv)[s];
            const st_Pt& p1 = (*pv)[s + 1];
            // Starting at the limit means a sample exactly on it is accepted; only a larger
            // deviation splits the segment.
            double dWorst = dLimit;
            for (int i = 1; i < n; ++i) {
                st_Pt q{p0.t + (p1.t - p0.t) * i / n, {0, 0, 0}};
                if (!st_Point(j, q.t, q.p))
                    return 9;
                double d = 0.0;
                if (!st_Deviation(j, p0.p, p1.p, q.p, &d))
                    return j.b3D ? 10 : 11;
                if (d > dWorst) {
                    dWorst = d;
                    zWorst = q;
                    bFound = true;
                    iSeg = s;
                }
            }
        }
        if (!bFound)
            return 0;
        // nDiv counts the segments of the span. With nMaxDiv = 3 two points can be inserted, and
        // the need for a third gives -1.
        if (++nDiv > j.nMaxDiv)
            return -1;
        pv->insert(pv->begin() + static_cast<std::ptrdiff_t>(iSeg) + 1, zWorst);
        // The segments before iSeg have passed and did not change, so the next sweep starts at the
        // first half of the one just split.
        iFrom = iSeg;
    }
}

// Chord-length knots and the order-2 curve. 13 total below underflow; 14
// creation.
int st_MakePolyline(double e, const std::vector<st_Pt>& v, NW_CURVE** ppz)
{
    const size_t n = v.size();
    // An order-2 curve has n + 2 knots, with the first and last doubled. Chords of 1 and 3 between
    // three points give 0, 0, 0.25, 1, 1.
    std::vector<double> vKnot(n + 2), vCpnt(4 * n);
    double dTotal = 0.0;
    std::vector<double> vCum(n, 0.0);
    for (size_t i = 1; i < n; ++i) {
        dTotal += hx::Dist(v[i - 1].p, v[i].p);
        vCum[i] = dTotal;
    }
    // A zero underflow must not let a lengthless polyline through to 0 / 0.
    if (dTotal < e || !(dTotal > 0.0))
        return 13;
    vKnot[0] = vKnot[1] = 0.0;
    for (size_t i = 1; i + 1 < n; ++i)
        vKnot[i + 1] = vCum[i] / dTotal;
    vKnot[n] = vKnot[n + 1] = 1.0;
    for (size_t i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k)
            vCpnt[4 * i + k] = v[i].p[k];
        vCpnt[4 * i + 3] = 1.0;
    }
    if (nwStNURB(2, static_cast<int32_t>(n), vCpnt.data(), vKnot.data(), ppz) != 0)
        return 14;
    return 0;
}

int st_Approximate(const st_Job& j, NW_CURVE** ppzOut)
{
    const NW_CURVE* pz = j.pzCurve;
    // Already a polyline, so it is copied and keeps its own knots instead of getting chord-length
    // ones.
    if (pz->mord == 2)
        return nwCpyNbs(pz, ppzOut) != 0 ? 3 : 0;
    const int32_t k = pz->mord, nc = pz->ncpnt;
    if (pz->knot == nullptr || k < 2 || nc < k)
        return 2;
    // A span of nMaxDiv segments has nMaxDiv + 1 points and there are fewer than nc spans, which
    // gives this ceiling. The reservation is capped so that a large division limit does not claim
    // memory up front.
    const size_t h = static_cast<size_t>(j.nMaxDiv + 1) * static_cast<size_t>(nc);
    std::vector<st_Pt> vAns, vSpan;
    vAns.reserve(std::min<size_t>(h, 4096));
    const double c = j.zTol.pnttol;
    // The spans of the valid range run from knot k - 1 to knot nc; for order 4 and 6 points these
    // are 3-4, 4-5 and 5-6. Repeated knots give empty spans, which a positive zTol.undflw skips.
    for (int32_t i = k - 1; i < nc; ++i) {
        const double t0 = pz->knot[i], t1 = pz->knot[i + 1];
        if (t1 - t0 < j.zTol.undflw)
            continue;
        if (const int iRc = st_DivideSpan(j, t0, t1, &vSpan))
            return iRc;
        for (size_t s = 0; s < vSpan.size(); ++s) {
            const bool bLast = s + 1 == vSpan.size();
            // The start of a span normally repeats the end of the one before and is dropped here.
            // The end of a span instead replaces its close neighbour, so that the polyline still
            // reaches the exact end point.
            if (!vAns.empty() && hx::Dist(vAns.back().p, vSpan[s].p) < c) {
                if (bLast)
                    vAns.back() = vSpan[s];
                continue;
            }
            if (vAns.size() >= h)
                return -2;
            vAns.push_back(vSpan[s]);
        }
        // If all points of the first span fall together, only its end is left. Its start is put
        // back so that the polyline begins where the curve does.
        if (vAns.size() == 1)
            vAns.insert(vAns.begin(), vSpan.front());
    }
    if (vAns.size() < 2)
        return 13;
    if (j.bUv && j.pzSurface != nullptr) {
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(j.pzSurface, &u0, &u1, &v0, &v1) != 0)
            return 20;
        // Done after the division, so the deviations were measured before the clamp. The third
        // coordinate is left alone.
        for (st_Pt& p : vAns) {
            p.p[0] = std::min(std::max(p.p[0], u0), u1);
            p.p[1] = std::min(std::max(p.p[1], v0), v1);
        }
    }
    return st_MakePolyline(j.zTol.undflw, vAns, ppzOut);
}

int st_xwApxPyl(const double adTol[3], double dMaxDev, bool bUv, int b3DCheck, double d3DTol,
                const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int nMaxDiv, NW_CURVE** ppzOut)
{
    static const char* const NAME = "st_xwApxPyl";
    if (ppzOut == nullptr || adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL Input");
    *ppzOut = nullptr;
    st_Job j{{adTol[0], adTol[1], adTol[2]}, {adTol[0], adTol[1], adTol[2]}, dMaxDev, bUv, bUv && b3DCheck != 0,
             d3DTol, pzSurface, pzCurve, std::max(1, nMaxDiv)};
    if (j.b3D && (pzSurface == nullptr || d3DTol < adTol[1]))
        return ax_Fail(NAME, 10, "st_ChkDst2D");
    int iRc = 0;
    // The vectors can throw when memory runs out; the exception becomes code 99 and follows the
    // same cleanup as the other failures.
    try {
        iRc = st_Approximate(j, ppzOut);
    } catch (const std::exception&) {
        iRc = 99;
    }
    if (iRc != 0)
        nwFreNbs(ppzOut);
    switch (iRc) {
    case 0:
        return 0;
    case -1:
    case -2:
        return ax_Fail(NAME, iRc, "Over Maximum Division");
    case 99:
        return ax_Fail(NAME, 99, "exception");
    default:
        return ax_Fail(NAME, iRc, iRc == 13 ? "CrtKnt" : iRc == 14 ? "nwStNURB" : "st_xwApxPyl");
    }
}

// The curve sampled densely and joined by straight segments.
int st_ForceToApxNbcToPoly(const double adTol[3], NW_CURVE* pzCurve, NW_CURVE** ppzOut)
{
    // For order 4 this asks for 40 steps, or 120 when the curve is rational.
    const int m = pzCurve->mord * (pzCurve->ratflg == 1 ? 30 : 10);
    int n = 0;
    double* adT = nullptr;
    if (gm_SamplePointsOnCurve(adTol[1], pzCurve, m, &n, &adT) != 0)
        return 1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    std::vector<st_Pt> v(static_cast<size_t>(std::max(n, 0)));
    int iRc = n < 2 ? 1 : 0;
    for (int i = 0; i < n && iRc == 0; ++i) {
        v[static_cast<size_t>(i)] = st_Pt{adT[i], {0, 0, 0}};
        if (nwGtPtVc(&zTol, 0, adT[i], pzCurve, v[static_cast<size_t>(i)].p, nullptr, nullptr) != 0)
            iRc = 1;
    }
    void* pv = adT;
    ax_free(&pv);
    if (iRc != 0)
        return iRc;
    const int iMake = st_MakePolyline(adTol[1], v, ppzOut);
    return iMake == 13 ? 41 : iMake;
}

} // namespace

int gm_xwApxPyl(const double adTol[3], double dMaxDev, NW_CURVE* pzCurve, NW_CURVE** ppzPolyline)
{
    return st_xwApxPyl(adTol, dMaxDev, false, 0, 0.0, nullptr, pzCurve, 100, ppzPolyline);
}

int gm_xwApxPyl2(const double adTol[3], double dMaxDev, NW_CURVE* pzCurve, int nMaxDiv, int bForce,
                 NW_CURVE** ppzPolyline)
{
    static const char* const NAME = "gm_xwApxPyl2";
    const int iRc = st_xwApxPyl(adTol, dMaxDev, false, 0, 0.0, nullptr, pzCurve, nMaxDiv, ppzPolyline);
    if (iRc == 0)
        return 0;
    // Only a span that needs too many divisions may be forced. Full answer storage (-2), bad knots
    // or a failed evaluation end here even with bForce set.
    if (iRc != -1 || bForce == 0)
        return ax_Fail(NAME, 11, "st_xwApxPyl");
    erClear();
    if (st_ForceToApxNbcToPoly(adTol, pzCurve, ppzPolyline) != 0) {
        nwFreNbs(ppzPolyline);
        return ax_Fail(NAME, 21, "st_ForceToApxNbcToPoly");
    }
    return 0;
}

int gm_xwApxPyl2D(const double adTol[3], double dMaxDev, int b3DCheck, double d3DTol, const NF_SURFACE* pzSurface,
                  NW_CURVE* pzUvCurve, int nMaxDiv, NW_CURVE** ppzPolyline)
{
    return st_xwApxPyl(adTol, dMaxDev, true, b3DCheck, d3DTol, pzSurface, pzUvCurve, nMaxDiv, ppzPolyline);
}
