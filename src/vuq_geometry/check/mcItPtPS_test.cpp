// Points moved onto the common line of a plane and a surface, and the seam
// side of points on closed surfaces.
#include "vuq_geometry/check/mcItPtPS.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"
#include "vuq_geometry/check/gm_SetReferencePointUV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using fittest::CurveFitFixture;
using fittest::kCalcTol;

NF_PLANE PlaneOf(const std::array<double, 3>& o, const std::array<double, 3>& n)
{
    NF_PLANE z{};
    z.type = NF_TYPE_PLANE;
    const double dLen = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int c = 0; c < 3; ++c) {
        z.origin[c] = o[c];
        z.n_vec[c] = n[c] / dLen;
    }
    return z;
}

using PlaneSurfacePointTest = CurveFitFixture;

// The quarter cylinder of radius 1 about the z axis and the plane x = y
// through the axis meet in the ruling line x = y = 1 / sqrt 2.
TEST_F(PlaneSurfacePointTest, APointNearACylinderSettlesOnTheRulingLine)
{
    auto pSurf = geotest::CylinderPatch({0, 0, 0}, 1.0, 0.0, M_PI / 2, 0.0, 2.0);
    const NF_PLANE zPlane = PlaneOf({0, 0, 0}, {1, -1, 0});
    const double adStart[3] = {0.9, 0.5, 1.3};
    double adUV[2] = {0.5, 0.5}, adP[3] = {0, 0, 0};
    ASSERT_EQ(0, mcItPtPS(kCalcTol, adStart, &zPlane, pSurf.get(), adUV, adP));
    EXPECT_NEAR(adP[0], adP[1], 1e-12) << "on the plane";
    EXPECT_NEAR(std::hypot(adP[0], adP[1]), 1.0, kCalcTol[2]) << "on the cylinder";
    EXPECT_NEAR(adP[2], 1.3, 1e-9) << "moved across the rulings only";
    EXPECT_NEAR(adUV[1], 0.65, 1e-6);
    double adS[3];
    const ZB_TOL zTol{kCalcTol[0], kCalcTol[1], kCalcTol[2]};
    ASSERT_EQ(0, nfGtPtVc(&zTol, 0, adUV[0], adUV[1], pSurf.get(), adS, nullptr, nullptr));
    EXPECT_LT(fittest::Dist(adS, adP), kCalcTol[2]) << "(u, v) is the foot of the point";
}

TEST_F(PlaneSurfacePointTest, APointOnTheCommonLineConvergesAtOnce)
{
    auto pSurf = geotest::CylinderPatch({0, 0, 0}, 1.0, 0.0, M_PI / 2, 0.0, 2.0);
    const NF_PLANE zPlane = PlaneOf({0, 0, 0}, {1, -1, 0});
    const double r = 1.0 / std::sqrt(2.0), adStart[3] = {r, r, 0.4};
    double adUV[2] = {0.5, 0.2}, adP[3];
    ASSERT_EQ(0, mcItPtPS2(kCalcTol, 0.0, adStart, &zPlane, pSurf.get(), adUV, adP));
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(adP[c], adStart[c], 1e-9) << c;
}

TEST_F(PlaneSurfacePointTest, APlaneThatMissesTheSurfaceFailsAndLeavesTheOutputs)
{
    auto pSurf = geotest::CylinderPatch({0, 0, 0}, 1.0, 0.0, M_PI / 2, 0.0, 2.0);
    const NF_PLANE zPlane = PlaneOf({5, 0, 0}, {1, 0, 0});
    const double adStart[3] = {4, 0.5, 1};
    double adUV[2] = {0.25, 0.5}, adP[3] = {-7, -7, -7};
    EXPECT_EQ(1, mcItPtPS(kCalcTol, adStart, &zPlane, pSurf.get(), adUV, adP));
    EXPECT_EQ(adUV[0], 0.25);
    EXPECT_EQ(adUV[1], 0.5);
    EXPECT_EQ(adP[0], -7.0);
    EXPECT_EQ(13, mcItPtPS(kCalcTol, adStart, nullptr, pSurf.get(), adUV, adP)) << "10 x code + 3: the origin";
}

using SeamSideTest = CurveFitFixture;

// The full cylinder's seam lies at angle 0 (u = 0 and u = 1), where Su
// points along +y.
TEST_F(SeamSideTest, TheReferenceDirectionPicksTheSideOfTheSeam)
{
    auto pCyl = geotest::FullCylinder({0, 0, 0}, 1.0, 0.0, 2.0);
    auto pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const double adOnSeam[3] = {1, 0, 1}, adOff[3] = {0, 1, 1};
    struct Case {
        const char* acName;
        NF_SURFACE* pzSurface;
        const double* adPoint;
        std::array<double, 2> zUV;  // given
        std::array<double, 3> zDir;
        double dU;  // expected
    };
    const Case aCase[] = {
        {"seam, along +Su, given at the end", pCyl.get(), adOnSeam, {1.0, 0.5}, {0, 1, 0}, 0.0},
        {"seam, along -Su, given at the start", pCyl.get(), adOnSeam, {0.0, 0.5}, {0, -1, 0}, 1.0},
        {"seam, along +Su with an outward part", pCyl.get(), adOnSeam, {1.0, 0.5}, {1, 0.1, 0}, 0.0},
        {"off the seam", pCyl.get(), adOff, {0.25, 0.5}, {0, -1, 0}, 0.25},
        {"open surface", pPlane.get(), adOnSeam, {1.0, 0.0}, {-1, 0, 0}, 1.0},
    };
    for (const Case& c : aCase) {
        double adOut[2] = {-1, -1};
        ASSERT_EQ(0, gm_SetReferencePointUV(kCalcTol, 1e-6, c.adPoint, c.zDir.data(), c.pzSurface, c.zUV.data(), adOut))
            << c.acName;
        EXPECT_EQ(adOut[0], c.dU) << c.acName;
        EXPECT_EQ(adOut[1], c.zUV[1]) << c.acName;
    }
    // Without (u, v) the point is projected first; its foot lies within the
    // UV tolerance of the seam.
    ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-4));
    double adOut[2] = {-1, -1};
    const double adDown[3] = {0, -1, 0};
    ASSERT_EQ(0, gm_SetReferencePointUV(kCalcTol, 1e-6, adOnSeam, adDown, pCyl.get(), nullptr, adOut));
    EXPECT_EQ(adOut[0], 1.0);
    EXPECT_NEAR(adOut[1], 0.5, 1e-9);
    EXPECT_EQ(1, gm_SetReferencePointUV(kCalcTol, 1e-6, adOnSeam, nullptr, pCyl.get(), nullptr, adOut));
}

// The cylinder about the z axis with the angle a0 -> a1 in v and the height
// 0 -> 2 in u, marked closed in v.
geotest::SurfacePtr CylinderClosedInV(double a1)
{
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vKnot;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, a1, 4, &vArc, &vKnot);
    std::vector<double> v;
    for (double z : {0.0, 2.0})
        for (const auto& p : vArc)  // v fastest
            v.insert(v.end(), {p[0], p[1], z * p[2], p[2]});
    const double adU[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 3, 2, static_cast<int32_t>(vArc.size()), v.data(), adU, vKnot.data(), &pz));
    geotest::SetFlags(pz, 0);
    pz->vratflg = 1;
    pz->vclsflg = 1;
    return geotest::SurfacePtr(pz);
}

// On a v seam the seam point must lie within the given tolerance (not the
// point tolerance) of the point: a turn short by 0.01 radian is closed by
// its flag, but its seam points lie 0.01 apart.
TEST_F(SeamSideTest, TheVSeamIsJudgedWithTheGivenTolerance)
{
    struct Case {
        const char* acName;
        double a1, dTol;
        std::array<double, 3> zDir;
        double dV;  // expected, given v = 1
    };
    const Case aCase[] = {
        {"full turn, along +Sv", 2 * M_PI, 1e-6, {0, 1, 0}, 0.0},
        {"full turn, along -Sv", 2 * M_PI, 1e-6, {0, -1, 0}, 1.0},
        {"short turn, seam points 0.01 apart, tolerance 0.001", 2 * M_PI - 0.01, 1e-3, {0, 1, 0}, 1.0},
        {"short turn, tolerance 0.02", 2 * M_PI - 0.01, 2e-2, {0, 1, 0}, 0.0},
    };
    for (const Case& c : aCase) {
        auto p = CylinderClosedInV(c.a1);
        const double adUV[2] = {0.5, 1.0};
        double adP[3];
        const ZB_TOL zTol{kCalcTol[0], kCalcTol[1], kCalcTol[2]};
        ASSERT_EQ(0, nfGtPtVc(&zTol, 0, adUV[0], adUV[1], p.get(), adP, nullptr, nullptr));
        double adOut[2] = {-1, -1};
        ASSERT_EQ(0, gm_SetReferencePointUV(kCalcTol, c.dTol, adP, c.zDir.data(), p.get(), adUV, adOut)) << c.acName;
        EXPECT_EQ(adOut[0], 0.5) << c.acName;
        EXPECT_EQ(adOut[1], c.dV) << c.acName;
    }
}

} // namespace
