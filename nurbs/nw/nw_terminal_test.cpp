/*
 * Checks nwStdKnt and nwMltTermKnt on small curves by comparing knot vectors with hand-computed
 * values and curve shapes through MaxDeviation. The fixture holds one input and one result curve
 * and frees both in TearDown, while curves held in local variables are freed by the tests
 * themselves. The cases cover clamped, unclamped, unsorted and too short knot vectors as well as
 * change notification.
 */
#include "nurbs/nw/nw_terminal.h"

#include "nurbs/nw/nw_insert_testing.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nwtest;

namespace {

// The terminal functions read the thread's tolerances.
class NwTerminal : public ThreadTolTest {
protected:
    // Freeing here also covers a test that an ASSERT ends early. The base class goes last.
    void TearDown() override
    {
        nwFreNbs(&m_pzCurve);
        nwFreNbs(&m_pzResult);
        ThreadTolTest::TearDown();
    }
    NW_CURVE* m_pzCurve = nullptr;
    NW_CURVE* m_pzResult = nullptr;
};

const std::vector<std::array<double, 4>> c_vCubicPoints = {
    {0, 0, 0, 1}, {1, 2, 0, 1}, {2, -1, 1, 1}, {3, 1, 0, 1}, {4, 0, 2, 1}};

TEST_F(NwTerminal, StandardKnotsMapRangeOntoUnitInterval)
{
    // The range is [2, 6], so the inner knot 3 maps to (3 - 2) / 4 = 0.25.
    m_pzCurve = Curve(4, c_vCubicPoints, {2, 2, 2, 2, 3, 6, 6, 6, 6}, 3, 0);
    NW_CURVE* pzOriginal = nullptr;
    ASSERT_EQ(nwCpyNbs(m_pzCurve, &pzOriginal), 0);
    ASSERT_EQ(nwStdKnt(&kTol, m_pzCurve), 0);
    EXPECT_EQ(Knots(m_pzCurve), (std::vector<double>{0, 0, 0, 0, 0.25, 1, 1, 1, 1}));
    // The last two arguments relate the parameters: t on the new curve is compared with 2 + 4t on
    // the original.
    EXPECT_LT(MaxDeviation(m_pzCurve, pzOriginal, 0, 1, 200, 2, 4), 1e-12);
    nwFreNbs(&pzOriginal);
}

TEST_F(NwTerminal, StandardKnotsOfUnclampedAndUnsortedVectors)
{
    struct Case {
        int32_t nOrd;
        std::vector<double> vdIn;
        std::vector<double> vdOut;
    };
    // The first case has the range [3, 4] of length 1, so the knots just shift by 3. In the
    // second, 0.5 is raised to its predecessor 0.6. In the third, the 1e-13 noise at both ends
    // snaps to 0 and 1, and 0.5 over a range of 2 gives 0.25.
    const Case aCase[] = {
        {4, {0, 1, 2, 3, 4, 5, 6, 7}, {-3, -2, -1, 0, 1, 2, 3, 4}},
        {3, {0, 0, 0, 0.6, 0.5, 1, 1, 1}, {0, 0, 0, 0.6, 0.6, 1, 1, 1}},
        {3, {1e-13, 0, 0, 0.5, 2, 2, 2 + 1e-13}, {0, 0, 0, 0.25, 1, 1, 1}},
    };
    for (const Case& c : aCase) {
        // A curve has as many control points as knots minus the order; their values do not matter
        // here.
        std::vector<std::array<double, 4>> vPoint(c.vdIn.size() - c.nOrd, {1, 1, 1, 1});
        std::vector<double> vdSorted = c.vdIn;
        std::sort(vdSorted.begin(), vdSorted.end());
        NW_CURVE* pzCurve = Curve(c.nOrd, vPoint, vdSorted);
        ASSERT_NE(pzCurve, nullptr);
        // The builder refuses decreasing knots: set them by hand.
        std::copy(c.vdIn.begin(), c.vdIn.end(), pzCurve->knot);
        ASSERT_EQ(nwStdKnt(&kTol, pzCurve), 0);
        const std::vector<double> vdKnot = Knots(pzCurve);
        ASSERT_EQ(vdKnot.size(), c.vdOut.size());
        for (size_t i = 0; i < vdKnot.size(); ++i)
            EXPECT_NEAR(vdKnot[i], c.vdOut[i], 1e-15) << i;
        nwFreNbs(&pzCurve);
    }
}

// The hook receives only the change header, so the count has to live outside the test body.
int g_nNotified = 0;
void CountChange(ZB_CHANGE_HEADER*)
{
    ++g_nNotified;
}

TEST_F(NwTerminal, AttachedCurveHearsOfTheFirstChangeOnly)
{
    m_pzCurve = Curve(4, c_vCubicPoints, {2, 2, 2, 2, 3, 6, 6, 6, 6});
    const ZB_GEOM_CHANGE_HOOK pfOld = zbSetGeomChangeHook(CountChange);
    g_nNotified = 0;
    // The flag is cleared first so that the next change counts as new. Several knots change in the
    // call, yet one notification is expected.
    nwSetChangeFlag(m_pzCurve, 0);
    ASSERT_EQ(nwStdKnt(&kTol, m_pzCurve), 0);
    EXPECT_EQ(g_nNotified, 1);
    // Already standard: no value changes, nobody is told.
    nwSetChangeFlag(m_pzCurve, 0);
    ASSERT_EQ(nwStdKnt(&kTol, m_pzCurve), 0);
    EXPECT_EQ(g_nNotified, 1);
    // The previous hook is put back so that later tests do not run with this counter.
    zbSetGeomChangeHook(pfOld);
}

TEST_F(NwTerminal, ShortRangeIsRefusedAndUntouched)
{
    m_pzCurve = Curve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}}, {0, 0, 1, 1});
    // With order 2 the range lies between knots 1 and 2, so this shrinks it to 1e-13, below the
    // tolerance.
    m_pzCurve->knot[2] = m_pzCurve->knot[3] = 1e-13;
    const std::vector<double> vdBefore = Knots(m_pzCurve);
    EXPECT_EQ(nwStdKnt(&kTol, m_pzCurve), 21);
    EXPECT_EQ(Top().strComment, "can't derivative");
    // Exact equality is right here, because the length check comes before the first write.
    EXPECT_EQ(Knots(m_pzCurve), vdBefore);
    EXPECT_EQ(nwStdKnt(&kTol, nullptr), 11);
}

TEST_F(NwTerminal, ClampedCurveOnlyHasItsRunsSnapped)
{
    m_pzCurve = Curve(4, c_vCubicPoints, {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    // The noise stays within tolerance, so both runs still count as four-fold and are only snapped
    // to knots 3 and 5.
    m_pzCurve->knot[0] = -1e-13;
    m_pzCurve->knot[8] = 1 + 1e-13;
    int32_t iChanged = -1;
    ASSERT_EQ(nwMltTermKnt(m_pzCurve, &iChanged, &m_pzResult), 0);
    EXPECT_EQ(iChanged, 0);
    EXPECT_EQ(m_pzResult, nullptr);
    EXPECT_EQ(Knots(m_pzCurve), (std::vector<double>{0, 0, 0, 0, 0.5, 1, 1, 1, 1}));
}

// Knots out of order put the terminals outside the knot vector: refused,
// with nothing read past its ends.
TEST_F(NwTerminal, KnotsOutOfOrderAreRefused)
{
    for (const std::vector<double>& vdKnots :
         {std::vector<double>{1, 0, 1, 0}, std::vector<double>{0, 0, 1, 0}, std::vector<double>{1, 0, 1, 1}}) {
        m_pzCurve = Curve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}}, vdKnots);
        int32_t iChanged = -1;
        EXPECT_NE(nwMltTermKnt(m_pzCurve, &iChanged, &m_pzResult), 0);
        EXPECT_EQ(m_pzResult, nullptr);
        nwFreNbs(&m_pzCurve);
    }
}

TEST_F(NwTerminal, UnclampedCurveBecomesClampedWithSameShape)
{
    // Order 4 with five points makes the range [3, 5]. Both terminals are simple knots, so three
    // copies of each are inserted, and knot 4 ends up at 0.5.
    m_pzCurve = Curve(4, c_vCubicPoints, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    m_pzCurve->type = 0;
    m_pzCurve->plnflg = 0;
    m_pzCurve->clsflg = 0;
    int32_t iChanged = -1;
    ASSERT_EQ(nwMltTermKnt(m_pzCurve, &iChanged, &m_pzResult), 0);
    EXPECT_EQ(iChanged, 1);
    ASSERT_NE(m_pzResult, nullptr);
    EXPECT_EQ(Knots(m_pzResult), (std::vector<double>{0, 0, 0, 0, 0.5, 1, 1, 1, 1}));
    EXPECT_EQ(m_pzResult->plnflg, 0);
    EXPECT_EQ(m_pzResult->dim, m_pzCurve->dim);
    EXPECT_LT(MaxDeviation(m_pzResult, m_pzCurve, 0, 1, 200, 3, 2), 1e-12);
}

TEST_F(NwTerminal, SurplusStartMultiplicityIsCutBack)
{
    // Zero occurs four times at order 3, so the first control point (9, 9, 9) has no influence on
    // the range and is dropped with one knot.
    m_pzCurve = Curve(3, {{9, 9, 9, 1}, {0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {3, 1, 1, 1}}, {0, 0, 0, 0, 1, 2, 2, 2}, 2, 0);
    int32_t iChanged = -1;
    ASSERT_EQ(nwMltTermKnt(m_pzCurve, &iChanged, &m_pzResult), 0);
    EXPECT_EQ(iChanged, 1);
    EXPECT_EQ(Knots(m_pzResult), (std::vector<double>{0, 0, 0, 0.5, 1, 1, 1}));
    EXPECT_EQ(m_pzResult->dim, 2);
    EXPECT_LT(MaxDeviation(m_pzResult, m_pzCurve, 0, 1, 200, 0, 2), 1e-12);
    // The null argument is refused before *ppzResult is reset, so the earlier result stays in
    // m_pzResult for TearDown.
    EXPECT_EQ(nwMltTermKnt(m_pzCurve, nullptr, &m_pzResult), 1);
}

} // namespace
