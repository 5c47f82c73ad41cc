// Curves and surfaces of the geometry-routine tests, and owning handles
// for the arrays the routines hand over.
#ifndef GR_GEOMETRY_TEST_SUPPORT_H
#define GR_GEOMETRY_TEST_SUPPORT_H

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_tolerance.h"
#include "ts_utility/ts_runtime.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace grtest {

using namespace evaltest;

inline const double kTol3[3] = {1e-6, 1e-12, 1e-5};

// The thread's tolerances set to kTol3 for a scope, the caller's whole group
// back after (also on a thread that had none).
struct ToleranceScope {
    na::ThreadTolScope zKeep;
    ToleranceScope()
    {
        const double adNew[2] = {kTol3[0], kTol3[1]};
        nfSetTol(adNew, kTol3[2]);
    }
};

// A block from ts_calloc, freed with ts_free.
template <class T>
struct TsArray {
    T* p = nullptr;
    TsArray() = default;
    TsArray(const TsArray&) = delete;
    TsArray& operator=(const TsArray&) = delete;
    ~TsArray() { ts_free(reinterpret_cast<void**>(&p)); }
    // Empty again first, so one holder can take the outputs of several calls.
    T** Out()
    {
        ts_free(reinterpret_cast<void**>(&p));
        return &p;
    }
};

// Clamped cubic with the given knot vector; control points along x with a
// small bend so that lengths are not trivial.
inline CurvePtr CubicWithKnots(const std::vector<double>& vdKnot)
{
    const int n = static_cast<int>(vdKnot.size()) - 4;
    std::vector<V4> v;
    for (int i = 0; i < n; ++i)
        v.push_back({double(i), 0.1 * (i % 2), 0.0, 1.0});
    return MakeCurve(4, v, vdKnot);
}

// Straight line from a to b of the given order, control points evenly spaced.
inline CurvePtr Line(const V3& a, const V3& b, int nOrd = 2, double t0 = 0.0, double t1 = 1.0)
{
    std::vector<V4> v;
    for (int i = 0; i < nOrd; ++i) {
        const double s = nOrd == 1 ? 0.0 : double(i) / (nOrd - 1);
        v.push_back({a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1]), a[2] + s * (b[2] - a[2]), 1.0});
    }
    std::vector<double> k(nOrd, t0);
    k.insert(k.end(), nOrd, t1);
    return MakeCurve(nOrd, v, k);
}

// Exact circle of radius r about (cx, cy, 0) in the xy plane: nine rational
// quadratic points, parameters [0, 1].
inline CurvePtr Circle(double r, double cx = 0.0, double cy = 0.0, double dStretchY = 1.0)
{
    const double w = std::sqrt(0.5);
    const double ax[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, ay[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
    std::vector<V4> v;
    for (int i = 0; i < 9; ++i)
        v.push_back({cx + r * ax[i], cy + dStretchY * r * ay[i], 0.0, i % 2 == 1 ? w : 1.0});
    return MakeCurve(3, v, {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1}, 3, 1);
}

// Two control nets of the same size and the same points (weights included).
inline bool SameNet(const NF_SURFACE* a, const NF_SURFACE* b)
{
    if (a->ucpnt != b->ucpnt || a->vcpnt != b->vcpnt)
        return false;
    for (int i = 0; i < 4 * a->ucpnt * a->vcpnt; ++i)
        if (std::fabs(a->cpnt[i] - b->cpnt[i]) > 1e-12)
            return false;
    return true;
}

// Bilinear-in-knots surface of orders 3 x 3 and 4 x 4 control points on a
// grid with parameters [0, 1] x [0, 1]; pfPoint(i, j) gives the Cartesian
// point and weight of control point (i, j).
template <class F>
inline SurfacePtr GridSurface(int nu, int nv, F pfPoint, int ku = 3, int kv = 3)
{
    std::vector<V4> v;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j)
            v.push_back(pfPoint(i, j));
    const auto Knots = [](int n, int k) {
        std::vector<double> t(k, 0.0);
        for (int i = 1; i <= n - k; ++i)
            t.push_back(double(i) / (n - k + 1));
        t.insert(t.end(), k, 1.0);
        return t;
    };
    return MakeSurface(ku, kv, nu, nv, v, Knots(nu, ku), Knots(nv, kv));
}

inline double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace grtest

#endif
