// Surface widths, curve heights along an axis and curve sides of a plane,
// against patches and curves measured by hand.
#include "vuq_geometry/interface/plane_box/gm_CalcHeightRangeForNbcAlongAxis.h"
#include "vuq_geometry/interface/plane_box/gm_CalcWidthOfSurfaceRange.h"
#include "vuq_geometry/interface/plane_box/gm_ClassifyNbcOverPlane.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using fittest::CurveFitFixture;
using fittest::kCalcTol;

class SurfaceRangeMeasures : public CurveFitFixture {};

TEST_F(SurfaceRangeMeasures, WidthIsTheLongestOfThreeIsoCurves)
{
    // Constant-u curves 5 long; a trapezoid whose constant-v curves are 4,
    // 3 and 2 long at v = 0, 0.5, 1.
    geotest::SurfacePtr pRect = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 5, 0});
    const double adNet[16] = {0, 0, 0, 1, 1, 3, 0, 1, 4, 0, 0, 1, 3, 3, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pzTrap = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adNet, adKnot, adKnot, &pzTrap));
    geotest::SurfacePtr pTrap(pzTrap);
    geotest::SetFlags(pzTrap, 0);
    struct Case {
        const NF_SURFACE* pz;
        int iIsoU;
        double s1, want;
    };
    const Case aCase[] = {
        {pRect.get(), 1, 1.0, 5.0}, {pRect.get(), 1, 0.5, 2.5}, {pRect.get(), 0, 1.0, 2.0},
        {pTrap.get(), 0, 1.0, 4.0}, {pTrap.get(), 0, 0.5, 2.0},
    };
    for (const Case& c : aCase) {
        double d = -7.0;
        ASSERT_EQ(0, gm_CalcWidthOfSurfaceRange(kCalcTol, c.pz, c.iIsoU, 0.0, 1.0, 0.0, c.s1, &d));
        EXPECT_NEAR(c.want, d, 1e-9);
    }
    // An iso-curve outside the range fails and leaves the width alone, even
    // after the first curve was measured.
    double d = -7.0;
    EXPECT_EQ(11, gm_CalcWidthOfSurfaceRange(kCalcTol, pRect.get(), 1, 0.0, 4.0, 0.0, 1.0, &d));
    EXPECT_EQ(-7.0, d);
    EXPECT_EQ(1, gm_CalcWidthOfSurfaceRange(kCalcTol, pRect.get(), 1, 0.0, 1.0, 0.0, 1.0, nullptr));
}

TEST_F(SurfaceRangeMeasures, HeightRangeAlongAnAxis)
{
    const double adO[3] = {0, 0, 0};
    double dLow = 9, dHigh = 9, adLow[3], adHigh[3];
    geotest::CurvePtr pLine = geotest::Line({0, 0, 1}, {0, 0, 4});
    const double adZ[3] = {0, 0, 1};
    ASSERT_EQ(0, gm_CalcHeightRangeForNbcAlongAxis(kCalcTol, pLine.get(), adO, adZ, &dLow, &dHigh, adLow, adHigh));
    EXPECT_NEAR(1.0, dLow, 1e-12);
    EXPECT_NEAR(4.0, dHigh, 1e-12);
    EXPECT_NEAR(1.0, adLow[2], 1e-12);
    EXPECT_NEAR(4.0, adHigh[2], 1e-12);

    // A half circle of radius 2 from (2, 0, 0) to (-2, 0, 0) measured along
    // y: lowest 0 at its start (the end ties and does not replace it),
    // highest 2 at the apex, which a sample hits at the middle knot.
    geotest::CurvePtr pArc = geotest::Arc({0, 0, 0}, 2.0, 0.0, M_PI, 2);
    const double adY[3] = {0, 1, 0};
    ASSERT_EQ(0, gm_CalcHeightRangeForNbcAlongAxis(kCalcTol, pArc.get(), adO, adY, &dLow, &dHigh, adLow, adHigh));
    EXPECT_NEAR(0.0, dLow, 1e-12);
    EXPECT_NEAR(2.0, adLow[0], 1e-12);
    EXPECT_NEAR(2.0, dHigh, 1e-12);
    EXPECT_NEAR(0.0, adHigh[0], 1e-12);
    dLow = 9;
    EXPECT_EQ(99, gm_CalcHeightRangeForNbcAlongAxis(kCalcTol, nullptr, adO, adY, &dLow, nullptr, nullptr, nullptr));
    EXPECT_EQ(9.0, dLow);
}

TEST_F(SurfaceRangeMeasures, CurveSidesOfAPlane)
{
    // Quadratics over z = 0 with ends at height 1 and a middle control
    // point at -1 (the curve (1 - 2t)^2 only touches the plane), at -3 (the
    // curve dips to -1) and at 0.05 (nothing beyond 0.1 below).
    auto Quad = [](double zMid) {
        const double ad[12] = {0, 0, 1, 1, 1, 0, zMid, 1, 2, 0, 1, 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pz));
        return geotest::CurvePtr(pz);
    };
    const double adO[3] = {0, 0, 0}, adN[3] = {0, 0, 1};
    struct Case {
        double zMid;
        int iAbove, iBelow;
    };
    const Case aCase[] = {{-1.0, 1, 0}, {-3.0, 1, 1}, {0.05, 1, 0}};
    for (const Case& c : aCase) {
        geotest::CurvePtr p = Quad(c.zMid);
        int iAbove = 7, iBelow = 7;
        ASSERT_EQ(0, gm_ClassifyNbcOverPlane(kCalcTol, 0.1, p.get(), adO, adN, &iAbove, &iBelow));
        EXPECT_EQ(c.iAbove, iAbove) << c.zMid;
        EXPECT_EQ(c.iBelow, iBelow) << c.zMid;
    }
    // Below the plane, reversed normal: the sides swap.
    geotest::CurvePtr p = Quad(-3.0);
    const double adDown[3] = {0, 0, -1};
    int iAbove = 7, iBelow = 7;
    ASSERT_EQ(0, gm_ClassifyNbcOverPlane(kCalcTol, 0.1, p.get(), adO, adDown, &iAbove, &iBelow));
    EXPECT_EQ(1, iAbove);
    EXPECT_EQ(1, iBelow);
    ASSERT_EQ(0, gm_ClassifyNbcOverPlane(kCalcTol, 0.1, p.get(), adO, adN, nullptr, nullptr));
    iAbove = 7;
    EXPECT_EQ(99, gm_ClassifyNbcOverPlane(kCalcTol, 1e-11, p.get(), adO, adN, &iAbove, nullptr));
    EXPECT_EQ(7, iAbove);
}

} // namespace
