// Fixtures of the parameter-curve tests: 2D parameter curves from (u, v)
// lists, a full cylinder closed round its axis, and the thread tolerances
// (1e-6, 1e-12, 1e-5) of the fitting tests.
#ifndef UV_CURVE_TEST_SUPPORT_H
#define UV_CURVE_TEST_SUPPORT_H

#include "nurbs/analysis/na_testing.h"
#include "nurbs/ft/FitTestSupport.h"
#include "nurbs/nw/nw_conic.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace uvcurvetest {

using namespace fittest;
using Uv = std::array<double, 2>;

// Non-rational 2D curve through the given control points.
inline CurvePtr UvCurve(int32_t nOrd, const std::vector<Uv>& vUv, const std::vector<double>& vdKnot)
{
    std::vector<V4> v;
    for (const Uv& p : vUv)
        v.push_back({p[0], p[1], 0.0, 1.0});
    return MakeCurve(nOrd, v, vdKnot, 2, 0);
}

inline CurvePtr UvLine(const Uv& a, const Uv& b)
{
    return UvCurve(2, {a, b}, {0, 0, 1, 1});
}

// Cylinder of radius r about the z axis, heights 0 to h, closed round the
// axis: u up the profile over [0, 1], v round the axis over [0, 1].
inline SurfacePtr Cylinder(double r = 2.0, double h = 3.0)
{
    const double p0[3] = {r, 0, 0}, p1[3] = {r, 0, h}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzLine = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    CurvePtr line(pzLine);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, 2.0 * M_PI, line.get(), &pz));
    SurfacePtr s(pz);
    natest::NormaliseSurface(pz);
    return s;
}

// The (u, v) of a 2D curve at t.
inline Uv UvAt(const NW_CURVE* pz, double t)
{
    const V3 p = Eval(pz, t);
    return {p[0], p[1]};
}

// Largest distance between the surface image of a parameter curve and a 3D
// curve, both at the same parameter (dense samples).
inline double ImageGap(const NF_SURFACE* pzS, const NW_CURVE* pzUv, const NW_CURVE* pz3D, int n = 200)
{
    double d = 0.0;
    const double a = RangeStart(pzUv), b = RangeEnd(pzUv);
    const double c = RangeStart(pz3D), e = RangeEnd(pz3D);
    for (int i = 0; i <= n; ++i) {
        const Uv p = UvAt(pzUv, a + (b - a) * i / n);
        d = std::max(d, Dist(EvalSurface(pzS, p[0], p[1]), Eval(pz3D, c + (e - c) * i / n)));
    }
    return d;
}

} // namespace uvcurvetest

#endif
