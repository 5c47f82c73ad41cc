/*
 * Checks the two initial fits on a known quadratic height surface sampled in a shifted and turned
 * frame. Points supplies the same samples in global coordinates, as input, and in local
 * coordinates, as the expected result. The tests cover the exact and widened ranges, the patch
 * degree and domain on both sides of each point-count limit, and input that yields no patch.
 */
#include "vuq_mosaic/Dravok/fit/srfit_InitialSurface.h"

#include "vuq_mosaic/Dravok/height/fs_HeightPoly.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Frees the surface when the scope ends, also when a failed ASSERT leaves the test early.
struct Owned {
    FitSurfaceData d;
    ~Owned() { srfitFreeSurfData(&d); }
};

// With these axes as rows, local (4, 2, 0) lies at global (-1, 6, -3), so mixing up the two
// systems changes the numbers.
const double kOrigin[3] = {1.0, 2.0, -3.0};
// Local x along global y, local y along -x, local z along z.
const double kAxes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};

// n points of z = 0.05 x^2 - 0.1 x y + 0.2 y over [0, 4] x [0, 2] (local),
// scattered, with their unit normals; handed out in global coordinates.
void Points(int n, std::vector<double>* pPts, std::vector<double>* pNormals, std::vector<double>* pLocal)
{
    for (int k = 0; k < n; ++k) {
        // Adding a fixed fraction and keeping the part below 1 scatters the points repeatably: k =
        // 2 gives x = 4 * 0.336068 = 1.344 and y = 2 * 0.809756 = 1.620.
        const double x = 4.0 * std::fmod(0.618034 * k + 0.1, 1.0), y = 2.0 * std::fmod(0.754878 * k + 0.3, 1.0);
        // The first two points are pinned to the corners (0, 0) and (4, 2), so from n = 2 on the
        // exact ranges are known to be [0, 4] and [0, 2].
        const double lx = (k == 0) ? 0.0 : (k == 1 ? 4.0 : x), ly = (k == 0) ? 0.0 : (k == 1 ? 2.0 : y);
        const double z = 0.05 * lx * lx - 0.1 * lx * ly + 0.2 * ly;
        // The normal of a height surface is (-dz/dx, -dz/dy, 1) before scaling, here with dz/dx =
        // 0.1 x - 0.1 y and dz/dy = -0.1 x + 0.2.
        double nl[3] = {-(0.1 * lx - 0.1 * ly), -(-0.1 * lx + 0.2), 1.0};
        srfitNormalizeVector(nl);
        const double l[3] = {lx, ly, z}, zero[3] = {0, 0, 0};
        double g[3], gn[3];
        srfitLocalToGlobal(l, kOrigin, kAxes, g);
        srfitLocalToGlobal(nl, zero, kAxes, gn);
        pPts->insert(pPts->end(), g, g + 3);
        pNormals->insert(pNormals->end(), gn, gn + 3);
        pLocal->insert(pLocal->end(), l, l + 3);
    }
}

} // namespace

TEST(SrfitInitialSurface, PolynomialGivesExactAndWidenedRanges)
{
    std::vector<double> pts, nrm, loc;
    Points(40, &pts, &nrm, &loc);
    int32_t kind = 0;
    double coef[15], wx[2], wy[2], rx[2], ry[2];
    ASSERT_EQ(0, srfitFitInitialPolynomial(40, pts.data(), nrm.data(), 0.04, kOrigin, kAxes, &kind, coef, wx, wy, rx,
                                           ry));
    EXPECT_NEAR(0.0, rx[0], 1e-12);
    EXPECT_NEAR(4.0, rx[1], 1e-12);
    EXPECT_NEAR(0.0, ry[0], 1e-12);
    EXPECT_NEAR(2.0, ry[1], 1e-12);
    // Margins are 0.04 * 4 = 0.16 in x and 0.04 * 2 = 0.08 in y.
    EXPECT_NEAR(-0.16, wx[0], 1e-12);
    EXPECT_NEAR(4.16, wx[1], 1e-12);
    EXPECT_NEAR(-0.08, wy[0], 1e-12);
    EXPECT_NEAR(2.08, wy[1], 1e-12);
    // The quadratic is recovered: its heights match the local points.
    ASSERT_GE(kind, 2);
    // Each local triple serves twice: its x and y are the place to evaluate, its z the expected
    // height.
    for (int k = 0; k < 40; ++k)
        EXPECT_NEAR(loc[size_t(3 * k + 2)], fs_EvalHeightPoly(&loc[size_t(3 * k)], kind, coef), 1e-9);
    // Points on one local x: a zero-length x range, widened to itself.
    const double two[6] = {1.0, 2.0, -3.0, 1.0, 2.0, 0.0}, up[6] = {0, 0, 1, 0, 0, 1};
    // The two points differ only along z, so both local ranges have zero length and the
    // comparisons below can be exact.
    ASSERT_EQ(0, srfitFitInitialPolynomial(2, two, up, 0.04, kOrigin, kAxes, &kind, coef, wx, wy, rx, ry));
    EXPECT_EQ(rx[0], rx[1]);
    EXPECT_EQ(rx[0], wx[0]);
    EXPECT_EQ(rx[1], wx[1]);
    EXPECT_EQ(2, srfitFitInitialPolynomial(0, two, up, 0.04, kOrigin, kAxes, &kind, coef, wx, wy, rx, ry));
}

TEST(SrfitInitialSurface, PatchDegreeFollowsThePointCount)
{
    struct Case {
        int n;
        int32_t degree;
    };
    // The counts sit on both sides of each switch: 7 and 8, 23 and 24, 63 and 64.
    for (const Case& c : {Case{7, 1}, Case{8, 2}, Case{23, 2}, Case{24, 3}, Case{63, 3}, Case{64, 5}}) {
        std::vector<double> pts, nrm, loc;
        Points(c.n, &pts, &nrm, &loc);
        Owned g;
        int32_t bFound = 0;
        double rx[2], ry[2];
        FlexFitParams params;
        params.smoothing = 1e-6;
        ASSERT_EQ(0, srfitFitInitialPatch(c.n, pts.data(), nrm.data(), kOrigin, kAxes, params, &bFound, &g.d, rx, ry));
        ASSERT_EQ(1, bFound) << c.n;
        EXPECT_EQ(c.degree, g.d.degreeU) << c.n;
        EXPECT_EQ(c.degree, g.d.degreeV) << c.n;
        // Exact extents out; the domain is the patch's rectangle widened by 2 %.
        EXPECT_NEAR(0.0, rx[0], 1e-12);
        EXPECT_NEAR(4.0, rx[1], 1e-12);
        // For 7 points the plane covers the doubled box [-2, 6] x [-1, 3]; with 2 % a side the
        // domain becomes [-2.16, 6.16] x [-1.08, 3.08].
        const double bx = c.n <= 7 ? 8.0 : 4.0, by = c.n <= 7 ? 4.0 : 2.0;
        const double x0 = c.n <= 7 ? -2.0 : 0.0, y0 = c.n <= 7 ? -1.0 : 0.0;
        EXPECT_NEAR(x0 - 0.02 * bx, g.d.breakpointsU[0], 1e-9) << c.n;
        EXPECT_NEAR(x0 + bx + 0.02 * bx, g.d.breakpointsU[g.d.spanCountU], 1e-9) << c.n;
        EXPECT_NEAR(y0 - 0.02 * by, g.d.breakpointsV[0], 1e-9) << c.n;
        EXPECT_NEAR(y0 + by + 0.02 * by, g.d.breakpointsV[g.d.spanCountV], 1e-9) << c.n;
        if (c.n < 24)
            continue;
        // Cubic and quintic patches hold the quadratic data, in global coordinates.
        for (int k = 0; k < c.n; ++k) {
            double p[3];
            // The surface parameters are the local x and y, so the local point itself can be
            // passed as the parameter pair; the result is a global point.
            ASSERT_EQ(0, srfitEvalSurfData(&g.d, &loc[size_t(3 * k)], p));
            for (int a = 0; a < 3; ++a)
                EXPECT_NEAR(pts[size_t(3 * k + a)], p[a], 1e-5) << c.n << " " << k;
        }
    }
}

TEST(SrfitInitialSurface, PatchOfADegenerateSetIsNotFound)
{
    // Two points on one local x: the plane patch has no width.
    const double two[6] = {1.0, 2.0, -3.0, 1.0, 2.0, 0.0}, up[6] = {0, 0, 1, 0, 0, 1};
    Owned g;
    int32_t bFound = 0;
    double rx[2], ry[2];
    // Failing to make a patch still returns 0; the untouched flag and the null control net are
    // what tell it apart from success.
    ASSERT_EQ(0, srfitFitInitialPatch(2, two, up, kOrigin, kAxes, FlexFitParams(), &bFound, &g.d, rx, ry));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(nullptr, g.d.ctrl);
    // Null arrays are accepted as long as the point count is zero.
    ASSERT_EQ(0, srfitFitInitialPatch(0, nullptr, nullptr, kOrigin, kAxes, FlexFitParams(), &bFound, &g.d, rx, ry));
    EXPECT_EQ(0, bFound);
    // The null array is rejected before any point is read, which matters because up holds normals
    // for two points, not three.
    EXPECT_EQ(2, srfitFitInitialPatch(3, nullptr, up, kOrigin, kAxes, FlexFitParams(), &bFound, &g.d, rx, ry));
}
