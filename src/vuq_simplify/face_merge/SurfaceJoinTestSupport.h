// Test support of the surface joins: a bicubic B-spline patch with a bump
// over [0, 4] x [0, 3], its parts after a split along an iso-parameter, and
// the largest distance from the samples of one surface to another.
#ifndef SURFACE_JOIN_TEST_SUPPORT_H
#define SURFACE_JOIN_TEST_SUPPORT_H

#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sjtest {

using geotest::SurfacePtr;

// z = sin-like bump; 5 x 4 control points, one interior u knot at 0.5, u and v
// over [0, 1]; x = 4 u and y = 3 v at the Greville points.
inline SurfacePtr BumpPatch()
{
    const double adUKnot[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    const double adVKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    const double adUG[5] = {0.0, 1.0 / 6.0, 0.5, 5.0 / 6.0, 1.0};
    std::vector<double> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)  // v fastest
            v.insert(v.end(), {4.0 * adUG[i], j * 1.0, 0.6 * std::sin(2.5 * adUG[i] + 0.7 * j) + 0.1 * i * j, 1.0});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 5, 4, v.data(), adUKnot, adVKnot, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// The parts before and after t in direction iDir over [0, 1]^2 as face
// surfaces are, flags decided.
inline void Split(const NF_SURFACE* pz, int iDir, double t, SurfacePtr* pzFirst, SurfacePtr* pzSecond)
{
    const ZB_TOL zTol = {1e-7, 1e-14, 1e-4};
    NF_SURFACE* a = nullptr;
    NF_SURFACE* b = nullptr;
    ASSERT_EQ(0, nfBrkNb2(&zTol, iDir, t, pz, &a, &b));
    ASSERT_EQ(0, ax_NormalizeSurface(a));
    ASSERT_EQ(0, ax_NormalizeSurface(b));
    geotest::SetFlags(a, 0);
    geotest::SetFlags(b, 0);
    pzFirst->reset(a);
    pzSecond->reset(b);
}

// A copy whose control points (non-rational) are moved by f(x, y, z).
template <class F>
inline SurfacePtr Moved(const NF_SURFACE* pz, F f)
{
    int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0, nUK = 0, nVK = 0;
    EXPECT_EQ(0, nfGetInt(pz, &iUOrd, &iVOrd, &nU, &nV, &nUK, &nVK));
    std::vector<double> vCpt(4 * static_cast<size_t>(nU * nV)), vU(static_cast<size_t>(iUOrd + nU)),
        vV(static_cast<size_t>(iVOrd + nV));
    EXPECT_EQ(0, nfGetDbl(pz, vCpt.data(), vU.data(), vV.data()));
    for (size_t i = 0; i < vCpt.size(); i += 4)
        f(&vCpt[i], &vCpt[i + 1], &vCpt[i + 2]);
    NF_SURFACE* pzNew = nullptr;
    EXPECT_EQ(0, nfStNURB(iUOrd, iVOrd, nU, nV, vCpt.data(), vU.data(), vV.data(), &pzNew));
    if (pzNew != nullptr)
        geotest::SetFlags(pzNew, 0);
    return SurfacePtr(pzNew);
}

inline void Point(const NF_SURFACE* pz, double u, double v, double adP[3])
{
    ASSERT_EQ(0, nfSfDiff(pz, u, v, adP, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The largest distance from an n x n grid of points of A to B, each
// projected from the nearest of B's own grid points.
inline double MaxDistance(const NF_SURFACE* pzA, NF_SURFACE* pzB, int n = 11)
{
    double au0, au1, av0, av1, bu0, bu1, bv0, bv1;
    gn_GetSurfParamRange(pzA, &au0, &au1, &av0, &av1);
    gn_GetSurfParamRange(pzB, &bu0, &bu1, &bv0, &bv1);
    const int m = 21;
    std::vector<std::array<double, 5>> vStart;
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
            const double u = bu0 + (bu1 - bu0) * i / (m - 1), v = bv0 + (bv1 - bv0) * j / (m - 1);
            double p[3];
            Point(pzB, u, v, p);
            vStart.push_back({p[0], p[1], p[2], u, v});
        }
    double dMax = 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double p[3];
            Point(pzA, au0 + (au1 - au0) * i / (n - 1), av0 + (av1 - av0) * j / (n - 1), p);
            const auto it = std::min_element(vStart.begin(), vStart.end(), [&](const auto& a, const auto& b) {
                auto d = [&](const std::array<double, 5>& s) {
                    return (s[0] - p[0]) * (s[0] - p[0]) + (s[1] - p[1]) * (s[1] - p[1]) + (s[2] - p[2]) * (s[2] - p[2]);
                };
                return d(a) < d(b);
            });
            double adFoot[3], dU = 0, dV = 0, dDist = 0;
            int iBnd = 0;
            EXPECT_LE(nfSfPrp1(pzB, p, (*it)[3], (*it)[4], adFoot, &dU, &dV, &dDist, &iBnd), 0);
            dMax = std::max(dMax, dDist);
        }
    return dMax;
}

} // namespace sjtest

#endif
