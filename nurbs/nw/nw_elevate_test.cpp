/*
 * Checks that order elevation gives the expected point counts and knots while the sampled shape
 * stays the same, and that refused calls leave the curve alone. The fixture owns the curve under
 * test and an optional copy taken before elevation, because nwDupNbs replaces the curve it is
 * given.
 */
#include "nurbs/nw/nw_elevate.h"

#include "nurbs/nw/nw_insert_testing.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

class NwElevate : public ::testing::Test {
protected:
    void SetUp() override { erClear(); }
    void TearDown() override
    {
        nwFreNbs(&m_pzCurve);
        nwFreNbs(&m_pzOriginal);
        erClear();
    }
    // Must run before the elevation. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void Keep() { ASSERT_EQ(nwCpyNbs(m_pzCurve, &m_pzOriginal), 0); }
    NW_CURVE* m_pzCurve = nullptr;
    NW_CURVE* m_pzOriginal = nullptr;
};

TEST_F(NwElevate, BezierCubicToQuartic)
{
    m_pzCurve = Curve(4, {{0, 0, 0, 1}, {1, 2, 0, 0.5}, {3, 2, 1, 2}, {4, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 1);
    Keep();
    // One segment of degree 3 becomes one of degree 4, so 4 points become 5 and each end knot
    // gains a copy.
    ASSERT_EQ(nwDupNbs(&kTol, 5, &m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve->mord, 5);
    EXPECT_EQ(m_pzCurve->ncpnt, 5);
    EXPECT_EQ(Knots(m_pzCurve), (std::vector<double>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_LT(MaxDeviation(m_pzOriginal, m_pzCurve, 0, 1, 400), 1e-12);
}

TEST_F(NwElevate, PiecewiseCurvesKeepShapeAcrossOrders)
{
    m_pzCurve = RationalCubic();
    Keep();
    ASSERT_EQ(nwDupNbs(&kTol, 7, &m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve->mord, 7);
    // Three Bezier segments of degree 6.
    EXPECT_EQ(m_pzCurve->ncpnt, 19);
    EXPECT_LT(MaxDeviation(m_pzOriginal, m_pzCurve, 0, 1, 400), 1e-12);

    // One simple interior knot: two Bezier segments of degree 4, knot 4 times.
    nwFreNbs(&m_pzCurve);
    // Both pointers are emptied before they are filled again, otherwise the first pair of curves
    // would be lost.
    nwFreNbs(&m_pzOriginal);
    m_pzCurve = Curve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, -1, 1, 1}, {3, 1, 0, 1}, {4, 0, 2, 1}},
                      {0, 0, 0, 0, 0.4, 1, 1, 1, 1}, 2, 0);
    Keep();
    ASSERT_EQ(nwDupNbs(&kTol, 5, &m_pzCurve), 0);
    // Bezier form turns the 5 points into 7 for two cubic segments, and raising them to degree 4
    // gives 2 * 4 + 1.
    EXPECT_EQ(m_pzCurve->ncpnt, 9);
    EXPECT_EQ(Knots(m_pzCurve), (std::vector<double>{0, 0, 0, 0, 0, 0.4, 0.4, 0.4, 0.4, 1, 1, 1, 1, 1}));
    EXPECT_EQ(m_pzCurve->dim, 2);
    EXPECT_LT(MaxDeviation(m_pzOriginal, m_pzCurve, 0, 1, 400), 1e-12);
}

TEST_F(NwElevate, LineToCubicGivesEquallySpacedPoints)
{
    m_pzCurve = Curve(2, {{0, 0, 0, 1}, {3, 6, 9, 1}}, {0, 0, 1, 1});
    ASSERT_EQ(nwDupNbs(&kTol, 4, &m_pzCurve), 0);
    ASSERT_EQ(m_pzCurve->ncpnt, 4);
    for (int32_t i = 0; i < 4; ++i) {
        const auto p = Point(m_pzCurve, i);
        // The first step inserts the midpoint (1.5, 3, 4.5), the second gives (1, 2, 3) and (2, 4,
        // 6), so point i is i times (1, 2, 3).
        EXPECT_NEAR(p[0], i, 1e-15);
        EXPECT_NEAR(p[1], 2 * i, 1e-15);
        EXPECT_NEAR(p[2], 3 * i, 1e-14);
    }
}

TEST_F(NwElevate, RefusedOrderChangeLeavesCurveAlone)
{
    m_pzCurve = RationalCubic();
    NW_CURVE* pzBefore = m_pzCurve;
    const std::vector<double> vdKnot = Knots(m_pzCurve);
    EXPECT_EQ(nwDupNbs(&kTol, 3, &m_pzCurve), 2);
    EXPECT_EQ(Top().strComment, "illegal order (can not decrease order)");
    // The same address shows that the curve was not rebuilt, and the knots show that it was not
    // refined in place.
    EXPECT_EQ(m_pzCurve, pzBefore);
    EXPECT_EQ(Knots(m_pzCurve), vdKnot);
    EXPECT_EQ(nwDupNbs(&kTol, 4, &m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve, pzBefore);
    NW_CURVE* pzNone = nullptr;
    EXPECT_EQ(nwDupNbs(&kTol, 5, &pzNone), 1);
}

TEST_F(NwElevate, SingleStepChecks)
{
    m_pzCurve = Curve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, -1, 1, 1}, {3, 1, 0, 1}, {4, 0, 2, 1}},
                      {0, 0, 0, 0, 0.4, 1, 1, 1, 1});
    NW_CURVE* pzResult = nullptr;
    // Without nwMdfKnt the curve is not in Bezier form: 5 - 1 is no multiple of 3.
    EXPECT_EQ(nwDu1Nbs(&kTol, m_pzCurve, &pzResult), 4);
    EXPECT_EQ(Top().strComment, "illegal number of control points");
    EXPECT_EQ(nwDu1Nbs(&kTol, nullptr, &pzResult), 1);
    EXPECT_EQ(Top().strComment, "illegal inputs ( crvp  )");
    EXPECT_EQ(nwDu1Nbs(&kTol, m_pzCurve, &m_pzCurve), 2);
    // Order 21 lies above the limit.
    NW_CURVE* pzHigh = nullptr;
    // 21 points would pass the count test for degree 20, so only the order can cause the refusal.
    // The points need no values, as the order is checked before they are read.
    ASSERT_EQ(nwAlcNbs2(21, 21, 3, 0, &pzHigh), 0);
    EXPECT_EQ(nwDu1Nbs(&kTol, pzHigh, &pzResult), 3);
    EXPECT_EQ(pzResult, nullptr);
    nwFreNbs(&pzHigh);
}

} // namespace
