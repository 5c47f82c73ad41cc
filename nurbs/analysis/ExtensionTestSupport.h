// Fixtures of the extension and end-adjustment tests: curve and surface
// points, and the comparison of two records over a parameter range.
#ifndef NA_EXTENSION_TEST_SUPPORT_H
#define NA_EXTENSION_TEST_SUPPORT_H

#include "nurbs/analysis/na_testing.h"
#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <cmath>

namespace exttest {

using namespace natest;

inline V3 CurvePoint(const NW_CURVE* pz, double t)
{
    double ad[3] = {0, 0, 0}, adD[3];
    EXPECT_EQ(0, nwCvVect(pz, t, 0, ad, adD)) << "t " << t;
    return {ad[0], ad[1], ad[2]};
}

inline V3 SurfacePoint(const NF_SURFACE* pz, double u, double v)
{
    double ad[3] = {0, 0, 0};
    EXPECT_EQ(0, nfSfVect(pz, u, v, 0, ad, nullptr, nullptr)) << "u " << u << " v " << v;
    return {ad[0], ad[1], ad[2]};
}

inline double Dist(const V3& a, const V3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

inline double StartParam(const NW_CURVE* pz)
{
    return pz->knot[pz->mord - 1];
}
inline double EndParam(const NW_CURVE* pz)
{
    return pz->knot[pz->ncpnt];
}

// Largest distance of the two curves at n + 1 parameters of [a, b].
inline double CurveGap(const NW_CURVE* p, const NW_CURVE* q, double a, double b, int n = 40)
{
    double d = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double t = a + (b - a) * i / n;
        d = std::fmax(d, Dist(CurvePoint(p, t), CurvePoint(q, t)));
    }
    return d;
}

inline double SurfaceGap(const NF_SURFACE* p, const NF_SURFACE* q, double u0, double u1, double v0, double v1,
                         int n = 12)
{
    double d = 0.0;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const double u = u0 + (u1 - u0) * i / n, v = v0 + (v1 - v0) * j / n;
            d = std::fmax(d, Dist(SurfacePoint(p, u, v), SurfacePoint(q, u, v)));
        }
    return d;
}

// Two quarters of the unit circle in z = 0 as a rational quadratic on [0, 2].
inline CurvePtr HalfCircle()
{
    const double w = std::sqrt(0.5);
    return MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, w}, {0, 1, 0, 1}, {-1, 1, 0, w}, {-1, 0, 0, 1}},
                     {0, 0, 0, 1, 1, 2, 2, 2}, 3, 1);
}

} // namespace exttest

#endif
