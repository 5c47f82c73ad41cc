// The radius measure of two curvatures and the curvature of a curve.
#include "vuq_geometry/check/gm_CalcCurvatureRadiusDifference.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// One row of the table: two curvatures, the measure expected of them and a name. The name becomes
// part of the test's name, so it must be unique and hold letters, digits or underscores.
struct MeasureCase {
    const char* acName;
    double a, b, dMeasure;
};

class CurvatureRadiusDifferenceTest : public ::testing::TestWithParam<MeasureCase> {};

// Radii 1 and 2: |1 - 2| over their mean 1.5; a straight side against a
// curved one is the largest difference, 2.
TEST_P(CurvatureRadiusDifferenceTest, MeasuredOnRadii)
{
    // Starts at a value the measure cannot take, so the second check fails if the out argument is
    // not written.
    double d = -1.0;
    EXPECT_NEAR(GetParam().dMeasure, gm_CalcCurvatureRadiusDifference(1e-12, GetParam().a, GetParam().b, &d), 1e-12);
    EXPECT_NEAR(GetParam().dMeasure, d, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Values, CurvatureRadiusDifferenceTest,
                         ::testing::Values(MeasureCase{"BothStraight", 0.0, 0.0, 0.0},
                                           MeasureCase{"StraightAndCurved", 0.0, 1.0, 2.0},
                                           MeasureCase{"CurvedAndStraight", 0.5, 0.0, 2.0},
                                           MeasureCase{"Equal", 1.0, 1.0, 0.0},
                                           MeasureCase{"RadiiOneAndTwo", 1.0, 0.5, 1.0 / 1.5},
                                           MeasureCase{"BelowUnderflow", 1e-13, 1.0, 2.0}),
                         [](const ::testing::TestParamInfo<MeasureCase>& info) {
                             return std::string(info.param.acName);
                         });

// The quarter of the circle of radius 2 has curvature 1/2 everywhere; a
// line 0.
TEST(CurvatureValue, CircleAndLine)
{
    const double TOL[3] = {1e-7, 1e-14, 1e-6};
    const double s = std::sqrt(0.5);
    // Points are stored multiplied by their weight: the middle one is the corner (2, 2) with
    // weight s, hence 2s, 2s, 0, s. That weight makes the quadratic an exact circular arc.
    const double adArc[12] = {2, 0, 0, 1, 2 * s, 2 * s, 0, s, 0, 2, 0, 1};
    const double adKnot3[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzArc = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adArc, adKnot3, 3, 1, &pzArc));
    // Speed varies along a rational arc, so the same 0.5 at both ends and off centre confirms the
    // division by its cube.
    for (double t : {0.0, 0.3, 1.0}) {
        double k = 0.0;
        ASSERT_EQ(0, gm_CalcNbcCurvatureValue(TOL, pzArc, t, &k));
        EXPECT_NEAR(0.5, k, 1e-9) << t;
    }
    nwFreNbs(&pzArc);
    // From (0, 0, 0) to (3, 4, 0): the speed is 5, so the 0 comes from the cross product and not
    // from the speed test.
    const double adLine[8] = {0, 0, 0, 1, 3, 4, 0, 1};
    const double adKnot2[4] = {0, 0, 1, 1};
    NW_CURVE* pzLine = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adLine, adKnot2, 3, 0, &pzLine));
    double k = -1.0;
    ASSERT_EQ(0, gm_CalcNbcCurvatureValue(TOL, pzLine, 0.5, &k));
    EXPECT_NEAR(0.0, k, 1e-12);
    nwFreNbs(&pzLine);
}

} // namespace
