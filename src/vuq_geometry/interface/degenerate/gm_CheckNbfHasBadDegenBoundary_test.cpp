// Badly degenerate curves and boundaries on control polygons placed by hand.
#include "vuq_geometry/interface/degenerate/gm_CheckNbfHasBadDegenBoundary.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using fittest::CurveFitFixture;
using fittest::kCalcTol;
using geotest::CurvePtr;

CurvePtr Curve(int k, const std::vector<double>& vdKnot, const std::vector<std::array<double, 3>>& vP)
{
    std::vector<double> v;
    for (const auto& p : vP)
        v.insert(v.end(), {p[0], p[1], p[2], 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(k, static_cast<int>(vP.size()), v.data(), vdKnot.data(), 3, 0, &pz));
    return CurvePtr(pz);
}

const std::vector<double> kBezier3 = {0, 0, 0, 0, 1, 1, 1, 1};

class BadDegen : public CurveFitFixture {};

TEST_F(BadDegen, ControlPolygonOfTheBezierForm)
{
    // Tiny: every leg within 0.01. Doubled point: a zero leg. A quadratic
    // of two spans whose own middle leg is 2 long; its Bezier polygon halves
    // that leg, so all legs are within 1.5.
    CurvePtr pTiny = Curve(4, kBezier3, {{0, 0, 0}, {0.003, 0, 0}, {0.006, 0.001, 0}, {0.009, 0, 0}});
    CurvePtr pDouble = Curve(4, kBezier3, {{0, 0, 0}, {0, 0, 0}, {0.006, 0.001, 0}, {0.009, 0, 0}});
    CurvePtr pTwoSpan = Curve(3, {0, 0, 0, 0.5, 1, 1, 1}, {{0, 0, 0}, {0.1, 0, 0}, {0.1, 2, 0}, {0.2, 2, 0}});
    struct Case {
        const NW_CURVE* pz;
        double x;
        int iFlag;
    };
    const Case aCase[] = {{pTiny.get(), 0.01, 1}, {pTiny.get(), 0.002, 0}, {pDouble.get(), 0.01, 2},
                          {pDouble.get(), 0.001, 2}, {pTwoSpan.get(), 1.5, 1}, {pTwoSpan.get(), 0.9, 0}};
    for (const Case& c : aCase) {
        int iFlag = 7;
        ASSERT_EQ(0, gm_CheckNbcIsBadDegen(kCalcTol, c.x, c.pz, 1, &iFlag, nullptr, nullptr));
        EXPECT_EQ(c.iFlag, iFlag) << c.x;
    }
    double adLegs[2] = {9, 9}, adGaps[2] = {9, 9};
    int iFlag = 7;
    ASSERT_EQ(0, gm_CheckNbcIsBadDegen(kCalcTol, 1.5, pTwoSpan.get(), 1, &iFlag, adLegs, adGaps));
    EXPECT_NEAR(0.1, adLegs[0], 1e-12);
    EXPECT_NEAR(0.1, adLegs[1], 1e-12);
    EXPECT_NEAR(0.5, adGaps[0], 1e-12);
    EXPECT_NEAR(0.5, adGaps[1], 1e-12);
    iFlag = 7;
    EXPECT_EQ(2, gm_CheckNbcIsBadDegen(kCalcTol, 1.5, pTwoSpan.get(), 4, &iFlag, adLegs, adGaps));
    EXPECT_EQ(7, iFlag);
}

TEST_F(BadDegen, EndAndJointControlPoints)
{
    // eps = 1e-5 / 3 for a cubic.
    CurvePtr pEnd = Curve(4, kBezier3, {{0, 0, 0}, {2e-6, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    CurvePtr pClean = Curve(4, kBezier3, {{0, 0, 0}, {1e-5, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    // A triple interior knot: the joint P3 nearly sits on P2.
    CurvePtr pJoint3 = Curve(4, {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1},
                             {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 1 + 2e-6, 0}, {3, 0, 0}, {4, 1, 0}, {5, 0, 0}});
    // A double knot: no joint, nothing is compared inside.
    CurvePtr pJoint2 = Curve(4, {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1},
                             {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 1 + 2e-6, 0}, {3, 0, 0}, {4, 1, 0}});
    struct Case {
        const NW_CURVE* pz;
        int iFlag;
    };
    const Case aCase[] = {{pEnd.get(), 1}, {pClean.get(), 0}, {pJoint3.get(), 1}, {pJoint2.get(), 0}};
    for (const Case& c : aCase) {
        int iFlag = 7;
        ASSERT_EQ(0, gm_CheckNbcIsBadDegen(kCalcTol, 1.0, c.pz, 2, &iFlag, nullptr, nullptr));
        EXPECT_EQ(c.iFlag, iFlag);
    }
}

TEST_F(BadDegen, PointsAtTheKnots)
{
    // Straight cubics 0.003 long with points at knots 0, 0.5, 1: one span
    // uses x as given, two spans halve it, the Bezier form doubles it.
    CurvePtr pOne = Curve(4, kBezier3, {{0, 0, 0}, {0.001, 0, 0}, {0.002, 0, 0}, {0.003, 0, 0}});
    CurvePtr pTwo = Curve(4, {0, 0, 0, 0, 0.5, 1, 1, 1, 1},
                          {{0, 0, 0}, {0.00075, 0, 0}, {0.0015, 0, 0}, {0.00225, 0, 0}, {0.003, 0, 0}});
    CurvePtr pBez = Curve(4, {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1},
                          {{0, 0, 0}, {0.0005, 0, 0}, {0.001, 0, 0}, {0.0015, 0, 0}, {0.002, 0, 0}, {0.0025, 0, 0},
                           {0.003, 0, 0}});
    struct Case {
        const NW_CURVE* pz;
        double x;
        int iFlag;
    };
    const Case aCase[] = {{pOne.get(), 0.0031, 1}, {pOne.get(), 0.0029, 0}, {pTwo.get(), 0.0059, 0},
                          {pTwo.get(), 0.0061, 1}, {pBez.get(), 0.0016, 1}, {pBez.get(), 0.0014, 0}};
    for (const Case& c : aCase) {
        int iFlag = 7;
        ASSERT_EQ(0, gm_CheckNbcIsBadDegen(kCalcTol, c.x, c.pz, 3, &iFlag, nullptr, nullptr));
        EXPECT_EQ(c.iFlag, iFlag) << c.x;
    }
}

TEST_F(BadDegen, ExactlyDegenerateBoundariesAreSkipped)
{
    // The edge u = 0 collapses to the origin; the others are 1 long.
    const double adNet[16] = {0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adNet, adKnot, adKnot, &pz));
    geotest::SurfacePtr p(pz);
    geotest::SetFlags(pz, 0);
    int aiFlag[4] = {7, 7, 7, 7};
    double adLegs[8];
    ASSERT_EQ(0, gm_CheckNbfHasBadDegenBoundary(kCalcTol, 2.0, pz, 1, aiFlag, adLegs, nullptr));
    EXPECT_EQ(7, aiFlag[0]);
    EXPECT_EQ(1, aiFlag[1]) << "1 long, within 2";
    EXPECT_EQ(1, aiFlag[2]);
    EXPECT_EQ(1, aiFlag[3]);
    EXPECT_NEAR(1.0, adLegs[2], 1e-12);
    EXPECT_EQ(1, gm_CheckNbfHasBadDegenBoundary(kCalcTol, 2.0, pz, 1, nullptr, nullptr, nullptr));
}

} // namespace
