/*
 * Checks the fits against polynomials with known coefficients, and the normals and the quartic's
 * curvature along y against difference quotients or closed forms. Sample points are produced by
 * the evaluator of the height polynomials, so a fit has to return the coefficients that made them.
 * This ties the coefficient layouts of evaluator, moments and solvers together: a change of order
 * in just one of them breaks the recovery test.
 */
#include "vuq_mosaic/Dravok/height/fs_HeightFit.h"

#include "vuq_mosaic/Dravok/height/fs_HeightPoly.h"
#include "vuq_mosaic/Dravok/linalg/LapackReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Points of z = f(x, y) on a jittered grid over [-2, 2]^2.
std::vector<double> SamplePoly(int nType, const double* c, int nSide, unsigned seed)
{
    // Two offsets per point, x then y. With 11 points a side the spacing is 0.4, so offsets of at
    // most 0.1 cannot make neighbours meet.
    std::vector<double> jitter = lapackref::Random(size_t(2 * nSide * nSide), seed, -0.1, 0.1);
    std::vector<double> pts;
    for (int i = 0; i < nSide; ++i)
        for (int j = 0; j < nSide; ++j) {
            const double xy[2] = {-2.0 + 4.0 * i / (nSide - 1) + jitter[size_t(2 * (i * nSide + j))],
                                  -2.0 + 4.0 * j / (nSide - 1) + jitter[size_t(2 * (i * nSide + j) + 1)]};
            // The height is taken at the shifted position, so the points lie on the polynomial up
            // to rounding.
            pts.insert(pts.end(), {xy[0], xy[1], fs_EvalHeightPoly(xy, nType, c)});
        }
    return pts;
}

// The sums are passed as non-const because the quartic branch overwrites them; callers that need
// them again must pass a copy.
int Solve(int nType, double* s, double* r, double* c)
{
    switch (nType) {
    case 1:
        return fs_SolvePlaneHeight(s, r, c);
    case 2:
        return fs_SolveQuadraticHeight(s, r, c);
    case 3:
        return fs_SolveCubicHeight(s, r, c);
    default:
        return fs_SolveQuarticHeight(s, r, c);
    }
}

// Coefficient count by degree, (d + 1)(d + 2) / 2, as in 4 * 5 / 2 = 10 for the cubic; entry 0
// only pads the index.
const int g_aCount[5] = {0, 3, 6, 10, 15};

} // namespace

TEST(FsHeightFit, PlaneThroughThreePointsAndCollinearPoints)
{
    const double pts[9] = {0, 0, 5, 1, 0, 7, 0, 1, 4}; // z = 2x - y + 5
    HeightFitMoments m;
    ASSERT_EQ(0, fs_AccumulateHeightMoments(3, pts, m.s, m.r));
    // The last monomial is 1, so the last diagonal entry counts the points.
    EXPECT_EQ(3.0, m.s[224]);
    double c[3];
    ASSERT_EQ(0, fs_SolvePlaneHeight(m.s, m.r, c));
    EXPECT_NEAR(2.0, c[0], 1e-13);
    EXPECT_NEAR(-1.0, c[1], 1e-13);
    EXPECT_NEAR(5.0, c[2], 1e-13);

    // Here y = x, so the x and y rows of the plane block are both (5, 5, 3) and the determinant is
    // exactly zero.
    const double line[9] = {0, 0, 1, 1, 1, 2, 2, 2, 3};
    ASSERT_EQ(0, fs_AccumulateHeightMoments(3, line, m.s, m.r));
    EXPECT_EQ(1, fs_SolvePlaneHeight(m.s, m.r, c));
    EXPECT_EQ(0.0, c[0]);
    EXPECT_EQ(0.0, c[1]);
    EXPECT_EQ(0.0, c[2]);

    EXPECT_EQ(1, fs_AccumulateHeightMoments(-1, pts, m.s, m.r));
    EXPECT_EQ(1, fs_AccumulateHeightMoments(2, nullptr, m.s, m.r));
    // This entry was 3 after the collinear points; zero shows that the rejected calls cleared the
    // sums.
    EXPECT_EQ(0.0, m.s[224]);
}

// A polynomial of degree d is recovered by the fits of degree d and above,
// the higher coefficients vanishing; only the quartic solve consumes S and r.
TEST(FsHeightFit, ExactPolynomialsAreRecoveredByEveryHigherDegree)
{
    for (int d = 1; d <= 4; ++d) {
        std::vector<double> c = lapackref::Random(size_t(g_aCount[d]), 40u + unsigned(d), -1.5, 1.5);
        std::vector<double> pts = SamplePoly(d, c.data(), 11, 7u * unsigned(d));
        HeightFitMoments m;
        ASSERT_EQ(0, fs_AccumulateHeightMoments(int32_t(pts.size() / 3), pts.data(), m.s, m.r));
        for (int t = d; t <= 4; ++t) {
            // Each fit gets its own copy, since the quartic solve would spoil m for the comparison
            // below.
            HeightFitMoments w = m;
            double got[15];
            ASSERT_EQ(0, Solve(t, w.s, w.r, got)) << d << " " << t;
            // Number of leading coefficients that the source polynomial lacks. For d = 2 and t = 3
            // it is 10 - 6 = 4: got[0..3] must vanish and got[4], the x^2 term, must equal c[0].
            const int extra = g_aCount[t] - g_aCount[d];
            for (int k = 0; k < g_aCount[t]; ++k)
                EXPECT_NEAR(k < extra ? 0.0 : c[size_t(k - extra)], got[k], 1e-9) << "degree " << d << " fit " << t;
            // S is compared bit for bit: the lower degrees must not touch it, while the quartic
            // must change at least one entry.
            bool bSame = true;
            for (int k = 0; k < 225; ++k)
                bSame = bSame && w.s[k] == m.s[k];
            EXPECT_EQ(t != 4, bSame) << t;
        }
    }
}

// Each normal against central differences of the evaluated polynomial; the
// plane's does not depend on the point.
TEST(FsHeightFit, NormalsMatchDifferencesOfTheHeight)
{
    using NormalFunc = int (*)(const double*, const double*, double*);
    const NormalFunc aNormal[5] = {nullptr, fs_CalcPlaneHeightNormal, fs_CalcQuadraticHeightNormal,
                                   fs_CalcCubicHeightNormal, fs_CalcQuarticHeightNormal};
    const double aXY[3][2] = {{0.3, -0.7}, {1.2, 0.4}, {-0.9, -1.1}};
    for (int t = 1; t <= 4; ++t) {
        std::vector<double> c = lapackref::Random(15, 90u + unsigned(t), -1.0, 1.0);
        for (const auto& xy : aXY) {
            // The truncation error of a central difference is of order h^2 = 1e-10 and its
            // rounding error about 1e-11, both well under the tolerance of 1e-8.
            const double h = 1e-5;
            const double xp[2] = {xy[0] + h, xy[1]}, xm[2] = {xy[0] - h, xy[1]};
            const double yp[2] = {xy[0], xy[1] + h}, ym[2] = {xy[0], xy[1] - h};
            const double fx = (fs_EvalHeightPoly(xp, t, c.data()) - fs_EvalHeightPoly(xm, t, c.data())) / (2 * h);
            const double fy = (fs_EvalHeightPoly(yp, t, c.data()) - fs_EvalHeightPoly(ym, t, c.data())) / (2 * h);
            const double len = std::sqrt(1 + fx * fx + fy * fy);
            double nrm[3];
            ASSERT_EQ(0, aNormal[t](xy, c.data(), nrm));
            EXPECT_NEAR(-fx / len, nrm[0], 1e-8) << t;
            EXPECT_NEAR(-fy / len, nrm[1], 1e-8) << t;
            EXPECT_NEAR(1 / len, nrm[2], 1e-8) << t;
            if (t == 1) {
                // A plane's slopes are its first two coefficients, so the same closed form must
                // hold at all three points, with a much tighter tolerance.
                const double l1 = std::sqrt(1 + c[0] * c[0] + c[1] * c[1]);
                EXPECT_NEAR(-c[0] / l1, nrm[0], 1e-15);
            }
        }
    }
}

TEST(FsHeightFit, QuarticCurvatureAlongYOfYToTheFourth)
{
    double c[15] = {};
    // At (0, 1) the slope along y is 4 * 1^3 = 4, which makes the unscaled normal (0, -4, 1) of
    // length sqrt(17).
    c[4] = 1.0; // y^4
    const double xy[2] = {0.0, 1.0};
    double nrm[3], v[3], dValue = 0.0;
    ASSERT_EQ(0, fs_CalcQuarticHeightNormal(xy, c, nrm));
    const double r17 = std::sqrt(17.0);
    EXPECT_NEAR(0.0, nrm[0], 1e-16);
    EXPECT_NEAR(-4.0 / r17, nrm[1], 1e-15);
    EXPECT_NEAR(1.0 / r17, nrm[2], 1e-15);
    ASSERT_EQ(0, fs_CalcQuarticCurvatureY(xy, c, &dValue, v));
    EXPECT_EQ(0.0, v[0]);
    EXPECT_EQ(0.0, v[1]);
    EXPECT_DOUBLE_EQ(12.0, v[2]);
    EXPECT_NEAR(12.0 / r17, dValue, 1e-14);
}
