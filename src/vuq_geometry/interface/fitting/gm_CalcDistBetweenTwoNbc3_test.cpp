// Distances between curves, duplicate curves and pass-point lengths,
// against hand-worked values.
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"

#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_PrepareNbcDuplicatedTerminalKnot.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// Builds a clamped curve with weights 1 and inner knots 1, 2, ...: three points give 0 0 1 2 2 at
// order 2 and 0 0 0 1 1 1 at order 3. The caller frees it with nwFreNbs.
NW_CURVE* Polyline(const std::vector<std::array<double, 3>>& vP, int iOrder = 2)
{
    std::vector<double> vCpnt, vKnot(iOrder, 0.0);
    for (const auto& p : vP)
        vCpnt.insert(vCpnt.end(), {p[0], p[1], p[2], 1.0});
    const int nInner = static_cast<int>(vP.size()) - iOrder;
    for (int i = 1; i <= nInner; ++i)
        vKnot.push_back(i);
    vKnot.insert(vKnot.end(), iOrder, nInner + 1.0);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(iOrder, static_cast<int>(vP.size()), vCpnt.data(), vKnot.data(), 3, 0, &pz));
    return pz;
}

// A: the x axis from 0 to 2; B: a roof over it, (0, 0.3) up to (1, 1) and
// down to (2, 0.3), all in z = 0.
TEST(GmCalcDistTest, MaximumAndMinimumDistanceOfAFromB)
{
    NW_CURVE* pzA = Polyline({{0, 0, 0}, {2, 0, 0}});
    NW_CURVE* pzB = Polyline({{0, 0.3, 0}, {1, 1, 0}, {2, 0.3, 0}});
    double dMax = 0.0, dMin = 0.0, tA = -1.0;
    // The roof is passed as the first curve, so it is the one sampled: parameters 0, 0.5, 1, 1.5,
    // 2 have heights 0.3, 0.65, 1, 0.65, 0.3 over the axis.
    ASSERT_EQ(0, gm_CalcDistBetweenTwoNbc3(kTol, -1.0, 0, pzB, pzA, GM_DIST_MAXIMUM, &dMax, &tA, nullptr, nullptr));
    EXPECT_NEAR(dMax, 1.0, 1e-9) << "the roof's ridge";
    EXPECT_NEAR(tA, 1.0, 1e-9);
    ASSERT_EQ(0, gm_CalcDistBetweenTwoNbc3(kTol, -1.0, 0, pzB, pzA, GM_DIST_MINIMUM, &dMin, nullptr, nullptr, nullptr));
    EXPECT_NEAR(dMin, 0.3, 1e-9);
    // The early stop answers once a sample lies beyond the limit.
    ASSERT_EQ(0, gm_CalcDistBetweenTwoNbc3(kTol, 0.35, 1, pzB, pzA, GM_DIST_MAXIMUM, &dMax, nullptr, nullptr, nullptr));
    // The first sample, at 0.3, does not pass the limit 0.35; the second, at 0.65, does and ends
    // the search before the ridge is reached.
    EXPECT_GT(dMax, 0.35);
    EXPECT_LT(dMax, 1.0);
    nwFreNbs(&pzA);
    nwFreNbs(&pzB);
}

// The smallest distance lies between the samples of A: crossing straight
// segments are 0 apart where they cross, skew ones as far as their common
// normal, and a segment whose nearest point is an end keeps that end.
TEST(GmCalcDistTest, MinimumBetweenSamplesIsFound)
{
    struct Case {
        const char* acName;
        std::array<double, 3> a0, a1;
        double dMin, tA, tB;
    };
    // In the first two cases y = -1 + 4t is zero at t = 0.25, while the samples 0, 0.5 and 1 miss
    // it: for the crossing lines they are 1, 1 and 3 away. The first sample wins, and the search
    // in [0, 0.5] has to find the crossing. In the last case the sample t = 0.5 already lies at
    // (3, 0), 1 from B's end (2, 0).
    const Case aCase[] = {
        {"crossing", {0.5, -1, 0}, {0.5, 3, 0}, 0.0, 0.25, 0.25},
        {"skew", {0.5, -1, 0.2}, {0.5, 3, 0.2}, 0.2, 0.25, 0.25},
        {"beyond an end", {3, -1, 0}, {3, 1, 0}, 1.0, 0.5, 1.0},
    };
    NW_CURVE* pzB = Polyline({{0, 0, 0}, {2, 0, 0}});
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NW_CURVE* pzA = Polyline({c.a0, c.a1});
        double dMin = -1.0, tA = -1.0, tB = -1.0;
        ASSERT_EQ(0, gm_CalcDistBetweenTwoNbc3(kTol, 0.0, 0, pzA, pzB, GM_DIST_MINIMUM, &dMin, &tA, &tB, nullptr));
        // The parameters get a wider margin than the distance: near the minimum of skew lines the
        // distance hardly changes with the parameter, so it fixes the parameter less sharply.
        EXPECT_NEAR(c.dMin, dMin, 1e-6);
        EXPECT_NEAR(c.tA, tA, 1e-5);
        EXPECT_NEAR(c.tB, tB, 1e-5);
        nwFreNbs(&pzA);
    }
    nwFreNbs(&pzB);
}

TEST(GmCalcDistTest, DuplicateCurvesLieWithinTheToleranceBothWays)
{
    NW_CURVE* pzA = Polyline({{0, 0, 0}, {2, 0, 0}});
    // The extra vertex at 0.7 changes the parametrisation but not the shape, as it lies on the
    // segment.
    NW_CURVE* pzB = Polyline({{0, 0, 0}, {0.7, 0, 0}, {2, 0, 0}});
    // The middle vertex is 0.01 off the line, a hundred times the limit 1e-4 used below.
    NW_CURVE* pzC = Polyline({{0, 0, 0}, {1, 0.01, 0}, {2, 0, 0}});
    int bDup = -1;
    ASSERT_EQ(0, gm_CheckDuplicateNbs(kTol, 1e-4, pzA, pzB, &bDup));
    EXPECT_EQ(bDup, 1) << "the same segment, parametrised otherwise";
    ASSERT_EQ(0, gm_CheckDuplicateNbs(kTol, 1e-4, pzA, pzC, &bDup));
    EXPECT_EQ(bDup, 0);
    EXPECT_EQ(1, gm_CheckDuplicateNbs(kTol, 1e-4, pzA, nullptr, &bDup));
    nwFreNbs(&pzA);
    nwFreNbs(&pzB);
    nwFreNbs(&pzC);
}

// Legs 3-4-5 and 5-12-13: 5 + 13.
TEST(GmCalcDistTest, ThePassPointLengthOfAPolylineIsExact)
{
    NW_CURVE* pz = Polyline({{0, 0, 0}, {3, 4, 0}, {8, 16, 0}});
    double dLen = 0.0;
    // The vertex sits at a distinct knot and is therefore a pass point; no chord cuts the corner,
    // and the chords of each straight leg add up to the leg.
    ASSERT_EQ(0, ax_CalculateCurveLengthByPassPoints(kTol, pz, &dLen));
    EXPECT_NEAR(dLen, 18.0, 1e-12);
    nwFreNbs(&pz);
}

TEST(GmAnalyticCurveTest, AStraightCurveGetsItsLineAttached)
{
    // The control points are collinear but unevenly spaced, so the curve is straight although its
    // speed varies.
    NW_CURVE* pz = Polyline({{0, 0, 0}, {1, 1, 0}, {3, 3, 0}}, 3);
    pz->type = NW_TYPE_LINE;
    ASSERT_EQ(0, gm_AttachAnalyticCurve(kTol, pz));
    EXPECT_EQ(pz->type, NW_TYPE_LINE);
    EXPECT_NE(pz->cvgeom, nullptr);
    NW_CURVE* pzExact = nullptr;
    ASSERT_EQ(0, gm_nwCvAnalNb(kTol, pz->cvgeom, &pzExact));
    // The curve rebuilt from the attached geometry is a plain order 2 line, not the order 3 curve
    // it came from.
    EXPECT_EQ(pzExact->mord, 2);
    nwFreNbs(&pzExact);
    // The middle control point lifts the curve off its chord, which contradicts the line type set
    // next.
    NW_CURVE* pzBent = Polyline({{0, 0, 0}, {1, 2, 0}, {3, 0, 0}}, 3);
    pzBent->type = NW_TYPE_LINE;
    QrvErrorLogScope zLog;
    // A set type that the curve does not follow drops to 0: an outcome.
    EXPECT_EQ(0, gm_AttachAnalyticCurve(kTol, pzBent));
    EXPECT_EQ(pzBent->type, NW_TYPE_GENERAL);
    EXPECT_EQ(pzBent->cvgeom, nullptr);
    nwFreNbs(&pz);
    nwFreNbs(&pzBent);
}

TEST(GmPrepareTerminalKnotTest, AnUnclampedCurveGetsAClampedCopy)
{
    const double adCpnt[16] = {0, 0, 0, 1, 1, 1, 0, 1, 2, 0, 0, 1, 3, 1, 0, 1};
    // Four control points of order 3 need 4 + 3 = 7 knots. All are distinct, so neither end has
    // the threefold knot of a clamped curve.
    const double adOpen[7] = {0, 1, 2, 3, 4, 5, 6};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 4, adCpnt, adOpen, 3, 0, &pz));
    int bModified = 0;
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, gm_PrepareNbcDuplicatedTerminalKnot(kTol, pz, &bModified, &pzCopy));
    EXPECT_EQ(bModified, 1);
    ASSERT_NE(pzCopy, nullptr);
    // Equal knots 0 and 2 mean that the first three coincide, which is the clamped start for order
    // 3.
    EXPECT_DOUBLE_EQ(pzCopy->knot[0], pzCopy->knot[2]);
    NW_CURVE* pzClamped = Polyline({{0, 0, 0}, {1, 0, 0}});
    NW_CURVE* pzNone = nullptr;
    ASSERT_EQ(0, gm_PrepareNbcDuplicatedTerminalKnot(kTol, pzClamped, &bModified, &pzNone));
    EXPECT_EQ(bModified, 0);
    // An already clamped curve yields no copy, so there is nothing more to free than the input.
    EXPECT_EQ(pzNone, nullptr);
    nwFreNbs(&pz);
    nwFreNbs(&pzCopy);
    nwFreNbs(&pzClamped);
}

} // namespace
