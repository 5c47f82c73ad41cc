// The straight-curve test on known cubics, over ranges starting at 0 and
// elsewhere.
#include "gr_geometry/extension_vertex/gr_mcCkOnLn2.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using apxt::kTol;

// Rows with dAngle 0 test the distance alone. A raise of 0.002 departs by about 0.00089 and one of
// 0.003 by about 0.00133, which puts the fitting tolerance between them. The 0.002 bend also
// leaves its start at about 0.002 radians, inside the limit 0.01 but outside 0.001.
TEST(GrMcCkOnLnTest, StraightAndBentCurves)
{
    // A Bezier cubic from (0,0,0) to (3,0,0) with its second point raised by
    // h departs at most 4/9 h from the chord and leaves its start at about h
    // radians.
    struct Case {
        const char* acName;
        std::vector<double> vXyz;
        double dAngle;
        int bStraight;
    } const aCase[] = {
        {"line", {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}, 0.0, 1},
        {"line, angle tested", {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}, 0.01, 1},
        {"bend within tolerance", {0, 0, 0, 1, 0.002, 0, 2, 0, 0, 3, 0, 0}, 0.0, 1},
        {"bend within tolerance, loose angle", {0, 0, 0, 1, 0.002, 0, 2, 0, 0, 3, 0, 0}, 0.01, 1},
        {"bend within tolerance, tight angle", {0, 0, 0, 1, 0.002, 0, 2, 0, 0, 3, 0, 0}, 0.001, 0},
        {"bend beyond tolerance", {0, 0, 0, 1, 0.003, 0, 2, 0, 0, 3, 0, 0}, 0.0, 0},
        {"overshoot past the end", {0, 0, 0, 1, 0, 0, 4, 0, 0, 3, 0, 0}, 0.0, 0},
        {"closed loop", {0, 0, 0, 1, 1, 0, -1, 1, 0, 0, 0, 0}, 0.0, 0},
        {"closed, collapsed", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0.0, 1},
    };
    // The range 2 to 5 divides the derivatives by 3 but keeps their directions, so both ranges
    // must give the same answers.
    for (const auto& range : {std::pair<double, double>{0.0, 1.0}, {2.0, 5.0}}) {
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + " from " + std::to_string(range.first));
            grh::CurveHolder zC;
            zC.p = apxt::MakeCurve(4, c.vXyz, {0, 0, 0, 0, 1, 1, 1, 1}, range.first, range.second);
            const double w = range.second - range.first;
            // An uneven split; its inner parameter lies near the largest departure of the raised
            // cubics, at a third of the range, where the sample at 0.3 already sees 0.441 h.
            const std::vector<double> vParam{range.first, range.first + 0.3 * w, range.second};
            // Neither 0 nor 1, so a flag left unwritten fails the comparison.
            int bStraight = -1;
            ASSERT_EQ(0, mcCkOnLn2(kTol, c.dAngle, 3, vParam.data(), zC.p, &bStraight));
            EXPECT_EQ(c.bStraight, bStraight);
            if (c.dAngle <= 0.0) {
                bStraight = -1;
                ASSERT_EQ(0, mcCkOnLn(kTol, 3, vParam.data(), zC.p, &bStraight));
                EXPECT_EQ(c.bStraight, bStraight);
            }
        }
    }
}

// Only the piece between the first and last parameter is tested.
TEST(GrMcCkOnLnTest, OnlyThePieceBetweenTheParametersCounts)
{
    grh::CurveHolder zC;
    // The polyline turns at (1, 0, 0), at parameter 4 in the middle of 2 to 6. The piece up to 4
    // is straight; over the whole range the corner lies about 0.45 from the chord.
    zC.p = apxt::MakeCurve(2, {0, 0, 0, 1, 0, 0, 2, 1, 0}, {0, 0, 0.5, 1, 1}, 2.0, 6.0);
    const double adFirst[] = {2.0, 3.0, 4.0}, adBoth[] = {2.0, 4.5, 6.0};
    int bStraight = -1;
    ASSERT_EQ(0, mcCkOnLn(kTol, 3, adFirst, zC.p, &bStraight));
    EXPECT_EQ(1, bStraight);
    ASSERT_EQ(0, mcCkOnLn(kTol, 3, adBoth, zC.p, &bStraight));
    EXPECT_EQ(0, bStraight);
    // One parameter bounds no piece, so the call is refused although the array itself is valid.
    EXPECT_EQ(1, mcCkOnLn(kTol, 1, adBoth, zC.p, &bStraight));
    EXPECT_EQ(1, mcCkOnLn(kTol, 3, adBoth, zC.p, nullptr));
}

} // namespace
