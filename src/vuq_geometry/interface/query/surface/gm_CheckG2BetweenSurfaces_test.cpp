// Curvature continuity across a curve shared by two surfaces, on planes and
// cylinders of radius 2 whose bending across the curve is known by hand:
// a plane has none, a cylinder 1/2 (negative against its outward normal).
#include "vuq_geometry/interface/query/surface/gm_CheckG2BetweenSurfaces.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::SurfacePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};
const double kLimits[2] = {1e-4, M_PI / 180.0};
const double kR = 2.0;

// What one check reports.
struct G2Result {
    int iRc = -99;
    int bBroken = -1, bWithinRadius = -1;
    double dBestT = -1, dBestD = -1, adBestK[2] = {-9, -9};
    double dWorstT = -1, dWorstD = -1, adWorstK[2] = {-9, -9};
};

G2Result Check(const NW_CURVE* pzCurve, const NF_SURFACE* pz1, const NF_SURFACE* pz2, const double ad1[2],
               const double ad2[2], int bStop = 0, double dRadius = -1.0, const double adLimits[2] = kLimits)
{
    G2Result z;
    z.iRc = gm_CheckG2BetweenSurfaces3(kTol, adLimits, pzCurve, pz1, pz2, bStop, dRadius, ad1, ad2, &z.bBroken,
                                       &z.dBestT, &z.dBestD, z.adBestK, &z.dWorstT, &z.dWorstD, z.adWorstK,
                                       &z.bWithinRadius);
    return z;
}

// Quadratic in u over [0, 1] (the line x = 2, y = 0 at u = 1), linear in v
// with the control rows at heights vZ and knots vV: row j has x = 2 +
// adA[j] (u - 1)^2 and y = u - 1, or y = -(u - 1)^2 with bPole (then the u
// derivative vanishes along the line).
SurfacePtr QuadraticInU(const std::vector<double>& vA, const std::vector<double>& vZ, const std::vector<double>& vV,
                        bool bPole = false)
{
    std::vector<double> v;
    for (int i = 0; i < 3; ++i)
        for (size_t j = 0; j < vZ.size(); ++j) {
            const double y = bPole ? (i == 0 ? -1.0 : 0.0) : -1.0 + 0.5 * i;
            v.insert(v.end(), {kR + (i == 0 ? vA[j] : 0.0), y, vZ[j], 1.0});
        }
    const double adU[6] = {0, 0, 0, 1, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, 3, static_cast<int32_t>(vZ.size()), v.data(), adU, vV.data(), &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

class G2CheckTest : public ::testing::Test {
protected:
    // The generator x = 2, y = 0 of the cylinder about the z axis.
    CurvePtr m_pzLine = geotest::Line({kR, 0, 0}, {kR, 0, 1});
    // The plane x = 2 on the side y < 0 (normal +x), the line at u = 1.
    SurfacePtr m_pzPlane = geotest::Plane({kR, -1, 0}, {0, 1, 0}, {0, 0, 1});
    // Quarter cylinders on either side of the line (at u = 1 and u = 0).
    SurfacePtr m_pzBelow = geotest::CylinderPatch({0, 0, 0}, kR, -M_PI / 2, 0, 0, 1);
    SurfacePtr m_pzAbove = geotest::CylinderPatch({0, 0, 0}, kR, 0, M_PI / 2, 0, 1);
    // Radius 2 about x = 4 bending the other way, normal +x on the line.
    SurfacePtr m_pzOther = geotest::CylinderPatch({2 * kR, 0, 0}, kR, M_PI, M_PI / 2, 0, 1);
    const double m_adOnPlane[2] = {1, 0}, m_adAtStart[2] = {0, 0}, m_adAtEnd[2] = {1, 0};
    QrvErrorLogScope m_zLog;
};

TEST_F(G2CheckTest, TheFixturesAreWhatTheyClaim)
{
    const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
    double ad[3];
    ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 0.5, 0.5, m_pzAbove.get(), ad, nullptr, nullptr));
    EXPECT_NEAR(std::hypot(ad[0], ad[1]), kR, 1e-12);
    ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 0.5, 0.5, m_pzOther.get(), ad, nullptr, nullptr));
    EXPECT_NEAR(std::hypot(ad[0] - 2 * kR, ad[1]), kR, 1e-12);
    EXPECT_GT(ad[1], 0.0);
}

// Tangent along the generator, the plane does not bend across it and the
// cylinder does by 1/r: one side curved, D = 2, the curvatures 0 and -1/2.
TEST_F(G2CheckTest, APlaneTangentToACylinderShowsTheCurvatureJump)
{
    const G2Result z = Check(m_pzLine.get(), m_pzPlane.get(), m_pzAbove.get(), m_adOnPlane, m_adAtStart);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.dBestD, 2.0);
    EXPECT_EQ(z.dWorstD, 2.0);
    EXPECT_NEAR(z.adWorstK[0], 0.0, 1e-9);
    EXPECT_NEAR(z.adWorstK[1], -1.0 / kR, 1e-9);
    EXPECT_NEAR(std::fabs(z.adWorstK[0] - z.adWorstK[1]), 1.0 / kR, 1e-9);
    EXPECT_GE(z.dWorstT, 0.0);
    EXPECT_LE(z.dWorstT, 1.0);
    EXPECT_EQ(z.bBroken, 0);
}

// A radius bound above r: the cylinder's radius falls below it; below r
// the cylinder counts as flat too.
TEST_F(G2CheckTest, TheRadiusBoundDecidesWhatCountsAsCurved)
{
    G2Result z = Check(m_pzLine.get(), m_pzPlane.get(), m_pzAbove.get(), m_adOnPlane, m_adAtStart, 0, 3.0);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.dWorstD, 2.0);
    EXPECT_EQ(z.bWithinRadius, 0);
    z = Check(m_pzLine.get(), m_pzPlane.get(), m_pzAbove.get(), m_adOnPlane, m_adAtStart, 0, 1.0);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.dWorstD, 0.0);
    EXPECT_EQ(z.bWithinRadius, 1);
}

TEST_F(G2CheckTest, TwoCylindersOfEqualRadiusMeetingSmoothlyAreG2)
{
    // Across a generator.
    G2Result z = Check(m_pzLine.get(), m_pzBelow.get(), m_pzAbove.get(), m_adAtEnd, m_adAtStart);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_NEAR(z.dWorstD, 0.0, 1e-9);
    EXPECT_NEAR(z.adWorstK[0], -1.0 / kR, 1e-9);
    EXPECT_NEAR(z.adWorstK[1], -1.0 / kR, 1e-9);
    // Across the circle z = 1 between two storeys of one cylinder.
    SurfacePtr pzUpper = geotest::CylinderPatch({0, 0, 0}, kR, 0, M_PI / 2, 1, 2);
    CurvePtr pzCircle = geotest::Arc({0, 0, 1}, kR, 0, M_PI / 2, 1);
    const double adTop[2] = {0, 1}, adBottom[2] = {0, 0};
    z = Check(pzCircle.get(), m_pzAbove.get(), pzUpper.get(), adTop, adBottom);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_NEAR(z.dWorstD, 0.0, 1e-9);
}

// Tangent but bending to opposite sides: the curvature vectors part by pi.
TEST_F(G2CheckTest, AnSBendIsNotG2AndStopsAWalkThatAsksSo)
{
    G2Result z = Check(m_pzLine.get(), m_pzAbove.get(), m_pzOther.get(), m_adAtStart, m_adAtStart);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.dBestD, 100.0);
    EXPECT_EQ(z.dWorstD, 100.0);
    EXPECT_NEAR(z.adWorstK[0], -1.0 / kR, 1e-9);
    EXPECT_NEAR(z.adWorstK[1], 1.0 / kR, 1e-9);
    z = Check(m_pzLine.get(), m_pzAbove.get(), m_pzOther.get(), m_adAtStart, m_adAtStart, 1);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.bBroken, 1);
    EXPECT_EQ(z.dWorstD, -1.0) << "stopped before any sample was kept";
}

TEST_F(G2CheckTest, WithTheStopSwitchSurfacesApartEndTheWalk)
{
    SurfacePtr pzAway = geotest::Plane({kR + 0.2, -1, 0}, {0, 1, 0}, {0, 0, 1});
    G2Result z = Check(m_pzLine.get(), pzAway.get(), m_pzAbove.get(), m_adOnPlane, m_adAtStart, 1);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.bBroken, 1);
    z = Check(m_pzLine.get(), pzAway.get(), m_pzAbove.get(), m_adOnPlane, m_adAtStart, 0);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.bBroken, 0) << "without the switch the distance is not looked at";
    EXPECT_EQ(z.dWorstD, 2.0);
}

// Flat below z = 0.8, bending by 2 a = 1 across the line at its end only:
// the walk reaches the curve's end and finds the jump there.
TEST_F(G2CheckTest, TheCurvesEndIsChecked)
{
    SurfacePtr pzFlared = QuadraticInU({0.0, 0.0, 0.5}, {0.0, 0.8, 1.0}, {0, 0, 0.8, 1, 1});
    const G2Result z = Check(m_pzLine.get(), m_pzPlane.get(), pzFlared.get(), m_adOnPlane, m_adAtEnd);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.dBestD, 0.0);
    EXPECT_EQ(z.dWorstD, 2.0);
    EXPECT_NEAR(z.dWorstT, 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(z.adWorstK[1]), 1.0, 1e-9);
}

// The plane x = 2 as (2, -(u - 1)^2, v): no u derivative on the line, so
// no sample has a curvature there and none is kept.
TEST_F(G2CheckTest, SamplesWithoutCurvatureAreSkipped)
{
    SurfacePtr pzPole = QuadraticInU({0.0, 0.0}, {0.0, 1.0}, {0, 0, 1, 1}, true);
    const G2Result z = Check(m_pzLine.get(), pzPole.get(), m_pzAbove.get(), m_adAtEnd, m_adAtStart);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.dBestD, -1.0);
    EXPECT_EQ(z.dWorstD, -1.0);
    EXPECT_EQ(z.adWorstK[0], 0.0) << "the unset record";
}

TEST_F(G2CheckTest, WithoutStartParametersTheFeetAreSearched)
{
    const G2Result z = Check(m_pzLine.get(), m_pzPlane.get(), m_pzAbove.get(), nullptr, nullptr);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.dWorstD, 2.0);
    EXPECT_EQ(1, gm_CheckG2BetweenSurfaces3(kTol, kLimits, m_pzLine.get(), m_pzPlane.get(), m_pzAbove.get(), 1, -1.0,
                                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr))
        << "the stop switch needs its flag";
}

} // namespace
