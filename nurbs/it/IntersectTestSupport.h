// Fixtures of the intersection tests: thread tolerances set for a test and
// put back after it, hand-built curves (lines, exact rational circles,
// seeded random curves) and planes.
#ifndef INTERSECT_TEST_SUPPORT_H
#define INTERSECT_TEST_SUPPORT_H

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace ittest {

using namespace evaltest;

class IntersectTest : public TolTest {};

inline CurvePtr Line(const V3& a, const V3& b, int32_t nDim = 3)
{
    return MakeCurve(2, {{a[0], a[1], a[2], 1}, {b[0], b[1], b[2], 1}}, {0, 0, 1, 1}, nDim);
}

// Full circle of radius r about c in the z = c.z plane (or the (u, v) plane
// for nDim 2): nine rational quadratic points, parameter [0, 4], a quarter
// turn per unit starting on +x.
inline CurvePtr Circle(const V3& c, double r, int32_t nDim = 3)
{
    const double w = std::sqrt(0.5);
    const double xy[9][3] = {{1, 0, 1}, {1, 1, w}, {0, 1, 1}, {-1, 1, w}, {-1, 0, 1},
                             {-1, -1, w}, {0, -1, 1}, {1, -1, w}, {1, 0, 1}};
    std::vector<V4> v;
    for (const auto& p : xy)
        v.push_back({c[0] + r * p[0], c[1] + r * p[1], c[2], p[2]});
    return MakeCurve(3, v, {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}, nDim, 1);
}

// Random cubic curve: 8 control points in [-1, 1]^3, weights in [0.5, 2]
// when rational, inner knots uneven.
inline CurvePtr RandomCurve(unsigned uSeed, bool bRational, int32_t nDim = 3)
{
    std::mt19937 gen(uSeed);
    std::uniform_real_distribution<double> z(-1.0, 1.0), w(0.5, 2.0);
    std::vector<V4> v;
    for (int i = 0; i < 8; ++i)
        v.push_back({z(gen), z(gen), nDim == 3 ? z(gen) : 0.0, bRational ? w(gen) : 1.0});
    return MakeCurve(4, v, {0, 0, 0, 0, 0.7, 1.1, 2, 2.2, 3, 3, 3, 3}, nDim, bRational ? 1 : 0);
}

inline V3 At(const NW_CURVE* pz, double t)
{
    V3 p{0, 0, 0};
    EXPECT_EQ(0, nwCvVect(pz, t, 0, p.data(), nullptr)) << "t " << t;
    return p;
}

inline double Dot3(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace ittest

#endif
