// Curves running off the unit square plane z = 0 (u = x, v = y), worked by
// hand: inside, squarely past u = 1, grazing past it from above, through a
// corner (also with the corner rule switched off by a closed surface and by
// the model's flag), beyond through a neighbouring wall, and through given
// end points; with the corner test and the sampled nearest point.
#include "vuq_geometry/interface/fitting/gm_CrvIsOutOfSurfBnd.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/FittingTestSupport.h"
#include "vuq_geometry/interface/fitting/ax_scstpt1.h"

#include "nurbs/zb/zb_context.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using geotest::CurvePtr;
using geotest::SurfacePtr;

class CurveBeyondBoundary : public fittest::FittingModelFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(fittest::FittingModelFixture::SetUp());
        m_pSquare = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        ASSERT_TRUE(m_pSquare);
    }

    struct Result {
        int rc = -7;
        std::array<int, 4> flags{{-7, -7, -7, -7}};
        std::array<double, 4> amounts{{-7, -7, -7, -7}};
        double lastUv[2] = {-7, -7};
        double lastDist = -7, maxDist = -7;
    };

    Result Walk(const CurvePtr& pCurve)
    {
        Result r;
        r.rc = gm_CrvIsOutOfSurfBnd(m_adTol, pCurve.get(), m_pSquare.get(), nullptr, r.flags.data(), r.amounts.data(),
                                    r.lastUv, &r.lastDist, &r.maxDist);
        return r;
    }

    SurfacePtr m_pSquare;
};

struct Case {
    const char* name;
    geotest::Point3 a, b;
    std::array<int, 4> flags;
    std::array<double, 4> amounts;
    double maxDist;
};

TEST_F(CurveBeyondBoundary, HandWorkedLines)
{
    const double L = std::sqrt(1.0 + 0.05 * 0.05);
    const Case aCase[] = {
        {"inside", {0.2, 0.2, 0}, {0.8, 0.7, 0}, {0, 0, 0, 0}, {-1, -1, -1, -1}, 0.0},
        // The last sample lies 0.3 beyond u = 1, straight out: 2 x 0.3.
        {"squarely past u max", {0.5, 0.5, 0}, {1.3, 0.5, 0}, {0, 1, 0, 0}, {-1, 0.6, -1, -1}, 0.3},
        {"squarely past v min", {0.5, 0.5, 0}, {0.5, -0.25, 0}, {0, 0, 1, 0}, {-1, -1, 0.5, -1}, 0.25},
        // 1 above the plane and 0.05 beyond u = 1: the cosine is below a
        // tenth, so the tenth counts: 2 L / 10.
        {"grazing past u max", {0.5, 0.5, 1}, {1.05, 0.5, 1}, {0, 1, 0, 0}, {-1, 0.2 * L, -1, -1}, L},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        const Result r = Walk(geotest::Line(c.a, c.b));
        ASSERT_EQ(0, r.rc);
        EXPECT_EQ(c.flags, r.flags);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(c.amounts[k], r.amounts[k], 1e-9) << k;
        EXPECT_NEAR(c.maxDist, r.maxDist, 1e-9);
        EXPECT_NEAR(c.maxDist, r.lastDist, 1e-9);
        EXPECT_NEAR(std::clamp(c.b[0], 0.0, 1.0), r.lastUv[0], 1e-9);
        EXPECT_NEAR(std::clamp(c.b[1], 0.0, 1.0), r.lastUv[1], 1e-9);
    }
}

// Past the corner (1, 1) by (0.2, 0.2): both sides ask for 2 x 0.2√2 x
// cos 45° = 0.4; the rule is skipped on a closed surface and under the
// model's flag.
TEST_F(CurveBeyondBoundary, CornerRule)
{
    const CurvePtr pLine = geotest::Line({0.5, 0.5, 0}, {1.2, 1.2, 0});
    Result r = Walk(pLine);
    ASSERT_EQ(0, r.rc);
    EXPECT_EQ(1, r.flags[1] + r.flags[3]);
    EXPECT_EQ(0, r.flags[0] + r.flags[2]);
    EXPECT_NEAR(0.4, std::max(r.amounts[1], r.amounts[3]), 1e-9);

    ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(m_pzModel, 1);
    r = Walk(pLine);
    ASSERT_EQ(0, r.rc);
    EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), r.flags);
    ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(m_pzModel, 0);

    m_pSquare->uclsflg = 1;
    r = Walk(pLine);
    ASSERT_EQ(0, r.rc);
    EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), r.flags);
}

TEST_F(CurveBeyondBoundary, CornerTest)
{
    struct CornerCase {
        double u, v;
        int bnd, rc, corner, second;
    };
    const CornerCase aCase[] = {
        {1, 1 - 1e-7, 2, 0, 1, 4}, {1, 1e-7, 2, 0, 1, 3}, {1, 0.5, 2, 0, 0, -1}, {0, 0.999, 1, 0, 0, -1},
        {0, 0, 3, 0, 1, 1},        {1, 1, 4, 0, 1, 2},    {0.5, 0, 3, 0, 0, -1}, {0.5, 0, 5, 4, 0, -1},
    };
    QrvErrorLogScope zLog;
    for (const CornerCase& c : aCase) {
        int bCorner = -7, iSecond = -7;
        EXPECT_EQ(c.rc, gm_CheckNbfParamCorner(m_pSquare.get(), c.u, c.v, c.bnd, &bCorner, &iSecond))
            << c.u << "," << c.v << "," << c.bnd;
        EXPECT_EQ(c.corner, bCorner);
        EXPECT_EQ(c.second, iSecond);
    }
    EXPECT_TRUE(zLog.Has("gm_CheckNbfParamCorner", "Illegal value for fBnd"));
}

// The curve floats 0.05 above the square just inside u = 1, its neighbour
// is the wall x = 1.1: the tangent planes meet 0.1 beyond u = 1, so that
// side asks for 2 x 0.1. A neighbour within 2 degrees of the square gives
// nothing.
TEST_F(CurveBeyondBoundary, NeighbouringSurface)
{
    const CurvePtr pEdge = geotest::Line({0.95, 0.2, 0.05}, {0.95, 0.8, 0.05});
    const SurfacePtr pWall = geotest::Plane({1.1, -1, -1}, {0, 3, 0}, {0, 0, 2});
    const double dSlope = std::tan(M_PI / 180.0);
    const SurfacePtr pShallow = geotest::Plane({1.1, -1, 0}, {1, 0, dSlope}, {0, 3, 0});
    std::array<int, 4> aiFlags;
    std::array<double, 4> adAmounts;
    ASSERT_EQ(0, gm_CrvIsOutOfSurfBnd2(m_adTol, pEdge.get(), nullptr, nullptr, m_pSquare.get(), nullptr, 0.05, 1,
                                       pWall.get(), nullptr, 0.15, aiFlags.data(), adAmounts.data(), nullptr,
                                       nullptr, nullptr));
    EXPECT_EQ((std::array<int, 4>{0, 1, 0, 0}), aiFlags);
    EXPECT_NEAR(0.2, adAmounts[1], 1e-9);

    ASSERT_EQ(0, gm_CrvIsOutOfSurfBnd2(m_adTol, pEdge.get(), nullptr, nullptr, m_pSquare.get(), nullptr, 0.05, 1,
                                       pShallow.get(), nullptr, 0.15, aiFlags.data(), adAmounts.data(), nullptr,
                                       nullptr, nullptr));
    EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), aiFlags);
    ASSERT_EQ(0, gm_CrvIsOutOfSurfBnd2(m_adTol, pEdge.get(), nullptr, nullptr, m_pSquare.get(), nullptr, 0.05, 0,
                                       nullptr, nullptr, 0.15, aiFlags.data(), adAmounts.data(), nullptr, nullptr,
                                       nullptr));
    EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), aiFlags);
}

// End points apart from the curve are walked too; one on the curve's end
// changes nothing.
TEST_F(CurveBeyondBoundary, GivenEndPoints)
{
    const CurvePtr pInside = geotest::Line({0.2, 0.5, 0}, {0.8, 0.5, 0});
    const double adBefore[3] = {-0.1, 0.5, 0}, adOnStart[3] = {0.2, 0.5, 0}, adAfter[3] = {0.8, 1.2, 0};
    std::array<int, 4> aiFlags;
    std::array<double, 4> adAmounts;
    double dMax = 0;
    ASSERT_EQ(0, gm_CrvIsOutOfSurfBnd2(m_adTol, pInside.get(), adBefore, adAfter, m_pSquare.get(), nullptr, -1, 0,
                                       nullptr, nullptr, -1, aiFlags.data(), adAmounts.data(), nullptr, nullptr,
                                       &dMax));
    EXPECT_EQ((std::array<int, 4>{1, 0, 0, 1}), aiFlags);
    EXPECT_NEAR(0.2, adAmounts[0], 1e-9);
    EXPECT_NEAR(0.4, adAmounts[3], 1e-9);
    EXPECT_NEAR(0.2, dMax, 1e-9);
    ASSERT_EQ(0, gm_CrvIsOutOfSurfBnd2(m_adTol, pInside.get(), adOnStart, nullptr, m_pSquare.get(), nullptr, -1, 0,
                                       nullptr, nullptr, -1, aiFlags.data(), adAmounts.data(), nullptr, nullptr,
                                       &dMax));
    EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), aiFlags);

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, gm_CrvIsOutOfSurfBnd(m_adTol, pInside.get(), m_pSquare.get(), nullptr, nullptr, adAmounts.data(),
                                      nullptr, nullptr, nullptr));
    EXPECT_EQ(1, gm_CrvIsOutOfSurfBnd(m_adTol, nullptr, m_pSquare.get(), nullptr, aiFlags.data(), adAmounts.data(),
                                      nullptr, nullptr, nullptr));
    EXPECT_EQ(-1.0, adAmounts[2]);
}

TEST_F(CurveBeyondBoundary, ThreadTolerancesComeBack)
{
    const ZB_TOL zBefore = zbGetThreadContext()->zTol;
    Walk(geotest::Line({0.5, 0.5, 0}, {1.3, 0.5, 0}));
    const ZB_TOL zAfter = zbGetThreadContext()->zTol;
    EXPECT_EQ(zBefore.pnttol, zAfter.pnttol);
    EXPECT_EQ(zBefore.undflw, zAfter.undflw);
    EXPECT_EQ(zBefore.fittol, zAfter.fittol);
}

// Twice as far from the axis as the quarter cylinder, at angle 0.5 and
// height 0.3: the sampled foot lies near (cos 0.5, sin 0.5, 0.3), 1 away.
TEST_F(CurveBeyondBoundary, SampledNearestPoint)
{
    const SurfacePtr pCyl = geotest::CylinderPatch({0, 0, 0}, 1.0, 0.0, M_PI / 2, 0.0, 1.0);
    const double adP[3] = {2 * std::cos(0.5), 2 * std::sin(0.5), 0.3};
    double adFoot[3] = {}, adUv[2] = {-1, -1}, d = -1;
    int iExtra = -1;
    ASSERT_EQ(0, ax_scstpt1(m_adTol, adP, pCyl.get(), 0, adFoot, adUv, &d, &iExtra));
    EXPECT_NEAR(1.0, d, 1e-3);
    EXPECT_NEAR(std::cos(0.5), adFoot[0], 0.03);
    EXPECT_NEAR(std::sin(0.5), adFoot[1], 0.03);
    EXPECT_NEAR(0.3, adFoot[2], 0.03);
    EXPECT_GT(adUv[0], 0.0);
    EXPECT_LT(adUv[0], 1.0);
    EXPECT_EQ(0, iExtra);
}

} // namespace
