// Known NURBS surfaces for the surface-approximation tests: clamped nets on
// any parameter ranges, their evaluation and the largest distance between
// two surfaces over a dense grid.
#ifndef SURF_APPROX_TEST_SUPPORT_H
#define SURF_APPROX_TEST_SUPPORT_H

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace sapxt {

struct Range2 {
    double u0, u1, v0, v1;
};

// nu x nv points from f(i, j) (x, y, z); knots on [0, 1] scaled onto the
// ranges.
inline NF_SURFACE* MakeSurface(int iUOrd, int iVOrd, int nu, int nv,
                               const std::function<void(int, int, double*)>& f, std::vector<double> vU,
                               std::vector<double> vV, const Range2& r)
{
    std::vector<double> vCpt;
    // nfStNURB takes the points with the v index running fastest.
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            double a[3];
            f(i, j, a);
            vCpt.insert(vCpt.end(), {a[0], a[1], a[2], 1.0});
        }
    for (double& u : vU)
        u = r.u0 + (r.u1 - r.u0) * u;
    for (double& v : vV)
        v = r.v0 + (r.v1 - r.v0) * v;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iUOrd, iVOrd, nu, nv, vCpt.data(), vU.data(), vV.data(), &pz));
    return pz;
}

// A doubly curved bicubic patch, 5 x 4 points, one interior u knot off the
// middle.
inline NF_SURFACE* MakeDome(const Range2& r)
{
    return MakeSurface(
        4, 4, 5, 4,
        [](int i, int j, double* a) {
            a[0] = i;
            a[1] = j;
            a[2] = 0.6 * std::sin(1.3 * i) * std::cos(0.9 * j) + 0.2 * i * j / 4.0;
        },
        {0, 0, 0, 0, 0.35, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, r);
}

inline void At(const NF_SURFACE* pz, double u, double v, double adP[3])
{
    double aU[3], aV[3];
    ASSERT_EQ(0, nfSfVect(pz, u, v, 0, adP, aU, aV));
}

// Largest distance between A(u, v) and B(s, t) over an n x n grid, B's
// parameters mapped linearly from A's ranges.
inline double MaxGap(const NF_SURFACE* pzA, const Range2& rA, const NF_SURFACE* pzB, const Range2& rB, int n = 24)
{
    double dMax = 0.0;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const double a = static_cast<double>(i) / n, b = static_cast<double>(j) / n;
            double adA[3], adB[3];
            At(pzA, rA.u0 + a * (rA.u1 - rA.u0), rA.v0 + b * (rA.v1 - rA.v0), adA);
            At(pzB, rB.u0 + a * (rB.u1 - rB.u0), rB.v0 + b * (rB.v1 - rB.v0), adB);
            dMax = std::max(dMax, apxt::Dist(adA, adB));
        }
    return dMax;
}

// Largest distance from A's points on an n x n grid over its range to the
// surface B (the library's global projection onto B's copy on [0, 1]^2,
// which it requires): how far an approximation departs from its source,
// whatever its parameterisation.
inline double MaxDevTo(const NF_SURFACE* pzA, const Range2& rA, NF_SURFACE* pzSrcB, int n = 20)
{
    grh::SurfaceHolder zB;
    EXPECT_EQ(0, nfNrmPrm(pzSrcB, &zB.p));
    NF_SURFACE* pzB = zB.p;
    double dMax = 0.0;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            double adA[3], adF[3], u = 0, v = 0, d = 0;
            int iStatus = 0;
            At(pzA, rA.u0 + (rA.u1 - rA.u0) * i / n, rA.v0 + (rA.v1 - rA.v0) * j / n, adA);
            const int iRc = nfcSfPrp0(pzB, adA, adF, &u, &v, &d, &iStatus);
            EXPECT_TRUE(iRc == 0 || iRc == -1);
            dMax = std::max(dMax, apxt::Dist(adA, adF));
        }
    return dMax;
}

} // namespace sapxt

#endif
