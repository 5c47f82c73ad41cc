// The measures whole runs are judged by, against hand-worked values and a
// brute-force reference, so that a bound a run passes means what it says.
#include "vuq_simplify/cuboid_approximation/driver/CuboidRunTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using cuboidrun::P3;
using cuboidrun::Triangle;

// The least distance from p to a dense barycentric grid over the triangle:
// never below the true distance, above it by at most the grid spacing.
double GridDistance(const P3& p, const Triangle& t, int n)
{
    double dMin = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= n; ++i)
        for (int j = 0; i + j <= n; ++j) {
            const double u = static_cast<double>(i) / n, v = static_cast<double>(j) / n;
            double d2 = 0.0;
            for (size_t k = 0; k < 3; ++k) {
                const double q = t[0][k] + u * (t[1][k] - t[0][k]) + v * (t[2][k] - t[0][k]);
                d2 += (p[k] - q) * (p[k] - q);
            }
            dMin = std::min(dMin, std::sqrt(d2));
        }
    return dMin;
}

double Length(const P3& a, const P3& b)
{
    const P3 d = cuboidrun::Minus(a, b);
    return std::sqrt(cuboidrun::Dot3(d, d));
}

struct TriangleCase {
    const char* acName;
    Triangle t;
};

// Points all round each triangle (its corner, edge and inside regions, on
// both sides of its plane) against the grid reference.
TEST(CuboidRunMeasureTest, PointTriangleDistanceMatchesADenseGrid)
{
    const TriangleCase aCase[] = {
        {"acute", {{{0, 0, 0}, {2, 0, 0}, {0.7, 1.5, 0}}}},
        {"obtuse and tilted", {{{0, 0, 0}, {3, 0.2, 0.5}, {2.6, 0.4, 0.9}}}},
        {"two equal corners", {{{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {2.5, 1.5, 0.5}}}},
        {"collinear, the first corner between", {{{1, 1, 0}, {0, 0, 0}, {2, 2, 0}}}},
        {"one point", {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}},
    };
    const int nGrid = 100;
    for (const TriangleCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        const double dLongest = std::max({Length(c.t[0], c.t[1]), Length(c.t[1], c.t[2]), Length(c.t[2], c.t[0])});
        const double dSpacing = dLongest / nGrid + 1e-12;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                for (int k = 0; k < 3; ++k) {
                    const P3 p = {-1.0 + 0.8 * i, -1.0 + 0.8 * j, -0.7 + 0.7 * k};
                    const double d = cuboidrun::PointTriangleDistance(p, c.t);
                    const double dGrid = GridDistance(p, c.t, nGrid);
                    ASSERT_TRUE(std::isfinite(d)) << p[0] << " " << p[1] << " " << p[2];
                    EXPECT_LE(d, dGrid + 1e-12) << p[0] << " " << p[1] << " " << p[2];
                    EXPECT_GE(d, dGrid - dSpacing) << p[0] << " " << p[1] << " " << p[2];
                }
    }
}

// The unit square z = 0 of two triangles, moved by (dx, dy, dz).
std::vector<Triangle> Square(double dx, double dy, double dz)
{
    const P3 a = {dx, dy, dz}, b = {dx + 1, dy, dz}, c = {dx + 1, dy + 1, dz}, d = {dx, dy + 1, dz};
    return {Triangle{a, b, c}, Triangle{a, c, d}};
}

struct DeviationCase {
    const char* acName;
    std::vector<Triangle> vInput;
    std::vector<Triangle> vResult;
    double dResultToInput;
    double dInputToResult;
};

TEST(CuboidRunMeasureTest, DeviationBetweenMeshesIsTheFarthestPointOnEachSide)
{
    const double kInf = std::numeric_limits<double>::infinity();
    const std::vector<DeviationCase> vCase = {
        {"the same square", Square(0, 0, 0), Square(0, 0, 0), 0.0, 0.0},
        {"a parallel square", Square(0, 0, 0), Square(0, 0, 0.3), 0.3, 0.3},
        // Half the square beside the other: its far corners lie 0.5 off.
        {"a square moved in its plane", Square(0, 0, 0), Square(0.5, 0, 0), 0.5, 0.5},
        // A triangle lying on the square: the square's corner (0, 1) is
        // farthest, from the triangle's long side on y = x.
        {"a triangle on the square",
         Square(0, 0, 0),
         {Triangle{P3{0.25, 0.25, 0}, P3{0.75, 0.25, 0}, P3{0.75, 0.75, 0}}},
         0.0,
         std::sqrt(0.5)},
        // A mesh without triangles measures nothing: no bound may pass.
        {"no result mesh", Square(0, 0, 0), {}, kInf, kInf},
        {"no input mesh", {}, Square(0, 0, 0), kInf, kInf},
    };
    for (const DeviationCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        const cuboidrun::Deviation z = cuboidrun::DeviationBetween(c.vInput, c.vResult);
        if (std::isinf(c.dResultToInput)) {
            EXPECT_TRUE(std::isinf(z.dResultToInput));
            EXPECT_TRUE(std::isinf(z.dInputToResult));
            continue;
        }
        EXPECT_NEAR(c.dResultToInput, z.dResultToInput, 1e-12);
        EXPECT_NEAR(c.dInputToResult, z.dInputToResult, 1e-12);
    }
}

} // namespace
