/*
 * Checks splitting, trimming and reversal by comparing knots and point counts with values worked
 * out by hand, and by measuring the deviation of each result from its source curve. The fixture
 * supplies a fresh rational cubic for each test and frees it together with the two result
 * pointers. Curves made locally are freed by the test itself.
 */
#include "nurbs/nw/nw_split.h"

#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_insert_testing.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

class NwSplit : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        m_pzCurve = RationalCubic();
        ASSERT_NE(m_pzCurve, nullptr);
    }
    void TearDown() override
    {
        nwFreNbs(&m_pzCurve);
        nwFreNbs(&m_pzFirst);
        nwFreNbs(&m_pzSecond);
        erClear();
    }
    NW_CURVE* m_pzCurve = nullptr;
    NW_CURVE* m_pzFirst = nullptr;
    NW_CURVE* m_pzSecond = nullptr;
};

TEST_F(NwSplit, BreakInsideSpanGivesClampedPiecesMeetingAtTheCut)
{
    // Flags are set to recognisable values so that the end of the test can tell copied ones (type,
    // plnflg) from the closed flag, which must drop to 0.
    m_pzCurve->type = 3;
    m_pzCurve->clsflg = 1;
    m_pzCurve->plnflg = 0;
    ASSERT_EQ(nwBrkNb2(&kTol, 0.45, m_pzCurve, &m_pzFirst, &m_pzSecond), 0);
    // 0.45 lies in span 4: k + 1 and ncpnt - k + 3 points.
    EXPECT_EQ(m_pzFirst->ncpnt, 5);
    EXPECT_EQ(m_pzSecond->ncpnt, 5);
    EXPECT_EQ(Knots(m_pzFirst), (std::vector<double>{0, 0, 0, 0, 0.3, 0.45, 0.45, 0.45, 0.45}));
    EXPECT_EQ(Knots(m_pzSecond), (std::vector<double>{0.45, 0.45, 0.45, 0.45, 0.6, 1, 1, 1, 1}));
    EXPECT_LT(MaxDeviation(m_pzCurve, m_pzFirst, 0, 0.45), 1e-12);
    EXPECT_LT(MaxDeviation(m_pzCurve, m_pzSecond, 0.45, 1), 1e-12);
    // The refined curve holds the cut point twice, once for each piece, so all four homogeneous
    // components must be equal to the last bit and not just close.
    const auto last = Point(m_pzFirst, 4);
    const auto first = Point(m_pzSecond, 0);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(last[c], first[c]);
    for (const NW_CURVE* pzPiece : {m_pzFirst, m_pzSecond}) {
        EXPECT_EQ(pzPiece->type, 3);
        EXPECT_EQ(pzPiece->clsflg, 0);
        EXPECT_EQ(pzPiece->plnflg, 0);
        EXPECT_EQ(pzPiece->cvgeom, nullptr);
    }
}

TEST_F(NwSplit, BreakSnapsToNearbyKnotAndKeepsFullKnots)
{
    // Half of undflw away from the knot 0.3, so the two count as the same. The knot moves to t and
    // not the other way round, which is why the expected knots hold t. Since one copy exists
    // already, three are added and the pieces have 3 points more than the input.
    const double t = 0.3 + kTol.undflw / 2;
    ASSERT_EQ(nwBrkNb2(&kTol, t, m_pzCurve, &m_pzFirst, &m_pzSecond), 0);
    EXPECT_EQ(Knots(m_pzFirst), (std::vector<double>{0, 0, 0, 0, t, t, t, t}));
    EXPECT_EQ(m_pzFirst->ncpnt + m_pzSecond->ncpnt, m_pzCurve->ncpnt + 3);

    // Breaking the first piece's parent again at a knot of full multiplicity
    // inserts nothing.
    NW_CURVE* pzJoined = nullptr;
    const double adValue[] = {0.6};
    // Three more copies on top of the existing 0.6 make four, the full multiplicity for order 4.
    const int32_t anCount[] = {3};
    ASSERT_EQ(nwInsNts3(&kTol, 1, adValue, anCount, m_pzCurve, &pzJoined), 0);
    NW_CURVE* pzA = nullptr;
    NW_CURVE* pzB = nullptr;
    ASSERT_EQ(nwBrkNb2(&kTol, 0.6, pzJoined, &pzA, &pzB), 0);
    EXPECT_EQ(pzA->ncpnt + pzB->ncpnt, pzJoined->ncpnt);
    EXPECT_LT(MaxDeviation(pzJoined, pzB, 0.6, 1), 1e-12);
    nwFreNbs(&pzA);
    nwFreNbs(&pzB);
    nwFreNbs(&pzJoined);
}

TEST_F(NwSplit, BezierCurveBreaksIntoTwoBezierCurves)
{
    NW_CURVE* pzBezier = Curve(4, {{0, 0, 0, 1}, {1, 3, 0, 1}, {3, 3, 1, 1}, {4, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    // No interior knot is near 0.5, so four copies are inserted and the 4 points become 8, shared
    // evenly.
    ASSERT_EQ(nwBrkNb2(&kTol, 0.5, pzBezier, &m_pzFirst, &m_pzSecond), 0);
    EXPECT_EQ(m_pzFirst->ncpnt, 4);
    EXPECT_EQ(m_pzSecond->ncpnt, 4);
    // de Casteljau at 1/2 by hand: the middle point is (2, 2.25, 0.375).
    const auto p = Point(m_pzFirst, 3);
    EXPECT_DOUBLE_EQ(p[0], 2.0);
    EXPECT_DOUBLE_EQ(p[1], 2.25);
    EXPECT_DOUBLE_EQ(p[2], 0.375);
    nwFreNbs(&pzBezier);
}

TEST_F(NwSplit, BreakRefusals)
{
    // Too close to the start by half of undflw; the end value 1.0 is refused in the same way by
    // the next break.
    EXPECT_EQ(nwBrkNb2(&kTol, kTol.undflw / 2, m_pzCurve, &m_pzFirst, &m_pzSecond), 4);
    EXPECT_EQ(Top().strComment, "out of bounds");
    EXPECT_EQ(nwBrkNb2(&kTol, 1.0, m_pzCurve, &m_pzFirst, &m_pzSecond), 4);
    EXPECT_EQ(nwBrkNb2(&kTol, 0.5, nullptr, &m_pzFirst, &m_pzSecond), 1);
    // Any non-null pointer serves to provoke the refusal. It aliases the fixture's curve, which is
    // not touched because the check comes before any work.
    NW_CURVE* pzHeld = m_pzCurve;
    EXPECT_EQ(nwBrkNb2(&kTol, 0.5, m_pzCurve, &pzHeld, &m_pzSecond), 2);
    EXPECT_EQ(nwBrkNb2(&kTol, 0.5, m_pzCurve, &m_pzFirst, &pzHeld), 3);
    EXPECT_EQ(Top().strComment, "illegal inputs(crvpp2 is not NULL)");
    EXPECT_EQ(m_pzFirst, nullptr);
    EXPECT_EQ(m_pzSecond, nullptr);
}

TEST_F(NwSplit, TrimCases)
{
    struct Case {
        double ts, te;
        int iCode;
        const char* acComment;
    };
    const double u = kTol.undflw;
    // The codes show which path was taken. With te = 1.5, a start at 0 needs just the cut at te
    // and gives 6, while a start at 0.2 takes the two-cut path and gives 10. The first case lies
    // half of undflw inside both ends and must count as the whole range.
    const Case aCase[] = {
        {u / 2, 1 - u / 2, 0, ""},  // whole range: a copy
        {0, 0.7, 0, ""},
        {0.2, 1, 0, ""},
        {0.2, 0.7, 0, ""},
        {0.5, 0.5, 4, "illegal trim parameter(|ts-te|==0)"},
        {0.7, 0.2, 3, "illegal trim parameter(ts>te)"},
        {0, 1.5, 6, "err in nwBrkNb2()"},
        {0.2, 1.5, 10, "err in nwBrkNb2()"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.ts << " .. " << c.te);
        erClear();
        NW_CURVE* pzResult = nullptr;
        ASSERT_EQ(nwTrmNbs(&kTol, c.ts, c.te, m_pzCurve, &pzResult), c.iCode);
        if (c.iCode != 0) {
            EXPECT_EQ(pzResult, nullptr);
            EXPECT_EQ(Top().strComment, c.acComment);
            continue;
        }
        // Limits the comparison to parameters where the source curve is defined.
        const double a = std::fmax(c.ts, 0.0);
        const double b = std::fmin(c.te, 1.0);
        // A start within undflw of 0 is not cut, so the result keeps the original knot 0 and not
        // ts.
        EXPECT_DOUBLE_EQ(pzResult->knot[pzResult->mord - 1], c.ts < u ? 0.0 : a);
        EXPECT_LT(MaxDeviation(m_pzCurve, pzResult, a, b), 1e-12);
        nwFreNbs(&pzResult);
    }
}

TEST_F(NwSplit, ReversalRunsBackwardsFromZero)
{
    // The range starts at 2 to show the shift to zero: each knot k becomes 5 - k, so the span
    // lengths 1 and 2 swap to 2 and 1. At s the result must match the input at 5 - s.
    NW_CURVE* pzCurve = Curve(3, {{0, 0, 0, 1}, {1, 2, 0, 0.5}, {3, 2, 1, 2}, {4, 0, 0, 1}}, {2, 2, 2, 3, 5, 5, 5}, 3, 1);
    pzCurve->type = 0;
    pzCurve->clsflg = 0;
    pzCurve->plnflg = 1;
    ASSERT_EQ(nwRevNbs(pzCurve, &m_pzFirst), 0);
    EXPECT_EQ(Knots(m_pzFirst), (std::vector<double>{0, 0, 0, 2, 3, 3, 3}));
    EXPECT_EQ(m_pzFirst->plnflg, 1);
    EXPECT_LT(MaxDeviation(m_pzFirst, pzCurve, 0, 3, 200, 5, -1), 1e-12);
    // Twice: the original again, shifted to start at 0.
    ASSERT_EQ(nwRevNbs(m_pzFirst, &m_pzSecond), 0);
    EXPECT_EQ(Knots(m_pzSecond), (std::vector<double>{0, 0, 0, 1, 3, 3, 3}));
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i)
        EXPECT_EQ(Point(m_pzSecond, i), Point(pzCurve, i));
    nwFreNbs(&pzCurve);

    NW_CURVE* pzHeld = m_pzCurve;
    EXPECT_EQ(nwRevNbs(m_pzCurve, &pzHeld), 2);
    // Both arguments are bad here; the curve is checked first, so the code is 1 and not 2.
    EXPECT_EQ(nwRevNbs(nullptr, &pzHeld), 1);
    EXPECT_EQ(Top().strComment, "illegal inputs ( crvp==NULL )");
}

} // namespace
