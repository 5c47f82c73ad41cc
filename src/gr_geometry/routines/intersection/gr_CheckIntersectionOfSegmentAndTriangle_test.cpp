/*
 * Exercises the segment and triangle check on one right triangle with legs of length 2. Tables of
 * crossings and misses run with dEdgeDist 0, which switches the edge stage off, so they pin down
 * the crossing arithmetic alone. Separate tests then turn the edge stage on and pass null inputs.
 */
#include "gr_geometry/routines/intersection/gr_CheckIntersectionOfSegmentAndTriangle.h"

#include <gtest/gtest.h>

namespace {

const double kTol = 1e-10;
// The right triangle of the xy plane: unnormalised normal (0, 0, 4).
const double V0[3] = {0, 0, 0}, V1[3] = {2, 0, 0}, V2[3] = {0, 2, 0};

// Takes the expected triple first and the computed one second; the tolerance is absolute, which
// suits coordinates of about unit size.
void ExpectNear3(const double* e, const double* a)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(e[k], a[k], 1e-12) << "component " << k;
}

TEST(SegmentTriangle, CrossingsGiveThePointWeightsAndUnitNormal)
{
    // The centroid's x and y are both (0 + 2 + 0) / 3.
    const double c = 2.0 / 3.0;
    const struct {
        const char* acName;
        double adP0[3], adP1[3];
        double adPoint[3], adBary[3], adNormal[3];
    } aCases[] = {
        {"centroid downwards", {c, c, 1}, {c, c, -1}, {c, c, 0}, {1 / 3.0, 1 / 3.0, 1 / 3.0}, {0, 0, 1}},
        // Upwards flips the signs; the weights stay the same.
        {"centroid upwards", {c, c, -3}, {c, c, 1}, {c, c, 0}, {1 / 3.0, 1 / 3.0, 1 / 3.0}, {0, 0, 1}},
        {"ends on the triangle", {0.5, 0.25, 2}, {0.5, 0.25, 0}, {0.5, 0.25, 0}, {0.625, 0.25, 0.125}, {0, 0, 1}},
        {"slanted through an edge", {0, 1, 1}, {2, 1, -1}, {1, 1, 0}, {0, 0.5, 0.5}, {0, 0, 1}},
        {"through a vertex", {0, 2, 1}, {0, 2, -1}, {0, 2, 0}, {0, 0, 1}, {0, 0, 1}},
    };
    for (const auto& t : aCases) {
        SCOPED_TRACE(t.acName);
        double adPoint[3], adBary[3], adNormal[3];
        ASSERT_EQ(0, gr_CheckIntersectionOfSegmentAndTriangle(kTol, 0.0, t.adP0, t.adP1, V0, V1, V2, adPoint,
                                                              adBary, adNormal));
        ExpectNear3(t.adPoint, adPoint);
        ExpectNear3(t.adBary, adBary);
        ExpectNear3(t.adNormal, adNormal);
    }
}

TEST(SegmentTriangle, MissesGiveMinusOne)
{
    // V3 lies on the line through V0 and V1, so the cross product is zero and j = 0 falls below
    // kTol.
    const double V3[3] = {4, 0, 0};
    // The rows reach different rejections. "stops short" has i = 8 against j = 4. Beyond the
    // hypotenuse dQ = dR = 6 with j = 8, so each weight passes alone and just their sum, 12,
    // fails. At negative x, dQ = -0.4.
    const struct {
        const char* acName;
        double adP0[3], adP1[3];
        const double* adV2;
    } aCases[] = {
        {"parallel in the plane", {0.1, 0.1, 0}, {0.5, 0.5, 0}, V2},
        {"parallel above", {0.1, 0.1, 1}, {0.5, 0.5, 1}, V2},
        {"stops short", {0.5, 0.5, 2}, {0.5, 0.5, 1}, V2},
        {"outside beyond the hypotenuse", {1.5, 1.5, 1}, {1.5, 1.5, -1}, V2},
        {"outside at negative x", {-0.1, 0.5, 1}, {-0.1, 0.5, -1}, V2},
        {"degenerate triangle", {1, 0, 1}, {1, 0, -1}, V3},
    };
    for (const auto& t : aCases) {
        SCOPED_TRACE(t.acName);
        // The sevens are a marker: a miss must not write the point.
        double adPoint[3] = {7, 7, 7};
        EXPECT_EQ(-1, gr_CheckIntersectionOfSegmentAndTriangle(kTol, 0.0, t.adP0, t.adP1, V0, V1, t.adV2, adPoint,
                                                               nullptr, nullptr));
        EXPECT_EQ(7.0, adPoint[0]);
    }
}

TEST(SegmentTriangle, ClosePassByAnEdgeCountsWhenAsked)
{
    // Vertical at x = 0.5, 0.01 below edge V0V1 (y = -0.01): a miss without
    // the edge test, a hit on edge V0V1 at t = 0.25 with it.
    const double P0[3] = {0.5, -0.01, 1}, P1[3] = {0.5, -0.01, -1};
    EXPECT_EQ(-1, gr_CheckIntersectionOfSegmentAndTriangle(kTol, 0.0, P0, P1, V0, V1, V2, nullptr, nullptr,
                                                           nullptr));
    // The pass is 0.01 away, more than 0.005, so the edge stage runs, accepts nothing and falls
    // through to the crossing test, which misses too.
    EXPECT_EQ(-1, gr_CheckIntersectionOfSegmentAndTriangle(kTol, 0.005, P0, P1, V0, V1, V2, nullptr, nullptr,
                                                           nullptr));
    double adPoint[3], adBary[3], adNormal[3];
    ASSERT_EQ(0, gr_CheckIntersectionOfSegmentAndTriangle(kTol, 0.02, P0, P1, V0, V1, V2, adPoint, adBary,
                                                          adNormal));
    // The point keeps y = -0.01 because it lies on the segment, not on the edge. The normal of
    // length 4 shows that the edge stage answered, as a crossing would give length 1.
    const double adEP[3] = {0.5, -0.01, 0}, adEB[3] = {0.75, 0.25, 0}, adEN[3] = {0, 0, 4};
    ExpectNear3(adEP, adPoint);
    ExpectNear3(adEB, adBary);
    ExpectNear3(adEN, adNormal);

    // Beside the hypotenuse V1V2 (the third edge): weights (0, 1 - t, t).
    // The foot (1.5, 0.5) is a quarter of the way from V1; 0.007 away.
    const double Q0[3] = {1.505, 0.505, 1}, Q1[3] = {1.505, 0.505, -1};
    // The first two edges are 0.505 and 1.505 away, so the loop must reach the third. The null
    // normal also checks that one out argument can be left out while others are filled.
    ASSERT_EQ(0, gr_CheckIntersectionOfSegmentAndTriangle(kTol, 0.02, Q0, Q1, V0, V1, V2, adPoint, adBary,
                                                          nullptr));
    const double adEB2[3] = {0, 0.75, 0.25};
    ExpectNear3(adEB2, adBary);
}

TEST(SegmentTriangle, NullInputIsRefused)
{
    const double P[3] = {0, 0, 1};
    EXPECT_EQ(1, gr_CheckIntersectionOfSegmentAndTriangle(kTol, 0.0, nullptr, P, V0, V1, V2, nullptr, nullptr,
                                                          nullptr));
    // The triangle's last vertex is the last operand of the null check, so this call covers the
    // far end of that chain.
    EXPECT_EQ(1, gr_CheckIntersectionOfSegmentAndTriangle(kTol, 0.0, P, P, V0, V1, nullptr, nullptr, nullptr,
                                                          nullptr));
}

} // namespace
