/*
 * Checks joining and gap repair on small curves whose results can be worked out by hand: lines, a
 * quarter circle, and a cubic with a jump at 0.5. The join tests compare the result with its
 * inputs through the length-proportional parameter map, and the repair tests count control points
 * and look at which side's end point survives. Curves kept in the fixture members are freed in
 * TearDown, while locals are freed by the test that made them.
 */
#include "nurbs/nw/nw_join.h"

#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_insert_testing.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_memory.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

// The cosine of 45 degrees, the middle weight that makes a quadratic with a right-angled control
// polygon an exact quarter circle.
const double c_dH = std::sqrt(0.5);

class NwJoin : public ThreadTolTest {
protected:
    void TearDown() override
    {
        // Runs before the base class is torn down; a member that a test has already freed or never
        // set is passed along as well.
        for (NW_CURVE** pp : {&m_pzA, &m_pzB, &m_pzResult})
            nwFreNbs(pp);
        ThreadTolTest::TearDown();
    }
    NW_CURVE* m_pzA = nullptr;
    NW_CURVE* m_pzB = nullptr;
    NW_CURVE* m_pzResult = nullptr;
};

NW_CURVE* Line(const Pnt& a, const Pnt& b)
{
    return Curve(2, {{a[0], a[1], a[2], 1}, {b[0], b[1], b[2], 1}}, {0, 0, 1, 1});
}

// Lengths 1 and 3 place the joint at 1 / (1 + 3) = 0.25. The whole curve then runs at constant
// speed, so the point at t is (4t, 0, 0).
TEST_F(NwJoin, LinesJoinWithLengthProportionalParameters)
{
    m_pzA = Line({0, 0, 0}, {1, 0, 0});
    m_pzB = Line({1, 0, 0}, {4, 0, 0});
    ASSERT_EQ(nwConNbs(&kTol, m_pzA, m_pzB, &m_pzResult), 0);
    EXPECT_EQ(m_pzResult->mord, 2);
    EXPECT_EQ(m_pzResult->ncpnt, 3);
    const std::vector<double> vdKnot = Knots(m_pzResult);
    ASSERT_EQ(vdKnot.size(), 5u);
    EXPECT_NEAR(vdKnot[2], 0.25, 1e-12);
    // Exact comparison is justified because the knots are divided by the last one: 0 stays 0 and
    // the last becomes 1.
    EXPECT_EQ(vdKnot[0], 0.0);
    EXPECT_EQ(vdKnot[4], 1.0);
    for (double t : {0.0, 0.1, 0.25, 0.6, 1.0})
        EXPECT_LT(Dist(Eval(m_pzResult, t), {4 * t, 0, 0}), 1e-12);
}

TEST_F(NwJoin, DirectionsAreChosenByTheMeetingEnds)
{
    struct Case {
        Pnt a0, a1, b0, b1;
    };
    // The joined curve always runs from (0,0,0) over (1,0,0) to (1,2,0).
    const Case aCase[] = {
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 2, 0}},  // end to start
        {{1, 0, 0}, {0, 0, 0}, {1, 2, 0}, {1, 0, 0}},  // start to end: both reversed
        {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {1, 0, 0}},  // end to end
        {{1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 2, 0}},  // start to start
    };
    int k = 0;
    for (const Case& c : aCase) {
        SCOPED_TRACE(k++);
        NW_CURVE* pzA = Line(c.a0, c.a1);
        NW_CURVE* pzB = Line(c.b0, c.b1);
        NW_CURVE* pzJoined = nullptr;
        ASSERT_EQ(nwConNbs(&kTol, pzA, pzB, &pzJoined), 0);
        const bool bForward = Dist(Eval(pzJoined, 0), {0, 0, 0}) < 1e-12;
        const double s = bForward ? 1.0 : -1.0;
        const double o = bForward ? 0.0 : 1.0;
        // The two lines have lengths 1 and 2, so the corner lies at 1/3 from the start.
        EXPECT_LT(Dist(Eval(pzJoined, o + s * 1.0 / 3), {1, 0, 0}), 1e-12);
        EXPECT_LT(Dist(Eval(pzJoined, o + s * 1.0), {1, 2, 0}), 1e-12);
        nwFreNbs(&pzA);
        nwFreNbs(&pzB);
        nwFreNbs(&pzJoined);
    }
    m_pzA = Line({0, 0, 0}, {1, 0, 0});
    // The four end distances are 1, 3, 2 and 2, so no pairing is close enough.
    m_pzB = Line({2, 0, 0}, {3, 0, 0});
    EXPECT_EQ(nwConNbs(&kTol, m_pzA, m_pzB, &m_pzResult), 12);
    EXPECT_EQ(Top().strComment, "can not join");
    EXPECT_EQ(m_pzResult, nullptr);
}

TEST_F(NwJoin, CubicAndRationalArcJoinAtCommonOrder)
{
    // The cubic ends where the quadratic arc starts, at (1, 0, 0). The arc is raised to order 4,
    // so the joint follows the four start knots and fills indices 4 to 6.
    m_pzA = Curve(4, {{-3, 1, 0, 1}, {-2, 2, 1, 1}, {-1, -1, 0, 1}, {1, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    m_pzB = Curve(3, {{1, 0, 0, 1}, {1, 1, 0, c_dH}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    ASSERT_EQ(nwConNb1(&kTol, m_pzA, m_pzB, &m_pzResult), 0);
    EXPECT_EQ(m_pzResult->mord, 4);
    EXPECT_EQ(m_pzResult->ratflg, 1);
    // The joint knot has multiplicity mord - 1 = 3.
    const std::vector<double> vdKnot = Knots(m_pzResult);
    const double s = vdKnot[4];
    EXPECT_EQ(vdKnot[5], s);
    EXPECT_EQ(vdKnot[6], s);
    EXPECT_GT(s, 0.0);
    EXPECT_LT(s, 1.0);
    // The cubic's range [0, 1] maps to [0, s] on the joined curve and the arc's to [s, 1], hence
    // offset and factor 0, s and then s, 1 - s.
    EXPECT_LT(MaxDeviation(m_pzA, m_pzResult, 0, 1, 100, 0, s), 1e-12);
    EXPECT_LT(MaxDeviation(m_pzB, m_pzResult, 0, 1, 100, s, 1 - s), 1e-12);
    // The cubic's weights are scaled to the arc's first weight.
    EXPECT_NEAR(Point(m_pzResult, 3)[3], 1.0, 1e-15);
}

TEST_F(NwJoin, LineWeightsFollowTheArcsEndWeight)
{
    // The arc's homogeneous points are all doubled: same shape, end weight 2.
    m_pzA = Curve(3, {{1, 0, 0, 2}, {1, 1, 0, 2 * c_dH}, {0, 1, 0, 2}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    m_pzB = Curve(2, {{0, 1, 0, 1}, {-2, 1, 0, 1}}, {0, 0, 1, 1}, 2, 0);
    ASSERT_EQ(nwConNb1(&kTol, m_pzA, m_pzB, &m_pzResult), 0);
    EXPECT_EQ(m_pzResult->ratflg, 1);
    EXPECT_EQ(m_pzResult->dim, 3);
    // The line is raised to order 3 first.
    ASSERT_EQ(m_pzResult->ncpnt, 5);
    // The line's weights of 1 are multiplied by 2 / 1 to meet the arc's end weight. Its end must
    // still lie at (-2, 1, 0), as the scaling covers all four coordinates.
    EXPECT_DOUBLE_EQ(Point(m_pzResult, 3)[3], 2.0);
    EXPECT_DOUBLE_EQ(Point(m_pzResult, 4)[3], 2.0);
    EXPECT_LT(Dist(Point3(m_pzResult, 4), {-2, 1, 0}), 1e-15);
    const double s = m_pzResult->knot[3];
    EXPECT_LT(MaxDeviation(m_pzA, m_pzResult, 0, 1, 100, 0, s), 1e-12);
    EXPECT_LT(MaxDeviation(m_pzB, m_pzResult, 0, 1, 100, s, 1 - s), 1e-12);
}

TEST_F(NwJoin, ShortCurveGivesTheOther)
{
    // The first line is only 1e-14 long, and the test counts on this being below undflw. The
    // result is then a copy of the second line with its two points.
    m_pzA = Line({1, 0, 0}, {1, 0, 1e-14});
    m_pzB = Line({1, 0, 0}, {1, 5, 0});
    ASSERT_EQ(nwConNb1(&kTol, m_pzA, m_pzB, &m_pzResult), 0);
    EXPECT_EQ(m_pzResult->ncpnt, 2);
    EXPECT_LT(Dist(Eval(m_pzResult, 1), {1, 5, 0}), 1e-12);
    // m_pzResult is still set from the join above. The null curve is reported first, with code 1;
    // with both curves given, the occupied output yields 3.
    EXPECT_EQ(nwConNb1(&kTol, nullptr, m_pzB, &m_pzResult), 1);
    EXPECT_EQ(nwConNb1(&kTol, m_pzA, m_pzB, &m_pzResult), 3);
}

// Split and join again: the control points are those of the original with
// the cut raised to multiplicity mord - 1, and the shape is the original's
// under the length-proportional reparametrisation of the pieces.
TEST_F(NwJoin, SplitThenJoinGivesBackThePoints)
{
    m_pzA = RationalCubic();
    const double t = 0.45;
    NW_CURVE* pzFirst = nullptr;
    NW_CURVE* pzSecond = nullptr;
    ASSERT_EQ(nwBrkNb2(&kTol, t, m_pzA, &pzFirst, &pzSecond), 0);
    ASSERT_EQ(nwConNbs(&kTol, pzFirst, pzSecond, &m_pzResult), 0);
    ASSERT_EQ(nwInsNts(&kTol, t, 3, m_pzA, &m_pzB), 0);
    ASSERT_EQ(m_pzResult->ncpnt, m_pzB->ncpnt);
    for (int32_t i = 0; i < m_pzB->ncpnt; ++i) {
        const auto p = Point(m_pzResult, i);
        const auto q = Point(m_pzB, i);
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(p[c], q[c], 1e-12) << i;
    }
    // Knot 4 is the original's 0.3; the joint run is knots 5 to 7.
    const double s = m_pzResult->knot[5];
    EXPECT_EQ(m_pzResult->knot[7], s);
    // On the first piece, x in [0, s] corresponds to x * t / s on the original. The map in the
    // next check takes s to t and 1 to 1.
    EXPECT_LT(MaxDeviation(m_pzResult, m_pzA, 0, s, 100, 0, t / s), 1e-12);
    EXPECT_LT(MaxDeviation(m_pzResult, m_pzA, s, 1, 100, t - s * (1 - t) / (1 - s), (1 - t) / (1 - s)), 1e-12);
    nwFreNbs(&pzFirst);
    nwFreNbs(&pzSecond);
}

// A cubic with a gap at 0.5: the left part ends at (2, 0, 0), the right part
// starts at (2, dy, 0).
NW_CURVE* GapCubic(double dy)
{
    // Four knots at 0.5 equal the order, so points 3 and 4 are independent end points of the two
    // sides.
    return Curve(4,
                 {{0, 0, 0, 1}, {0.5, 1, 0, 1}, {1.5, 1, 0, 1}, {2, 0, 0, 1}, {2, dy, 0, 1}, {2.5, 1 + dy, 0, 1},
                  {3.5, 1 + dy, 0, 1}, {4, dy, 0, 1}},
                 {0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1});
}

TEST_F(NwJoin, SeparateAtGaps)
{
    m_pzA = GapCubic(1.0);
    int32_t nPiece = -1;
    NW_CURVE** apzPiece = nullptr;
    ASSERT_EQ(nwSeparateGapCurve(&kTol, m_pzA, &nPiece, &apzPiece), 0);
    ASSERT_EQ(nPiece, 2);
    EXPECT_EQ(Knots(apzPiece[0]), (std::vector<double>{0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(Knots(apzPiece[1]), (std::vector<double>{0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1}));
    // Stops just short of 0.5 because there the original curve already evaluates to the right
    // side's start, not the left side's end.
    EXPECT_LT(MaxDeviation(m_pzA, apzPiece[0], 0, 0.5 - 1e-9), 1e-12);
    EXPECT_LT(MaxDeviation(m_pzA, apzPiece[1], 0.5, 1), 1e-12);
    for (int32_t k = 0; k < nPiece; ++k)
        nwFreNbs(&apzPiece[k]);
    void* pBlock = apzPiece;
    hxMemFre(&pBlock);

    m_pzB = RationalCubic();
    // The outputs still hold the count and the freed block from the first call; the function must
    // clear both even when there is nothing to cut.
    ASSERT_EQ(nwSeparateGapCurve(&kTol, m_pzB, &nPiece, &apzPiece), 0);
    EXPECT_EQ(nPiece, 0);
    EXPECT_EQ(apzPiece, nullptr);
    EXPECT_EQ(nwSeparateGapCurve(&kTol, m_pzA, nullptr, &apzPiece), 1);
}

TEST_F(NwJoin, MakeContinuousDropsOnePointAtEachGap)
{
    m_pzA = GapCubic(1.0);
    m_pzA->type = 0;
    // Set so that the check below can tell that the flag was copied to the new curve.
    m_pzA->plnflg = 1;
    int32_t iChanged = -1;
    ASSERT_EQ(nwMakeC0Con(&kTol, m_pzA, &iChanged, &m_pzResult), 0);
    EXPECT_EQ(iChanged, 1);
    EXPECT_EQ(m_pzResult->ncpnt, 7);
    EXPECT_EQ(Knots(m_pzResult), (std::vector<double>{0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1}));
    EXPECT_EQ(m_pzResult->plnflg, 1);
    EXPECT_LT(Dist(Eval(m_pzResult, 0.5 - 1e-13), Eval(m_pzResult, 0.5)), 1e-9);
    // Of the two points at the gap, the left side's (2, 0, 0) is dropped and the right side's (2,
    // 1, 0) stays.
    EXPECT_LT(Dist(Eval(m_pzResult, 0.5), {2, 1, 0}), 1e-12);

    NW_CURVE* pzNone = nullptr;
    // The repaired curve has only three knots at 0.5, so a second run finds nothing and leaves
    // pzNone null.
    ASSERT_EQ(nwMakeC0Con(&kTol, m_pzResult, &iChanged, &pzNone), 0);
    EXPECT_EQ(iChanged, 0);
    EXPECT_EQ(pzNone, nullptr);
}

TEST_F(NwJoin, FillGapInsertsStraightPieceOnlyForWideGaps)
{
    m_pzA = GapCubic(1.0);
    int32_t iChanged = -1;
    ASSERT_EQ(nwRepairGapCurve(&kTol, 1, 0.1, m_pzA, &iChanged, &m_pzResult), 0);
    EXPECT_EQ(iChanged, 1);
    // Left part, gap line of order 4, right part: 4 + 3 + 3 points.
    EXPECT_EQ(m_pzResult->ncpnt, 10);
    EXPECT_LT(Dist(Eval(m_pzResult, 0), {0, 0, 0}), 1e-12);
    EXPECT_LT(Dist(Eval(m_pzResult, 1), {4, 1, 0}), 1e-12);
    // Point 3 is the end of the left part and point 6 the end of the gap line, where the right
    // part begins.
    EXPECT_LT(Dist(Point3(m_pzResult, 3), {2, 0, 0}), 1e-12);
    EXPECT_LT(Dist(Point3(m_pzResult, 6), {2, 1, 0}), 1e-12);
    // The next call overwrites the output with null without freeing it, so the old result has to
    // go first.
    nwFreNbs(&m_pzResult);

    // Below the gap tolerance the right part starts at the left part's end.
    nwFreNbs(&m_pzA);
    m_pzA = GapCubic(0.01);
    ASSERT_EQ(nwRepairGapCurve(&kTol, 1, 0.1, m_pzA, &iChanged, &m_pzResult), 0);
    // The gap of 0.01 is below 0.1, so the parts share one point: 4 + 4 - 1 = 7. Unlike in
    // nwMakeC0Con, the left part's end survives.
    EXPECT_EQ(m_pzResult->ncpnt, 7);
    EXPECT_LT(Dist(Point3(m_pzResult, 3), {2, 0, 0}), 1e-12);
    EXPECT_LT(Dist(Eval(m_pzResult, 1), {4, 0.01, 0}), 1e-12);
}

} // namespace
