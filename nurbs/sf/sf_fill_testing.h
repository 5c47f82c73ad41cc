// Fixtures of the surface-filling tests: boundary curves (polylines of a
// bent grid, rational arcs), a snapshot that tells whether a curve was
// touched, and the check that a surface's boundary iso-curves follow the
// given curves.
#ifndef SF_FILL_TESTING_H
#define SF_FILL_TESTING_H

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace filltest {

using evaltest::CurvePtr;
using evaltest::SurfacePtr;
using evaltest::V3;
using evaltest::V4;

// Clamped uniform knots on [0, 1].
inline std::vector<double> ClampedKnots(int32_t nOrd, int32_t nCp)
{
    std::vector<double> v(static_cast<size_t>(nOrd), 0.0);
    const int32_t nInner = nCp - nOrd;
    for (int32_t k = 1; k <= nInner; ++k)
        v.push_back(static_cast<double>(k) / (nInner + 1));
    v.insert(v.end(), static_cast<size_t>(nOrd), 1.0);
    return v;
}

// Non-rational curve through the control points given by f(k), k = 0..n-1.
inline CurvePtr PointCurve(int32_t nOrd, int32_t nCp, const std::function<V3(int32_t)>& f, int32_t nDim = 3)
{
    std::vector<V4> v;
    for (int32_t k = 0; k < nCp; ++k) {
        const V3 p = f(k);
        v.push_back({p[0], p[1], p[2], 1.0});
    }
    return evaltest::MakeCurve(nOrd, v, ClampedKnots(nOrd, nCp), nDim, 0);
}

// Circular arc c + r (cos a e1 + sin a e2), a from a0 to a1, as nSeg
// rational quadratic pieces (2 nSeg + 1 control points, end weights 1).
inline CurvePtr Arc(const V3& c, const V3& e1, const V3& e2, double r, double a0, double a1, int32_t nSeg)
{
    const double d = (a1 - a0) / nSeg, wMid = std::cos(d / 2);
    auto at = [&](double a, double rr) {
        return V3{c[0] + rr * (std::cos(a) * e1[0] + std::sin(a) * e2[0]),
                  c[1] + rr * (std::cos(a) * e1[1] + std::sin(a) * e2[1]),
                  c[2] + rr * (std::cos(a) * e1[2] + std::sin(a) * e2[2])};
    };
    std::vector<V4> v;
    std::vector<double> knots = {0, 0, 0};
    for (int32_t k = 0; k < nSeg; ++k) {
        const V3 p = at(a0 + k * d, r), m = at(a0 + (k + 0.5) * d, r / wMid);
        v.push_back({p[0], p[1], p[2], 1.0});
        v.push_back({m[0], m[1], m[2], wMid});
        if (k > 0)
            knots.insert(knots.end(), 2, static_cast<double>(k) / nSeg);
    }
    const V3 p = at(a1, r);
    v.push_back({p[0], p[1], p[2], 1.0});
    knots.insert(knots.end(), 3, 1.0);
    return evaltest::MakeCurve(3, v, knots, 3, 1);
}

// Knots and stored numbers of a curve, to show that a call left it alone.
struct CurveSnapshot {
    explicit CurveSnapshot(const NW_CURVE* pz)
        : mord(pz->mord), ncpnt(pz->ncpnt), dim(pz->dim), ratflg(pz->ratflg),
          knot(pz->knot, pz->knot + pz->mord + pz->ncpnt)
    {
        int32_t n = 4;
        nwCalCmpCtp(pz->dim, pz->ratflg, &n);
        cpnt.assign(pz->cpnt, pz->cpnt + static_cast<size_t>(n) * pz->ncpnt);
    }
    bool Same(const NW_CURVE* pz) const { return CurveSnapshot(pz) == *this; }
    bool operator==(const CurveSnapshot& o) const
    {
        return mord == o.mord && ncpnt == o.ncpnt && dim == o.dim && ratflg == o.ratflg && knot == o.knot &&
               cpnt == o.cpnt;
    }
    int32_t mord, ncpnt, dim, ratflg;
    std::vector<double> knot, cpnt;
};

inline V3 CurveAt(const NW_CURVE* pz, double t)
{
    double p[3] = {0, 0, 0};
    EXPECT_EQ(0, nwGtPtVc(&evaltest::kTol, 0, t, pz, p, nullptr, nullptr));
    return {p[0], p[1], p[2]};
}

inline V3 SurfaceAt(const NF_SURFACE* pz, double u, double v)
{
    double p[3] = {0, 0, 0};
    EXPECT_EQ(0, nfGtPtVc(&evaltest::kTol, 0, u, v, pz, p, nullptr, nullptr));
    return {p[0], p[1], p[2]};
}

inline double Dist(const V3& a, const V3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Largest distance, at nSample + 1 parameters over [0, 1], between the iso
// curve of the surface on one side (0 v = 0, 1 u = 1, 2 v = 1, 3 u = 0) and
// the curve (null: the point *pApex).
inline double BoundaryGap(const NF_SURFACE* pzSrf, int iSide, const NW_CURVE* pzCrv, const V3* pApex = nullptr,
                          int nSample = 64)
{
    double dMax = 0.0;
    for (int k = 0; k <= nSample; ++k) {
        const double t = static_cast<double>(k) / nSample;
        const double u = iSide == 0 || iSide == 2 ? t : (iSide == 1 ? 1.0 : 0.0);
        const double v = iSide == 1 || iSide == 3 ? t : (iSide == 2 ? 1.0 : 0.0);
        const V3 ref = pzCrv != nullptr ? CurveAt(pzCrv, t) : *pApex;
        dMax = std::max(dMax, Dist(SurfaceAt(pzSrf, u, v), ref));
    }
    return dMax;
}

// Every stored number finite and every weight positive.
inline bool NetIsSound(const NF_SURFACE* pz)
{
    for (int32_t k = 0; k < pz->ucpnt * pz->vcpnt; ++k) {
        const double* h = pz->cpnt + 4 * k;
        for (int c = 0; c < 4; ++c)
            if (!std::isfinite(h[c]))
                return false;
        if (!(h[3] > 0.0))
            return false;
    }
    return true;
}

inline V3 NetPoint(const NF_SURFACE* pz, int32_t i, int32_t j)
{
    const double* h = pz->cpnt + 4 * (i + j * pz->ucpnt);
    return {h[0] / h[3], h[1] / h[3], h[2] / h[3]};
}

const double kFillPi = 3.14159265358979323846;

// Three boundary curves: U curves from the V curve's ends to an apex.
struct Triangle {
    CurvePtr u0, u1, v;
    V3 apex;
};

inline Triangle PlanarTriangle(int32_t nu, int32_t nv)
{
    Triangle t;
    t.apex = {3, 1, 0};
    const V3 a0 = {0, 0, 0}, b0 = {0, 2, 0};
    auto line = [&](const V3& p, int32_t k) {
        const double s = static_cast<double>(k) / (nu - 1);
        return V3{p[0] + s * (t.apex[0] - p[0]), p[1] + s * (t.apex[1] - p[1]), 0.0};
    };
    t.u0 = PointCurve(4 < nu ? 4 : nu, nu, [&](int32_t k) { return line(a0, k); });
    t.u1 = PointCurve(4 < nu ? 4 : nu, nu, [&](int32_t k) { return line(b0, k); });
    t.v = PointCurve(3 < nv ? 3 : nv, nv, [&](int32_t k) {
        const double s = static_cast<double>(k) / (nv - 1);
        return V3{-0.3 * std::sin(kFillPi * s), 2 * s, 0.0};
    });
    return t;
}

inline Triangle OctantOfArcs()
{
    Triangle t;
    t.apex = {0, 0, 1};
    t.u0 = filltest::Arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.0, 0.0, kFillPi / 2, 3);
    t.u1 = filltest::Arc({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1.0, 0.0, kFillPi / 2, 3);
    t.v = filltest::Arc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1.0, 0.0, kFillPi / 2, 2);
    return t;
}

inline void ExpectTriangleBoundary(const NF_SURFACE* pzSrf, const Triangle& t)
{
    EXPECT_LT(BoundaryGap(pzSrf, 0, t.u0.get()), 1e-9) << "row v = 0";
    EXPECT_LT(BoundaryGap(pzSrf, 2, t.u1.get()), 1e-9) << "row v = 1";
    EXPECT_LT(BoundaryGap(pzSrf, 3, t.v.get()), 1e-9) << "column u = 0";
    EXPECT_LT(BoundaryGap(pzSrf, 1, nullptr, &t.apex), 1e-9) << "apex";
}

} // namespace filltest

#endif
