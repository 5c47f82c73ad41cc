#include "nurbs/analysis/na_surface_diff.h"

#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace natest;

namespace {

const double kPair[2] = {1e-6, 1e-12};

// Biquadratic Bezier patch with S(u, v) = (u, v, u^2 + u v + v^2).
SurfacePtr Quadric()
{
    std::vector<V4> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            v.push_back({i / 2.0, j / 2.0, (i == 2 ? 1.0 : 0.0) + (j == 2 ? 1.0 : 0.0) + i * j / 4.0, 1});
    return MakeSurface(3, 3, 3, 3, v, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
}

class SurfaceDiffTest : public ProjectionTest {};

} // namespace

TEST_F(SurfaceDiffTest, DerivativesOfAPolynomialPatchMatchTheHandValues)
{
    SurfacePtr s = Quadric();
    for (double u : {0.0, 0.3, 1.0}) {
        for (double v : {0.2, 0.9}) {
            NF_DIFF_DATA z;
            ASSERT_EQ(0, nfSfDiffData(s.get(), u, v, &z));
            ExpectNear3({u, v, u * u + u * v + v * v}, z.S, 1e-12);
            ExpectNear3({1, 0, 2 * u + v}, z.Su, 1e-12);
            ExpectNear3({0, 1, u + 2 * v}, z.Sv, 1e-12);
            ExpectNear3({0, 0, 2}, z.Suu, 1e-12);
            ExpectNear3({0, 0, 2}, z.Svv, 1e-12);
            ExpectNear3({0, 0, 1}, z.Suv, 1e-12);
            double P[3];
            ASSERT_EQ(0, nfEvalSurfacePoint(kPair, s.get(), u, v, P));
            ExpectNear3({z.S[0], z.S[1], z.S[2]}, P, 1e-12);
        }
    }
    // Bilinear: second derivatives in u or v alone are zero, the mixed one is not.
    SurfacePtr b = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    NF_DIFF_DATA z;
    ASSERT_EQ(0, nfSfDiffData(b.get(), 0.5, 0.5, &z));
    ExpectNear3({0, 0, 0}, z.Suu, 0.0);
    ExpectNear3({0, 0, 1}, z.Suv, 1e-12);
    EXPECT_EQ(1, nfSfDiff(nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, nfEvalSurfacePoint(kPair, nullptr, 0, 0, z.S));
}

TEST_F(SurfaceDiffTest, CurvaturesOfPlaneCylinderAndParaboloid)
{
    const double uv[2] = {0.5, 0.5};
    double N[3], d1[3], d2[3], k1, k2, H, K, kn;
    SurfacePtr p = Plane(false);
    ASSERT_EQ(0, nfCurvat3(kPair, p.get(), uv, 0, nullptr, N, d1, d2, &k1, &k2, &H, &K, nullptr));
    ExpectNear3({0, 0, 1}, N, 1e-12);
    EXPECT_EQ(0.0, k1);
    EXPECT_EQ(0.0, k2);
    EXPECT_NEAR(0.0, d1[0] * N[0] + d1[1] * N[1] + d1[2] * N[2], 1e-12);  // in the tangent plane

    SurfacePtr c = HalfCylinder(false);
    ASSERT_EQ(0, nfCurvat3(kPair, c.get(), uv, 0, nullptr, N, d1, d2, &k1, &k2, &H, &K, nullptr));
    // One curvature 0 (along the axis), the other of magnitude 1/radius.
    EXPECT_NEAR(0.5, std::max(std::fabs(k1), std::fabs(k2)), 1e-9);
    EXPECT_NEAR(0.0, std::min(std::fabs(k1), std::fabs(k2)), 1e-9);
    EXPECT_NEAR(0.0, K, 1e-9);
    const double* dZero = std::fabs(k1) < std::fabs(k2) ? d1 : d2;
    EXPECT_NEAR(1.0, std::fabs(dZero[2]), 1e-9);

    // z = u^2 + uv + v^2 at the origin: L = 2, M = 1, N = 2 with E = G = 1,
    // F = 0, so k = 1 and 3; the normal curvature along u is L / E = 2.
    SurfacePtr q = Quadric();
    const double o[2] = {0.0, 0.0}, du[3] = {1.0, 0.0, 0.0};
    ASSERT_EQ(0, nfCurvat3(kPair, q.get(), o, 1, du, N, nullptr, nullptr, &k1, &k2, &H, &K, &kn));
    EXPECT_NEAR(1.0, k1, 1e-12);
    EXPECT_NEAR(3.0, k2, 1e-12);
    EXPECT_NEAR(2.0, H, 1e-12);
    EXPECT_NEAR(3.0, K, 1e-12);
    EXPECT_NEAR(2.0, kn, 1e-12);
    EXPECT_EQ(2, nfCurvat3(kPair, q.get(), o, 4, du, N, nullptr, nullptr, &k1, &k2, &H, &K, &kn));
    EXPECT_EQ("nfCurvat3", TopError().name);
    EXPECT_EQ("Invalid flag", ErrorAt(ErrorCount() - 2).comment);
}

TEST_F(SurfaceDiffTest, CollapsedTangentGivesMinusOneWithoutAnEntry)
{
    // Row v = 0 collapses to one point: Su vanishes there.
    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    const double uv[2] = {0.5, 0.0};
    double N[3], k1, k2;
    EXPECT_EQ(-1, nfCurvat3(kPair, s.get(), uv, 0, nullptr, N, nullptr, nullptr, &k1, &k2, nullptr, nullptr,
                            nullptr));
    EXPECT_EQ(0, ErrorCount());
}

// On a skewed parameterisation of the unit cylinder, S(u, v) = (cos u, sin u,
// u + v), the axis direction is straight (curvature 0) and the circle
// direction has curvature 1 in size; projecting d onto Su and Sv separately
// would mix the two.
TEST(SurfaceCurvatureDirection, SkewedParametersGiveTheCurvatureOfThe3DDirection)
{
    const double u = 0.3, c = std::cos(u), s = std::sin(u);
    const double Su[3] = {-s, c, 1}, Sv[3] = {0, 0, 1};
    const double Suu[3] = {-c, -s, 0}, Svv[3] = {0, 0, 0}, Suv[3] = {0, 0, 0};
    const struct {
        const char* acName;
        int iType;
        double adDir[3];
        double dKn;
    } azCases[] = {
        {"axis as 3D tangent", 2, {0, 0, 1}, 0.0},
        {"circle as 3D tangent", 2, {-s, c, 0}, 1.0},
        {"axis as parameter pair", 1, {0, 1, 0}, 0.0},
    };
    for (const auto& z : azCases) {
        SCOPED_TRACE(z.acName);
        double n[3], kn = -7;
        ASSERT_EQ(0, st_CalcNbfCurvatureFromDerivatives(kPair, Su, Sv, Suu, Svv, Suv, z.iType, z.adDir, n, nullptr,
                                                        nullptr, nullptr, nullptr, nullptr, nullptr, &kn));
        EXPECT_NEAR(std::fabs(kn), z.dKn, 1e-12);
    }
}
