// Fixtures of the parameter-curve tests: thread tolerances set for a test
// and put back after it, and a few surfaces built by hand (a plane patch, a
// cylinder closed in u, a sphere with its poles on the u boundaries).
#ifndef UV_SURFACE_FIXTURES_H
#define UV_SURFACE_FIXTURES_H

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace uvtest {

using namespace evaltest;

const double kPi = 3.14159265358979323846;

// Runs each test under (1e-6, 1e-12, 1e-5) and restores the caller's group.
class UvTest : public TolTest {};

// Bilinear patch of the rectangle [0, a] x [0, b] in z = 0, u along x.
inline SurfacePtr Plane(double a = 1.0, double b = 1.0)
{
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, b, 0, 1}, {a, 0, 0, 1}, {a, b, 0, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

// Exact circle of radius r as nine rational points over [0, 1] in four arcs.
inline std::vector<V4> CirclePoints(double r)
{
    const double s = std::sqrt(0.5);
    const double aad[9][3] = {{1, 0, 1}, {1, 1, s}, {0, 1, 1}, {-1, 1, s}, {-1, 0, 1},
                              {-1, -1, s}, {0, -1, 1}, {1, -1, s}, {1, 0, 1}};
    std::vector<V4> v;
    for (const auto& c : aad)
        v.push_back({r * c[0], r * c[1], 0.0, c[2]});
    return v;
}

inline std::vector<double> CircleKnots()
{
    return {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
}

// Cylinder of radius r about z, u the angle mapped onto [0, 1] (closed in
// u), v the height over [0, 1] from z = 0 to z = h.
inline SurfacePtr Cylinder(double r, double h)
{
    std::vector<V4> v;
    for (const V4& c : CirclePoints(r))
        for (int j = 0; j < 2; ++j)
            v.push_back({c[0], c[1], h * j, c[3]});
    SurfacePtr pz = MakeSurface(3, 2, 9, 2, v, CircleKnots(), {0, 0, 1, 1});
    pz->uratflg = 1;
    pz->vratflg = 0;
    return pz;
}

// Sphere of radius r: u over [0, 1] the meridian from the south pole
// (u = 0) to the north pole (u = 1), v over [0, 1] the angle about z
// (closed in v). Both u boundaries degenerate to a point.
inline SurfacePtr Sphere(double r)
{
    const double s = std::sqrt(0.5);
    // Half circle in the xz plane from (0, -r) to (0, r) through (r, 0).
    const double aadMeridian[5][3] = {{0, -r, 1}, {r, -r, s}, {r, 0, 1}, {r, r, s}, {0, r, 1}};
    std::vector<V4> v;
    for (const auto& m : aadMeridian)
        for (const V4& c : CirclePoints(1.0))
            v.push_back({m[0] * c[0], m[0] * c[1], m[1], m[2] * c[3]});
    SurfacePtr pz = MakeSurface(3, 3, 5, 9, v, {0, 0, 0, 0.5, 0.5, 1, 1, 1}, CircleKnots());
    pz->uratflg = pz->vratflg = 1;
    return pz;
}

// Surface point at (u, v).
inline V3 At(const NF_SURFACE* pzSurface, double u, double v)
{
    V3 p{};
    EXPECT_EQ(0, nfSfVect(pzSurface, u, v, 0, p.data(), nullptr, nullptr));
    return p;
}

} // namespace uvtest

#endif
