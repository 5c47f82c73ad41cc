/*
 * Checks knot insertion by sampling the curve before and after and requiring the two to agree,
 * then looking at knots, point counts and record fields. Functions that replace the caller's curve
 * free the old one, so those tests copy it first and compare against the copy. Refused calls are
 * checked by return code, by the newest error-stack entry and by the curve pointers, which have to
 * come through unchanged.
 */
#include "nurbs/nw/nw_insert.h"

#include "nurbs/nw/nw_insert_testing.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nwtest;

namespace {

// Owns the two curves: whatever a test leaves in the members is freed in TearDown, even when an
// ASSERT returns early. Other curves are freed by the test that made them. Many tests leave a
// member null, so nwFreNbs has to accept that.
class NwInsert : public ::testing::Test {
protected:
    void SetUp() override { erClear(); }
    void TearDown() override
    {
        nwFreNbs(&m_pzCurve);
        nwFreNbs(&m_pzResult);
        erClear();
    }
    NW_CURVE* m_pzCurve = nullptr;
    NW_CURVE* m_pzResult = nullptr;
};

// Compares with == and no tolerance, which works because inserted values are stored exactly as
// passed and old knots are copied. A knot that had been recomputed would not be counted.
int32_t Multiplicity(const NW_CURVE* pzCurve, double t)
{
    int32_t n = 0;
    for (int32_t i = 0; i < pzCurve->mord + pzCurve->ncpnt; ++i)
        if (pzCurve->knot[i] == t)
            ++n;
    return n;
}

TEST_F(NwInsert, SingleInsertionKeepsShapeAndPlacesKnot)
{
    m_pzCurve = RationalCubic();
    ASSERT_NE(m_pzCurve, nullptr);
    NW_CURVE* pzOriginal = nullptr;
    ASSERT_EQ(nwCpyNbs(m_pzCurve, &pzOriginal), 0);
    int32_t iIndex = -1;
    // 0.45 lies in span 4 ([0.3, 0.6)).
    ASSERT_EQ(nwInsNt(&kTol, 0.45, &iIndex, &m_pzCurve), 0);
    // The new knot follows the one that opens its span, so the index is 4 + 1.
    EXPECT_EQ(iIndex, 5);
    EXPECT_EQ(m_pzCurve->ncpnt, 7);
    EXPECT_EQ(Knots(m_pzCurve), (std::vector<double>{0, 0, 0, 0, 0.3, 0.45, 0.6, 1, 1, 1, 1}));
    EXPECT_EQ(m_pzCurve->type, -1);
    EXPECT_LT(MaxDeviation(pzOriginal, m_pzCurve, 0, 1), 1e-12);
    nwFreNbs(&pzOriginal);
}

TEST_F(NwInsert, SingleInsertionFailureKeepsCurve)
{
    m_pzCurve = RationalCubic();
    NW_CURVE* pzBefore = m_pzCurve;
    // 1.5 lies past the end of the range by far more than undflw, so the span search fails before
    // the caller's curve is freed.
    EXPECT_EQ(nwInsNt(&kTol, 1.5, nullptr, &m_pzCurve), 2);
    EXPECT_EQ(m_pzCurve, pzBefore);
    EXPECT_EQ(Top().strComment, "err in nwGetIs()");
    NW_CURVE* pzNone = nullptr;
    EXPECT_EQ(nwInsNt(&kTol, 0.5, nullptr, &pzNone), 1);
    EXPECT_EQ(Top().strComment, "illegal inputs ( *crvpp==NULL )");
}

// Multiple insertions of several values in one pass, table of cases; each
// must leave the curve's points unchanged and give the expected knots.
TEST_F(NwInsert, MultipleInsertionKeepsShape)
{
    // nExtra is the sum of the counts, as each inserted knot adds one control point: counts 1, 2
    // and 3 take the cubic from 6 points to 12.
    struct Case {
        std::vector<double> vdValue;
        std::vector<int32_t> vnCount;
        int32_t nExtra;
    };
    const Case aCase[] = {
        {{0.45}, {3}, 3},                 // new value to full-1 multiplicity
        {{0.3}, {2}, 2},                  // existing simple knot raised to 3
        {{0.1, 0.3, 0.8}, {1, 2, 3}, 6},  // several spans in one pass
        {{0.6, 0.9}, {1, 2}, 3},          // existing knot and a new one
        {{0.2, 0.25}, {3, 3}, 6},         // two values in the same span
        {{0.5}, {0}, 0},                  // nothing: a copy
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << "first value " << c.vdValue[0] << " of " << c.vdValue.size());
        // Declared inside the loop so that pzResult starts null for each case; nwInsNts3 refuses a
        // result pointer that already holds a curve.
        NW_CURVE* pzCurve = RationalCubic();
        NW_CURVE* pzResult = nullptr;
        ASSERT_EQ(nwInsNts3(&kTol, static_cast<int32_t>(c.vdValue.size()), c.vdValue.data(), c.vnCount.data(), pzCurve,
                            &pzResult),
                  0);
        ASSERT_NE(pzResult, nullptr);
        EXPECT_EQ(pzResult->ncpnt, pzCurve->ncpnt + c.nExtra);
        // 400 steps put samples 0.0025 apart, so even the narrow span from 0.2 to 0.25 gets about
        // twenty.
        EXPECT_LT(MaxDeviation(pzCurve, pzResult, 0, 1, 400), 1e-12);
        const std::vector<double> vdKnot = Knots(pzResult);
        EXPECT_TRUE(std::is_sorted(vdKnot.begin(), vdKnot.end()));
        nwFreNbs(&pzCurve);
        nwFreNbs(&pzResult);
    }
}

TEST_F(NwInsert, InsertionOfTwoDimensionalPolynomialCurve)
{
    m_pzCurve = Curve(3, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 2, 0, 1}, {4, 0, 0, 1}}, {0, 0, 0, 2, 4, 4, 4}, 2, 0);
    ASSERT_NE(m_pzCurve, nullptr);
    ASSERT_EQ(nwInsNts(&kTol, 1.0, 2, m_pzCurve, &m_pzResult), 0);
    EXPECT_EQ(m_pzResult->dim, 2);
    EXPECT_EQ(m_pzResult->ratflg, 0);
    EXPECT_EQ(m_pzResult->ncpnt, 6);
    EXPECT_LT(MaxDeviation(m_pzCurve, m_pzResult, 0, 4), 1e-12);
    // At multiplicity mord - 1 the control point is the curve point.
    const auto p = Point(m_pzResult, 2);
    const Pnt q = Eval(m_pzCurve, 1.0);
    EXPECT_NEAR(p[0], q[0], 1e-12);
    EXPECT_NEAR(p[1], q[1], 1e-12);
}

TEST_F(NwInsert, MultipleInsertionInputChecks)
{
    m_pzCurve = RationalCubic();
    const double adValue[] = {0.5};
    const int32_t anNegative[] = {-1};
    // The count is negative in the first four calls, yet the codes run 1 to 4. This pins the order
    // of the checks: result address, result already held, number of values, then counts.
    EXPECT_EQ(nwInsNts3(&kTol, 1, adValue, anNegative, m_pzCurve, nullptr), 1);
    NW_CURVE* pzHeld = m_pzCurve;
    EXPECT_EQ(nwInsNts3(&kTol, 1, adValue, anNegative, m_pzCurve, &pzHeld), 2);
    EXPECT_EQ(nwInsNts3(&kTol, -1, adValue, anNegative, m_pzCurve, &m_pzResult), 3);
    EXPECT_EQ(nwInsNts3(&kTol, 1, adValue, anNegative, m_pzCurve, &m_pzResult), 4);
    EXPECT_EQ(Top().strComment, "illegal inputs ( ir[i] < 0 )");
    EXPECT_EQ(m_pzResult, nullptr);
    const double adOut[] = {1.5};
    const int32_t anOne[] = {1};
    EXPECT_EQ(nwInsNts3(&kTol, 1, adOut, anOne, m_pzCurve, &m_pzResult), 6);
    EXPECT_EQ(m_pzResult, nullptr);
    EXPECT_EQ(Top().strComment, "err in st_InsNts()");
    // Inputs outside the one-pass scheme are refused, not followed.
    const double adTwo[] = {0.7, 0.2};
    const int32_t anTwo[] = {1, 1};
    EXPECT_EQ(nwInsNts3(&kTol, 2, adTwo, anTwo, m_pzCurve, &m_pzResult), 8);
    // One more than mord - 1 = 3; it shares code 4 with a negative count.
    const int32_t anMany[] = {4};
    EXPECT_EQ(nwInsNts3(&kTol, 1, adValue, anMany, m_pzCurve, &m_pzResult), 4);
    NW_CURVE* pzWrongSize = nullptr;
    // Inserting twice into 6 points needs a target of 8, so 7 is refused.
    ASSERT_EQ(nwAlcNbs2(4, 7, 3, 1, &pzWrongSize), 0);
    EXPECT_EQ(nwInsNts2(&kTol, 0.5, 2, m_pzCurve, pzWrongSize), 1);
    nwFreNbs(&pzWrongSize);
    EXPECT_EQ(m_pzResult, nullptr);
    // With no values the arrays are not needed and may be null; the result is a plain copy.
    ASSERT_EQ(nwInsNts3(&kTol, 0, nullptr, nullptr, m_pzCurve, &m_pzResult), 0);
    EXPECT_EQ(Knots(m_pzResult), Knots(m_pzCurve));
}

TEST_F(NwInsert, BezierFormOfClampedCubic)
{
    m_pzCurve = RationalCubic();
    NW_CURVE* pzOriginal = nullptr;
    ASSERT_EQ(nwCpyNbs(m_pzCurve, &pzOriginal), 0);
    int32_t iChanged = -1;
    ASSERT_EQ(nwMdfKnt(&kTol, &iChanged, &m_pzCurve), 0);
    EXPECT_EQ(iChanged, 1);
    EXPECT_EQ(Knots(m_pzCurve), (std::vector<double>{0, 0, 0, 0, 0.3, 0.3, 0.3, 0.6, 0.6, 0.6, 1, 1, 1, 1}));
    // Neighbouring cubic pieces share an end point, so three pieces need 3 * 3 + 1 = 10 points.
    EXPECT_EQ((m_pzCurve->ncpnt - 1) % 3, 0);
    EXPECT_LT(MaxDeviation(pzOriginal, m_pzCurve, 0, 1), 1e-12);
    // Already piecewise Bezier: nothing changes, the pointer stays.
    NW_CURVE* pzBefore = m_pzCurve;
    ASSERT_EQ(nwMdfKnt(&kTol, &iChanged, &m_pzCurve), 0);
    EXPECT_EQ(iChanged, 0);
    EXPECT_EQ(m_pzCurve, pzBefore);
    nwFreNbs(&pzOriginal);
}

TEST_F(NwInsert, BezierFormRefusesUnclampedCurve)
{
    // Uniform quadratic: its first knot lies before the range.
    m_pzCurve = Curve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {3, 1, 0, 1}}, {0, 1, 2, 3, 4, 5, 6});
    NW_CURVE* pzBefore = m_pzCurve;
    int32_t iChanged = -1;
    // Its first knot lies outside the range, so the multiplicity search fails.
    EXPECT_EQ(nwMdfKnt(&kTol, &iChanged, &m_pzCurve), 11);
    // The flag started at -1, so 0 shows that it is written on failure too.
    EXPECT_EQ(iChanged, 0);
    EXPECT_EQ(m_pzCurve, pzBefore);
    EXPECT_EQ(Top().strName, "nwMdfKnt");
    EXPECT_EQ(nwMdfKnt(&kTol, nullptr, &m_pzCurve), 1);
    EXPECT_EQ(Top().strComment, "NULL input");
}

TEST_F(NwInsert, InsertionToBreakPoints)
{
    m_pzCurve = RationalCubic();
    // 0.3 is already a simple knot and needs two more insertions, while 0.5 is new and needs
    // three.
    const double adValue[] = {0.3, 0.5};
    ASSERT_EQ(nwInsNtsToBreak(&kTol, 2, adValue, m_pzCurve, &m_pzResult), 0);
    EXPECT_EQ(Multiplicity(m_pzResult, 0.3), 3);
    EXPECT_EQ(Multiplicity(m_pzResult, 0.5), 3);
    EXPECT_LT(MaxDeviation(m_pzCurve, m_pzResult, 0, 1), 1e-12);

    // Values already at multiplicity mord - 1 give a copy.
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(nwInsNtsToBreak(&kTol, 2, adValue, m_pzResult, &pzCopy), 0);
    EXPECT_EQ(Knots(pzCopy), Knots(m_pzResult));
    nwFreNbs(&pzCopy);

    // Distinct values only half of undflw apart would leave a piece too short to use, hence the
    // warning -1 and no curve.
    const double adClose[] = {0.3, 0.3 + kTol.undflw / 2};
    EXPECT_EQ(nwInsNtsToBreak(&kTol, 2, adClose, m_pzCurve, &pzCopy), -1);
    EXPECT_EQ(pzCopy, nullptr);
    EXPECT_EQ(Top().strComment, "Too small curve would be created because of input param.");
    const double adOut[] = {-0.5};
    EXPECT_EQ(nwInsNtsToBreak(&kTol, 1, adOut, m_pzCurve, &pzCopy), 2);
    EXPECT_EQ(nwInsNtsToBreak(&kTol, 1, nullptr, m_pzCurve, &pzCopy), 1);
}

// The value is below the range by less than undflw, so it counts as lying in span 3 and lands at
// index 4. It is stored as passed, not moved to 0.
TEST_F(NwInsert, ParameterJustBelowStartGoesToFirstSpan)
{
    m_pzCurve = RationalCubic();
    ASSERT_EQ(nwInsNts(&kTol, -kTol.undflw / 2, 1, m_pzCurve, &m_pzResult), 0);
    EXPECT_EQ(m_pzResult->knot[4], -kTol.undflw / 2);
    EXPECT_LT(MaxDeviation(m_pzCurve, m_pzResult, 0, 1), 1e-12);
}

} // namespace
