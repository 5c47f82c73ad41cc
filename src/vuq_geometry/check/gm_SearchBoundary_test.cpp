// The boundary a curve runs along, and the three-point distance of two curves.
#include "vuq_geometry/check/gm_SearchBoundary.h"

#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

namespace {

using namespace evaltest;

// Point coincidence, underflow and fitting, in that order.
const double kCalc[3] = {1e-6, 1e-12, 1e-5};

CurvePtr Line(V3 a, V3 b)
{
    // Order 2 with two points of weight 1, so the parameter runs evenly from a at 0 to b at 1 and
    // the middle sample is the midpoint.
    return MakeCurve(2, {{a[0], a[1], a[2], 1}, {b[0], b[1], b[2], 1}}, {0, 0, 1, 1});
}

TEST(SearchBoundary, PicksTheNearestNonDegenerateBoundary)
{
    // A 4 by 2 rectangle, and a triangle whose u-start boundary is the
    // point at the origin.
    SurfacePtr pzRect = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}, {4, 2, 0, 1}},
                                    {0, 0, 1, 1}, {0, 0, 1, 1});
    // v runs fastest in the net, so the first two points form the u-start side, and their being
    // equal makes it degenerate.
    SurfacePtr pzTri = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 0, 0, 1}, {4, 0, 0, 1}, {4, 2, 0, 1}},
                                   {0, 0, 1, 1}, {0, 0, 1, 1});
    struct Case {
        const char* what;
        NF_SURFACE* pzSurface;
        V3 a, b;
        int iBoundary;
        double dDist;
    };
    // In the second row all three points lie 0.1 above the edge x = 4: the sum is 0.3, but the
    // expected distance is the largest one, 0.1. In the last row the heights 0, 0.0005 and 0.001
    // give sides 3 and 4 the same sum, and 3 wins.
    const Case aCase[] = {
        {"along v start", pzRect.get(), {0.5, 0, 0}, {3.5, 0, 0}, 3, 0.0},
        {"along u end", pzRect.get(), {4, 0.2, 0.1}, {4, 1.8, 0.1}, 2, 0.1},
        {"along v end, reversed", pzRect.get(), {3, 2, 0}, {1, 2, 0}, 4, 0.0},
        // Equally far from the pole and from two edges through it: the
        // pole is never chosen, the first edge is.
        {"at the pole", pzTri.get(), {0, 0, 0}, {0, 0, 0.001}, 3, 0.001},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        CurvePtr pz = Line(c.a, c.b);
        int iBoundary = -1;
        double dDist = -1.0;
        ASSERT_EQ(0, gm_SearchBoundary(kCalc, c.pzSurface, pz.get(), &iBoundary, &dDist));
        EXPECT_EQ(c.iBoundary, iBoundary);
        EXPECT_NEAR(c.dDist, dDist, 1e-9);
    }
    CurvePtr pz = Line({0, 0, 0}, {1, 0, 0});
    int iBoundary = -1;
    double dDist = -1.0;
    EXPECT_EQ(1, gm_SearchBoundary(kCalc, nullptr, pz.get(), &iBoundary, &dDist));
    EXPECT_EQ(2, gm_SearchBoundary(kCalc, pzRect.get(), nullptr, &iBoundary, &dDist));
    // The refused calls have not touched the output.
    EXPECT_EQ(-1, iBoundary);
}

TEST(SearchBoundary, ThreePointDistanceRestoresTheTolerances)
{
    // The samples of A are (0, 1), (1, 2) and (2, 3), so their distances to the x axis are 1, 2
    // and 3.
    CurvePtr pzA = Line({0, 1, 0}, {2, 3, 0});
    CurvePtr pzB = Line({0, 0, 0}, {10, 0, 0});
    double adPair[2] = {0, 0}, dFit = 0.0;
    ASSERT_EQ(0, nfGetTol(adPair, &dFit));
    double dSum = -1.0, dMax = -1.0;
    ASSERT_EQ(0, ap_CheckApxDist(kCalc, pzA.get(), pzB.get(), &dSum, &dMax));
    EXPECT_NEAR(1.0 + 2.0 + 3.0, dSum, 1e-9);
    EXPECT_NEAR(3.0, dMax, 1e-9);
    double adAfter[2] = {0, 0}, dFitAfter = 0.0;
    ASSERT_EQ(0, nfGetTol(adAfter, &dFitAfter));
    // Exact equality is right here, as the old values are put back and not computed again.
    EXPECT_EQ(adPair[0], adAfter[0]);
    EXPECT_EQ(adPair[1], adAfter[1]);
    EXPECT_EQ(dFit, dFitAfter);
    EXPECT_EQ(1, ap_CheckApxDist(kCalc, pzA.get(), pzB.get(), nullptr, &dMax));
    EXPECT_EQ(2, ap_CheckApxDist(kCalc, pzA.get(), pzB.get(), &dSum, nullptr));
}

} // namespace
