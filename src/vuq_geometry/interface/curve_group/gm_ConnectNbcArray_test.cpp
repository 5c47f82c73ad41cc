// Chaining and breaking groups of line segments placed by hand.
#include "vuq_geometry/interface/curve_group/gm_BreakNbcGroupByTerminal.h"
#include "vuq_geometry/interface/curve_group/gm_ConnectNbcArray.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

using fittest::CurveFitFixture;
using fittest::kCalcTol;
using geotest::CurvePtr;
using geotest::Line;
using P3 = std::array<double, 3>;

class CurveGroups : public CurveFitFixture {};

P3 Start(const NW_CURVE* pz)
{
    return fittest::Eval(pz, pz->knot[0]);
}
// The parameter range ends at knot[ncpnt], not at the last array entry's index: a clamped line of
// two points with knots 0, 0, 4, 4 ends at knot[2] = 4.
P3 End(const NW_CURVE* pz)
{
    return fittest::Eval(pz, pz->knot[pz->ncpnt]);
}

TEST_F(CurveGroups, ChainInConnectionOrderWithReversals)
{
    // A: 0 -> 1, C given backwards 3 -> 2, D: -1 -> 0, B: 1 -> 2, F given
    // away from the chain -1 -> -2. B ties with D on the first step and
    // loses (the earlier curve wins); F is prepended reversed.
    std::vector<CurvePtr> v;
    for (const auto& ab : std::vector<std::array<P3, 2>>{{P3{0, 0, 0}, P3{1, 0, 0}},
                                                          {P3{3, 0, 0}, P3{2, 0, 0}},
                                                          {P3{-1, 0, 0}, P3{0, 0, 0}},
                                                          {P3{1, 0, 0}, P3{2, 0, 0}},
                                                          {P3{-1, 0, 0}, P3{-2, 0, 0}}})
        v.push_back(Line(ab[0], ab[1]));
    // These are borrowed pointers; v owns the curves and has to outlive the calls.
    std::vector<NW_CURVE*> vpz;
    for (auto& p : v)
        vpz.push_back(p.get());
    NW_CURVE** apzChain = nullptr;
    unsigned *auiIndex = nullptr, *auiRev = nullptr;
    ASSERT_EQ(0, gm_ConnectNbcArray(kCalcTol, 0.0, 5, vpz.data(), &apzChain, &auiIndex, &auiRev));
    // With D in front the chain spans -1 to 1. B then joins at 1 with gap 0, while C is still 1
    // away. Next C (at 2) and F (at -1) both have gap 0, and C wins by its lower index, leaving F
    // for the last round.
    const unsigned auiWantIndex[5] = {4, 2, 0, 3, 1}, auiWantRev[5] = {1, 0, 0, 0, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(auiWantIndex[i], auiIndex[i]) << i;
        EXPECT_EQ(auiWantRev[i], auiRev[i]) << i;
        // Piece i must run from i - 2 to i - 1. Checking both ends proves the direction as well as
        // the place, so a wrong reversed flag cannot hide behind a correct order.
        EXPECT_NEAR(i - 2.0, Start(apzChain[i])[0], 1e-12) << "chain runs from -2 to 3";
        EXPECT_NEAR(i - 1.0, End(apzChain[i])[0], 1e-12);
        EXPECT_NE(vpz[auiIndex[i]], apzChain[i]) << "copies are handed out";
        nwFreNbs(&apzChain[i]);
    }
    ax_free(reinterpret_cast<void**>(&apzChain));
    ax_free(reinterpret_cast<void**>(&auiIndex));
    ax_free(reinterpret_cast<void**>(&auiRev));
    // The inputs are unchanged.
    EXPECT_NEAR(3.0, Start(vpz[1])[0], 1e-12);
}

TEST_F(CurveGroups, GapsAndSingleCurves)
{
    CurvePtr pA = Line({0, 0, 0}, {1, 0, 0}), pB = Line({2, 0, 0}, {3, 0, 0});
    // A closed-looking curve: both its ends equally near the chain's end.
    CurvePtr pLoop = geotest::Arc({1.5, 0, 0}, 0.5, M_PI, -M_PI, 2);
    NW_CURVE* apz[2] = {pA.get(), pB.get()};
    NW_CURVE** apzChain = nullptr;
    unsigned* auiIndex = nullptr;
    unsigned* auiRev = nullptr;
    // The gap from x = 1 to x = 2 is 1, above the limit 0.5, so the copy of pA already placed is
    // not handed out.
    EXPECT_EQ(-1, gm_ConnectNbcArray(kCalcTol, 0.5, 2, apz, &apzChain, &auiIndex, &auiRev));
    EXPECT_EQ(nullptr, apzChain);
    EXPECT_EQ(nullptr, auiIndex);
    // A limit of 1.5 admits the same gap. pB's start is 1 away and its end 2, so it is appended
    // forwards.
    ASSERT_EQ(0, gm_ConnectNbcArray(kCalcTol, 1.5, 2, apz, &apzChain, &auiIndex, &auiRev));
    EXPECT_EQ(0u, auiRev[1]);
    for (int i = 0; i < 2; ++i)
        nwFreNbs(&apzChain[i]);
    ax_free(reinterpret_cast<void**>(&apzChain));
    ax_free(reinterpret_cast<void**>(&auiIndex));
    ax_free(reinterpret_cast<void**>(&auiRev));

    // The loop starts and ends at x = 1.5 - 0.5 = 1, so appending it forwards or reversed gives
    // the same gap. Its start would read 1 either way, which makes the reversed flag the check
    // that tells the two apart.
    NW_CURVE* apzTie[2] = {pA.get(), pLoop.get()};
    ASSERT_EQ(0, gm_ConnectNbcArray(kCalcTol, 0.0, 2, apzTie, &apzChain, nullptr, &auiRev));
    EXPECT_EQ(0u, auiRev[1]) << "the forward candidate is tested first";
    EXPECT_NEAR(1.0, Start(apzChain[1])[0], 1e-12);
    for (int i = 0; i < 2; ++i)
        nwFreNbs(&apzChain[i]);
    ax_free(reinterpret_cast<void**>(&apzChain));
    ax_free(reinterpret_cast<void**>(&auiRev));

    // A single curve never enters the joining loop; the chain is just the copy of the first curve,
    // with index 0.
    ASSERT_EQ(0, gm_ConnectNbcArray(kCalcTol, 0.0, 1, apz, &apzChain, &auiIndex, nullptr));
    EXPECT_EQ(0u, auiIndex[0]);
    nwFreNbs(&apzChain[0]);
    ax_free(reinterpret_cast<void**>(&apzChain));
    ax_free(reinterpret_cast<void**>(&auiIndex));
    EXPECT_EQ(1, gm_ConnectNbcArray(kCalcTol, 0.0, 2, apz, nullptr, nullptr, nullptr));
}

TEST_F(CurveGroups, CandidateWithoutFiniteEndsIsRefused)
{
    // No distance to a NaN end compares as nearest: no candidate is picked.
    const double q = std::numeric_limits<double>::quiet_NaN();
    CurvePtr pA = Line({0, 0, 0}, {1, 0, 0}), pBad = Line({q, q, q}, {q, q, q});
    NW_CURVE* apz[2] = {pA.get(), pBad.get()};
    NW_CURVE** apzChain = nullptr;
    unsigned* auiIndex = nullptr;
    // Only a positive code is asked for, so the test holds whether reading the ends fails or the
    // search finds no candidate. -1, the code for too wide a gap, would not pass.
    EXPECT_GT(gm_ConnectNbcArray(kCalcTol, 0.0, 2, apz, &apzChain, &auiIndex, nullptr), 0);
    EXPECT_EQ(nullptr, apzChain);
    EXPECT_EQ(nullptr, auiIndex);
}

TEST_F(CurveGroups, BreakAtEndPointsLyingOnOtherCurves)
{
    // A from 0 to 2 along x; B starts on A's middle (a T-junction); C starts
    // at A's end (no break: within the clearance); D starts 0.5 above A
    // (farther than the on-curve distance); E starts 0.001 past B's foot,
    // closer than model tolerance 0 (0.01), so its break is skipped.
    CurvePtr pA = Line({0, 0, 0}, {2, 0, 0}, 0.0, 4.0);
    CurvePtr pB = Line({1, 0, 0}, {1, 1, 0});
    CurvePtr pC = Line({2, 0, 0}, {3, 1, 0});
    CurvePtr pD = Line({0.5, 0.5, 0}, {0.5, 2, 0});
    CurvePtr pE = Line({1.001, 0, 0}, {1.5, -1, 0});
    NW_CURVE* apz[5] = {pA.get(), pB.get(), pC.get(), pD.get(), pE.get()};
    int nPiece = 0;
    int* aiIndex = nullptr;
    NW_CURVE** apzPiece = nullptr;
    ASSERT_EQ(0, gm_BreakNbcGroupByTerminal(kCalcTol, 0.1, 0.05, 5, apz, &nPiece, &aiIndex, &apzPiece));
    // Only pA is split, giving 5 + 1 pieces. pE's start is also 0.001 from pB, but its foot there
    // is pB's own start, so the clearance of 0.05 rules that break out.
    ASSERT_EQ(6, nPiece);
    const int aiWant[6] = {0, 0, 1, 2, 3, 4};
    for (int i = 0; i < nPiece; ++i) {
        EXPECT_EQ(aiWant[i], aiIndex[i]);
        // The halves of pA come from the ranges 0 to 2 and 2 to 4 and must each be rescaled to 0
        // to 1. The unbroken curves are plain copies, so for them this rests on the range Line
        // gives by default.
        EXPECT_DOUBLE_EQ(0.0, apzPiece[i]->knot[0]) << "normalised";
        EXPECT_DOUBLE_EQ(1.0, apzPiece[i]->knot[apzPiece[i]->ncpnt]);
    }
    EXPECT_NEAR(0.0, Start(apzPiece[0])[0], 1e-12);
    EXPECT_NEAR(1.0, End(apzPiece[0])[0], 1e-12);
    EXPECT_NEAR(1.0, Start(apzPiece[1])[0], 1e-12);
    EXPECT_NEAR(2.0, End(apzPiece[1])[0], 1e-12);
    EXPECT_NE(pB.get(), apzPiece[2]) << "unbroken curves come out as copies";
    for (int i = 0; i < nPiece; ++i)
        nwFreNbs(&apzPiece[i]);
    ax_free(reinterpret_cast<void**>(&apzPiece));
    ax_free(reinterpret_cast<void**>(&aiIndex));
    // pA was built with the range 0 to 4; an end knot of 1 here would mean the input itself had
    // been normalised instead of a copy.
    EXPECT_EQ(4.0, pA->knot[pA->ncpnt]) << "inputs are not changed";
    // An empty group is refused with code 1, unlike gm_ConnectNbcArray, which returns 0 for n < 1.
    EXPECT_EQ(1, gm_BreakNbcGroupByTerminal(kCalcTol, 0.1, 0.05, 0, apz, &nPiece, &aiIndex, &apzPiece));
    EXPECT_EQ(nullptr, apzPiece);
}

} // namespace
