// Breaking a 3D curve into smooth pieces: where it is cut, how short spans
// are merged, and what the pieces cover.
#include "nurbs/uv/ap_BreakCurve.h"

#include "nurbs/uv/UvSurfaceFixtures.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using uvtest::CurvePtr;
using uvtest::MakeCurve;
using uvtest::V4;

// Polyline of order 2 through the points, knots at the cumulative values.
CurvePtr Polyline(const std::vector<V4>& vPoint, const std::vector<double>& vdInner)
{
    // The end knots are doubled, as order 2 needs for a curve that starts and ends at its outer
    // points: {0, 1, 2} becomes {0, 0, 1, 2, 2}, which is 3 points + order 2 = 5 knots.
    std::vector<double> vKnot = {vdInner.front()};
    vKnot.insert(vKnot.end(), vdInner.begin(), vdInner.end());
    vKnot.push_back(vdInner.back());
    return MakeCurve(2, vPoint, vKnot);
}

// Parameter range of each piece from its first and last knot; a piece of order 2 with 2 points has
// its last knot at index 2 + 2 - 1 = 3.
std::vector<std::pair<double, double>> Ranges(int32_t n, NW_CURVE** ppz)
{
    std::vector<std::pair<double, double>> v;
    for (int32_t i = 0; i < n; ++i)
        v.push_back({ppz[i]->knot[0], ppz[i]->knot[ppz[i]->mord + ppz[i]->ncpnt - 1]});
    return v;
}

// The pieces go before the array that holds their pointers, as the header asks.
void FreePieces(int32_t n, NW_CURVE** ppz)
{
    for (int32_t i = 0; i < n; ++i)
        nwFreNbs(&ppz[i]);
    std::free(ppz);
}

class BreakCurveTest : public uvtest::UvTest {};

TEST_F(BreakCurveTest, CutsWhereTheCurveIsNotSmoothAndMergesShortSpans)
{
    // A polyline, the two settings of the cut and the parameter ranges expected of the pieces, in
    // order.
    struct Case {
        std::string name;
        std::vector<V4> points;
        std::vector<double> knots;
        int32_t kntwis;
        double minlen;
        std::vector<std::pair<double, double>> want;
    };
    // The fixed limit is 0.1 degree. A rise of 0.1 over a length of 1 turns the tangent by
    // atan(0.1) = 5.7 degrees and is cut; a rise of 0.001 turns it by 0.057 degrees and is not. At
    // unit speed the lengths in the knot-wise cases equal the knot spans, so 0.01 falls below the
    // limit of 0.1.
    const std::vector<Case> vCase = {
        {"kink of 5.7 degrees is cut", {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0.1, 0, 1}}, {0, 1, 2}, 0, 0.01,
         {{0, 1}, {1, 2}}},
        {"straight joint is kept", {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}, {0, 1, 2}, 0, 0.01, {{0, 2}}},
        {"kink below 0.1 degree is kept", {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 1e-3, 0, 1}}, {0, 1, 2}, 0, 0.01,
         {{0, 2}}},
        {"knot-wise: every span", {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}, {0, 1, 2}, 1, 0.01, {{0, 1}, {1, 2}}},
        {"knot-wise: a short span joins the next",
         {{0, 0, 0, 1}, {1, 0, 0, 1}, {1.01, 0, 0, 1}, {2.01, 0, 0, 1}}, {0, 1, 1.01, 2.01}, 1, 0.1,
         {{0, 1}, {1, 2.01}}},
        {"knot-wise: a short tail joins the piece before",
         {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}, {2.01, 0, 0, 1}}, {0, 1, 2, 2.01}, 1, 0.1,
         {{0, 1}, {1, 2.01}}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.name);
        CurvePtr pz = Polyline(c.points, c.knots);
        int32_t n = 0;
        NW_CURVE** ppz = nullptr;
        ASSERT_EQ(0, ap_BreakCurve(&uvtest::kTol, pz.get(), c.minlen, c.kntwis, &n, &ppz));
        const auto vGot = Ranges(n, ppz);
        // Asserted, since the loop below indexes both lists by the same count.
        ASSERT_EQ(c.want.size(), vGot.size());
        for (size_t i = 0; i < vGot.size(); ++i) {
            EXPECT_NEAR(c.want[i].first, vGot[i].first, 1e-12);
            EXPECT_NEAR(c.want[i].second, vGot[i].second, 1e-12);
        }
        // Each piece runs along the curve: its ends are the curve's points there.
        for (int32_t i = 0; i < n; ++i) {
            double adA[3], adB[3];
            ASSERT_EQ(0, nwCvVect(ppz[i], vGot[i].second, 0, adA, nullptr));
            ASSERT_EQ(0, nwCvVect(pz.get(), vGot[i].second, 0, adB, nullptr));
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(adB[k], adA[k], 1e-12);
        }
        FreePieces(n, ppz);
    }
}

TEST_F(BreakCurveTest, ACubicWithSimpleKnotsStaysOnePiece)
{
    // The knot 0.5 is simple, so the order test alone (4 - 1 - 2 = 1) classes it as smooth and the
    // sides are never compared.
    CurvePtr pz = MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, -1, 0, 1}, {3, 1, 1, 1}, {4, 0, 0, 1}},
                            {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    int32_t n = 0;
    NW_CURVE** ppz = nullptr;
    ASSERT_EQ(0, ap_BreakCurve(&uvtest::kTol, pz.get(), 0.01, 0, &n, &ppz));
    ASSERT_EQ(1, n);
    // All five control points are still there, so nothing was cut at 0.5.
    EXPECT_EQ(5, ppz[0]->ncpnt);
    FreePieces(n, ppz);

    // -2 is no class, which shows that the call wrote its result.
    int32_t iClass = -2;
    ASSERT_EQ(0, st_CheckContinuity(&uvtest::kTol, uvtest::kTol.pnttol, 0.1, pz.get(), 0.5, &iClass));
    EXPECT_EQ(AP_KNOT_SMOOTH, iClass);
}

TEST_F(BreakCurveTest, AGapBetweenTheSidesIsItsOwnClass)
{
    // A triple knot of a quadratic whose two sides end apart.
    CurvePtr pz = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {2, 0.5, 0, 1}, {3, 1, 0, 1}, {4, 0, 0, 1}},
                            {0, 0, 0, 1, 1, 1, 2, 2, 2});
    // Order 3 with a triple knot gives 3 - 3 - 2 = -2, so the sides are evaluated: the left one
    // ends at (2, 0) and the right one starts at (2, 0.5), half a unit apart.
    int32_t iClass = -2;
    ASSERT_EQ(0, st_CheckContinuity(&uvtest::kTol, uvtest::kTol.pnttol, 0.1, pz.get(), 1.0, &iClass));
    EXPECT_EQ(AP_KNOT_GAP, iClass);
}

TEST_F(BreakCurveTest, NoPieceLongerThanTheLimitIsRefused)
{
    // The whole line is 0.02 long against a limit of 1, so no cut is ever accepted.
    CurvePtr pz = Polyline({{0, 0, 0, 1}, {0.01, 0, 0, 1}, {0.02, 0, 0, 1}}, {0, 1, 2});
    int32_t n = 7;
    NW_CURVE** ppz = nullptr;
    EXPECT_EQ(23, ap_BreakCurve(&uvtest::kTol, pz.get(), 1.0, 1, &n, &ppz));
    // The 7 and the null pointer are still in place: a failing call leaves its outputs alone.
    EXPECT_EQ(7, n);
    EXPECT_EQ(nullptr, ppz);
    const evaltest::Entry e = evaltest::TopError();
    EXPECT_EQ("ap_BreakCurve", e.name);
    // The stack entry carries 0 because no callee failed; the 23 is found in the return value
    // alone.
    EXPECT_EQ(0, e.code);
    EXPECT_EQ("no segment", e.comment);
}

} // namespace
