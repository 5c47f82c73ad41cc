// The check of projected points against the cubic through some of them:
// acceptance at the fitting tolerance, the worst point, the pass-point
// knots and the thread tolerances left as they were.
#include "gr_geometry/gr_CheckProjectedCurve.h"

#include "gr_geometry/GrGeometryTestSupport.h"
#include "gr_geometry/gr_mcCrNbCv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace grtest;

namespace {

const double kFit[3] = {1e-6, 1e-12, 1e-3};

// The straight cubic from (0, 0, 0) to (2, 0, 0) through (1, 0, 0): knots
// 0 0 0 0 0.5 1 1 1 1 and the curve point x = 2 t.
CurvePtr StraightCubic()
{
    const double adP[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0}, T[3] = {1, 0, 0};
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, gr_mcCrNbCv(kFit, 3, adP, T, T, &p));
    return CurvePtr(p);
}

} // namespace

TEST(GrCheckProjectedCurve, AcceptsUpToTheFittingToleranceAndNamesTheWorst)
{
    CurvePtr c = StraightCubic();
    ASSERT_NE(nullptr, c);
    const double adPass[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
    const int32_t aiIndex[3] = {0, 2, 4};
    struct Case {
        const char* what;
        double y1, y3;
        int32_t iAccepted, iWorst;
    } aCase[] = {
        {"on the curve", 0.0, 0.0, 1, -7},
        {"exactly the fitting tolerance", 1e-3, -1e-3, 1, -7},
        {"first beyond", 1.1e-3, 1e-3, 0, 1},
        {"second beyond", 5e-4, -2e-3, 0, 3},
    };
    for (const Case& k : aCase) {
        const double adPoints[15] = {0, 0, 0, 0.5, k.y1, 0, 1, 0, 0, 1.5, k.y3, 0, 2, 0, 0};
        int32_t iAccepted = -1, iWorst = -7;
        ASSERT_EQ(0, gr_CheckProjectedCurve(kFit, 5, adPoints, 0, c.get(), 3, adPass, aiIndex, &iAccepted, &iWorst))
            << k.what;
        EXPECT_EQ(k.iAccepted, iAccepted) << k.what;
        EXPECT_EQ(k.iWorst, iWorst) << k.what;
    }
}

TEST(GrCheckProjectedCurve, PassPointsAreMeasuredAtTheirKnots)
{
    CurvePtr c = StraightCubic();
    ASSERT_NE(nullptr, c);
    // Every projected point a pass point: nothing to measure but rounding.
    const double adPass[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
    const int32_t aiAll[3] = {0, 1, 2};
    int32_t iAccepted = 0, iWorst = -1;
    ASSERT_EQ(0, gr_CheckProjectedCurve(kFit, 3, adPass, 0, c.get(), 3, adPass, aiAll, &iAccepted, &iWorst));
    EXPECT_EQ(1, iAccepted);

    // Pass point 1 said to lie at (1.5, 0, 0): projected point 1 there is on
    // the curve, but with the coincidence flag it is measured at pass point
    // 1's knot 0.5, the curve point (1, 0, 0), half a unit away.
    const double adClaimed[9] = {0, 0, 0, 1.5, 0, 0, 2, 0, 0};
    const double adPoints[12] = {0, 0, 0, 1.5, 0, 0, 1, 0, 0, 2, 0, 0};
    const int32_t aiIndex[3] = {0, 2, 3};
    for (int32_t iFlag : {0, 1}) {
        iAccepted = -1;
        iWorst = -1;
        ASSERT_EQ(0, gr_CheckProjectedCurve(kFit, 4, adPoints, iFlag, c.get(), 3, adClaimed, aiIndex, &iAccepted,
                                            &iWorst));
        EXPECT_EQ(iFlag == 0 ? 1 : 0, iAccepted) << iFlag;
        EXPECT_EQ(iFlag == 0 ? -1 : 1, iWorst) << iFlag;
    }
}

TEST(GrCheckProjectedCurve, RestoresTheThreadTolerancesAndRefusesBadInput)
{
    CurvePtr c = StraightCubic();
    ASSERT_NE(nullptr, c);
    const double adPass[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
    const int32_t aiIndex[3] = {0, 1, 2};
    ToleranceScope zScope;
    double adBefore[2], dFitBefore;
    nfGetTol(adBefore, &dFitBefore);
    int32_t iAccepted = -1, iWorst = -1;
    ASSERT_EQ(0, gr_CheckProjectedCurve(kFit, 3, adPass, 0, c.get(), 3, adPass, aiIndex, &iAccepted, &iWorst));
    double adAfter[2], dFitAfter;
    nfGetTol(adAfter, &dFitAfter);
    EXPECT_EQ(adBefore[0], adAfter[0]);
    EXPECT_EQ(adBefore[1], adAfter[1]);
    EXPECT_EQ(dFitBefore, dFitAfter);

    EXPECT_EQ(1, gr_CheckProjectedCurve(kFit, 3, adPass, 0, c.get(), 3, adPass, aiIndex, nullptr, &iWorst));
    EXPECT_EQ(1, gr_CheckProjectedCurve(kFit, 3, adPass, 0, c.get(), 3, adPass, aiIndex, &iAccepted, nullptr));
    iAccepted = 1;
    const double adBad[3] = {1e-9, 1e-12, 1e-3}; // coincidence tolerance too small for the library
    EXPECT_EQ(2, gr_CheckProjectedCurve(adBad, 3, adPass, 0, c.get(), 3, adPass, aiIndex, &iAccepted, &iWorst));
    EXPECT_EQ(0, iAccepted);
    nfGetTol(adAfter, &dFitAfter);
    EXPECT_EQ(adBefore[0], adAfter[0]);
    iAccepted = 1;
    EXPECT_EQ(27, gr_CheckProjectedCurve(kFit, 0, adPass, 0, c.get(), 3, adPass, aiIndex, &iAccepted, &iWorst));
    EXPECT_EQ(0, iAccepted);
}
