// Weighted-point arithmetic keeps its sentinels; the point-segment,
// flatness and point-plane tests against hand-worked values.
#include "tessellator/evaluation/ev_points.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EvPoints, SentinelsSurviveCombinations)
{
    const EvWeightedPoint planar = {1, 2, kEvNoZ, 2}, solid = {3, 4, 5, 1}, loose = {1, 1, 1, kEvNoWeight};
    const EvWeightedPoint planar2 = {5, 6, kEvNoZ, 1};

    // By hand: x = 0.5 * 1 + 2 * 3, z = 2 * 5 from the solid point alone, w = 0.5 * 2 + 2 * 1.
    EvWeightedPoint r = EvAffine(0.5, planar, 2.0, solid);
    EXPECT_EQ(0.5 + 6.0, r.x);
    EXPECT_EQ(10.0, r.z) << "the planar point adds nothing to z";
    EXPECT_EQ(1.0 + 2.0, r.w);
    r = EvAffine(1.0, planar, 1.0, planar2);
    EXPECT_EQ(kEvNoZ, r.z) << "two planar points stay planar";
    r = EvAffine(1.0, solid, 1.0, loose);
    EXPECT_EQ(kEvNoWeight, r.w) << "weighted with unweighted is unweighted";
    EXPECT_EQ(6.0, r.z);

    // The missing z counts as 0, so the difference is 0 - 5 and must keep its sign; the reverse
    // order gives +5.
    r = EvWeightedSub(planar, solid);
    EXPECT_EQ(-5.0, r.z);
    EXPECT_EQ(1.0, r.w);
    r = EvWeightedSub(solid, planar);
    EXPECT_EQ(5.0, r.z);

    // The order matters: solid first fills z and w, then planar takes z away and loose takes w
    // away, so each loss is seen by itself.
    EvWeightedPoint acc = kEvZeroWeighted;
    EvAccumulate(&acc, 2.0, solid);
    EXPECT_EQ(10.0, acc.z);
    EXPECT_EQ(2.0, acc.w);
    EvAccumulate(&acc, 1.0, planar);
    EXPECT_EQ(kEvNoZ, acc.z);
    EvAccumulate(&acc, 1.0, loose);
    EXPECT_EQ(kEvNoWeight, acc.w);

    const EvWeightedPoint p = EvFromPoint3({1, 2, 3});
    EXPECT_EQ(kEvNoWeight, p.w);
    // (8, 10, 14) with weight 2 is the point (4, 5, 7), which differs from (1, 2, 3) by 3, 3 and
    // 4.
    EXPECT_NEAR(std::sqrt(3.0 * 3.0 + 3.0 * 3.0 + 4.0 * 4.0), EvCartesianDistance(p, {8, 10, 14, 2}), 1e-15);
    EXPECT_NEAR(std::sqrt(4.0 + 4.0 + 16.0), EvDistance4D(solid, {1, 2, 1, 1}), 1e-15);
    EXPECT_NEAR(std::sqrt(4.0 + 4.0), EvDistance4D(planar, {3, 4, 7, kEvNoWeight}), 1e-15);
    // Cartesian: (1.5, 1, 0) against (3, 4, 5).
    EXPECT_NEAR(std::sqrt(1.5 * 1.5 + 9.0 + 25.0), EvCartesianDistance({3, 2, kEvNoZ, 2}, solid), 1e-15);
}

TEST(EvPoints, SegmentDistanceGoesToTheNearerEnd)
{
    const EvPoint3 a = {0, 0, 0}, b = {4, 0, 0};
    struct Case {
        EvPoint3 q;
        double d;
    };
    // In turn: foot inside the segment, beyond b, before a (a 3-4-5 triangle), and exactly on b,
    // where the perpendicular distance and the distance to the end agree.
    const Case az[] = {{{1, 3, 0}, 3}, {{6, 0, 0}, 2}, {{-3, 4, 0}, 5}, {{4, 0, 2}, 2}};
    for (const Case& c : az) {
        double d = 0.0;
        ASSERT_EQ(0, G_DISPAB(&c.q, &a, &b, &d));
        EXPECT_NEAR(c.d, d, 1e-15);
    }
    const EvPoint3 q = {3, 4, 0};
    double d = 0.0;
    // With both ends equal there is no direction, and the distance to the common point is 5.
    ASSERT_EQ(0, G_DISPAB(&q, &a, &a, &d));
    EXPECT_NEAR(5.0, d, 1e-15);
}

TEST(EvPoints, PolygonFlatnessAndPlaneFoot)
{
    EvScopedPool zPool;
    EvCurve* pz = S_GETCUR(3, 2, 6, zPool.Get());
    // The second point has weight 2 and so lies at (1, 0.0005, 0). Its distance 0.0005 falls
    // between the two tolerances tried below.
    const EvWeightedPoint aFlat[4] = {{0, 0, 0, 1}, {2, 0.001, 0, 2}, {2, 0, 0, 1}, {3, 0, 0, 1}};
    std::copy(aFlat, aFlat + 4, pz->pzPolygon->pzPoint);
    EXPECT_EQ(1, EvIsPolygonFlat(pz, 0.01));
    EXPECT_EQ(0, EvIsPolygonFlat(pz, 1e-4));
    // An inner point beyond the last one, on the line: it doubles back.
    pz->pzPolygon->pzPoint[2] = {4, 0, 0, 1};
    EXPECT_EQ(0, EvIsPolygonFlat(pz, 0.01));
    // Without inner points nothing can leave the segment, so even tolerance 0 passes.
    EvCurve* pzTwo = S_GETCUR(1, 1, 3, zPool.Get());
    pzTwo->pzPolygon->pzPoint[0] = {0, 0, 0, 1};
    pzTwo->pzPolygon->pzPoint[1] = {0, 5, 0, 1};
    EXPECT_EQ(1, EvIsPolygonFlat(pzTwo, 0.0));

    // The normal has length 3 on purpose: the foot must not depend on its length. The plane is z =
    // 1, so q drops from 7 to 1 with x and y unchanged.
    const EvPlane zPlane = {{0, 0, 1}, {0, 0, 3}};
    const EvPoint3 q = {2, -1, 7};
    EvPoint3 f{};
    ASSERT_EQ(0, G_PRJPLN(&zPlane, &q, &f));
    EXPECT_NEAR(2.0, f.x, 1e-15);
    EXPECT_NEAR(-1.0, f.y, 1e-15);
    EXPECT_NEAR(1.0, f.z, 1e-15);
    // A zero normal gives no direction to project along and has to be reported as a failure.
    const EvPlane zBad = {{0, 0, 1}, {0, 0, 0}};
    EXPECT_EQ(1, G_PRJPLN(&zBad, &q, &f));
}

} // namespace
