// Triangle distance and intersection on triangle pairs worked by hand:
// crossing, touching, coplanar, parallel and tilted pairs, the box and
// tolerance limits, degenerate input and the snapping of parameters.
#include "vuq_geometry/check/gm_CalcDistBetweenTwoTriangles.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using Tri = std::array<double, 9>;
const double kInf = std::numeric_limits<double>::infinity();

// The point of triangle t at parameters (u, v).
std::array<double, 3> At(const Tri& t, const double* adUv)
{
    std::array<double, 3> p{};
    for (int k = 0; k < 3; ++k)
        p[k] = t[k] + adUv[0] * (t[3 + k] - t[k]) + adUv[1] * (t[6 + k] - t[k]);
    return p;
}

double Dist(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

class TriangleDistance : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-10));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {};
};

// Unit right triangle in z = 0 with the right angle at the origin.
const Tri kUnit = {0, 0, 0, 1, 0, 0, 0, 1, 0};
// Right triangle of legs 4 in z = 0.
const Tri kBig = {0, 0, 0, 4, 0, 0, 0, 4, 0};

struct Outcome {
    int rc = -7, count = -7, within = -7, intersect = -7;
    double dist = -7;
    double pa[4] = {-7, -7, -7, -7}, pb[4] = {-7, -7, -7, -7};
};

Outcome Measure(double dTol, const Tri& a, const Tri& b, int bSecond)
{
    Outcome o;
    o.rc = gm_CheckDistBetweenTwoTriangles3(dTol, a.data(), b.data(), bSecond, &o.count, o.pa, o.pb, &o.dist,
                                            &o.within, &o.intersect);
    return o;
}

struct Case {
    const char* name;
    double tol;
    Tri a, b;
    int second;
    // Expected count, within, intersect (-7: left as initialised), distance.
    int count, within, intersect;
    double dist;
    // Expected first pairs on A and B (checked when checkPair).
    bool checkPair;
    double uvA[2], uvB[2];
};

TEST_F(TriangleDistance, HandWorkedPairs)
{
    const double r = 0.8 / std::sqrt(2.0);  // (0.9, 0.9) from the line x + y = 1
    const Case aCase[] = {
        // B stands in the plane y = 1 and crosses A between (1, 1, 0) and
        // (3, 1, 0): that stretch is B's crossing point (1, 1, 0) at B's
        // (0.5, 0), A's (0.25, 0.25), and A's edge point (3, 1, 0).
        {"crossing along a segment", 0, kBig, {1, 1, -1, 1, 1, 1, 3, 1, 0}, 0, 2, 1, 1, 0, true,
         {0.25, 0.25}, {0.5, 0}},
        // B rests on A with one corner at (1, 1, 0) and rises from there.
        {"touching at one vertex", 0, kBig, {1, 1, 0, 1, 2, 1, 2, 1, 1}, 0, 1, 1, 1, 0, true, {0.25, 0.25},
         {0, 0}},
        // Parallel planes: no intersection test, the edges find 0.
        {"coplanar overlap", 0, {0, 0, 0, 2, 0, 0, 0, 2, 0}, {0.5, 0.5, 0, 3, 0.5, 0, 0.5, 3, 0}, 0, 1, 1, -7, 0,
         false, {}, {}},
        {"parallel at 0.5", 0, kUnit, {0, 0, 0.5, 1, 0, 0.5, 0, 1, 0.5}, 0, 1, 1, -7, 0.5, true, {0, 0}, {0, 0}},
        // Without a limit the box test is skipped and within stays 1.
        {"far apart, no limit", 0, kUnit, {10, 0, 0, 11, 0, 0, 10, 1, 0}, 0, 1, 1, -7, 9, true, {1, 0}, {0, 0}},
        {"far apart, boxes beyond the limit", 1, kUnit, {10, 0, 0, 11, 0, 0, 10, 1, 0}, 0, 0, 0, -7, kInf, true,
         {0, 0}, {0, 0}},
        // B crosses A's plane outside A (the crossings do not overlap) and
        // comes no closer than 0.8/√2 to A's long edge.
        {"near but beyond the limit", 0.3, kUnit, {0.9, 0.9, -1, 0.9, 0.9, 1, 2, 2, 0}, 0, 1, 0, -7, kInf, true,
         {0, 0}, {0, 0}},
        {"near within the limit", 1, kUnit, {0.9, 0.9, -1, 0.9, 0.9, 1, 2, 2, 0}, 0, 1, 1, -7, r, true,
         {0.5, 0.5}, {0.5, 0}},
        {"degenerate second triangle", 0, kUnit, {0, 0, 1, 0, 0, 1, 1, 1, 1}, 0, 0, 1, -7, kInf, true, {0, 0},
         {0, 0}},
        // B's lowest corner lies 0.3 above A, 5e-7 inside an edge of A: its
        // parameters are snapped onto that edge.
        {"snapped onto u = 0", 0, kUnit, {5e-7, 0.5, 0.3, 0.2, 0.5, 0.5, 5e-7, 0.7, 0.5}, 0, 1, 1, -7, 0.3, true,
         {0, 0.5}, {0, 0}},
        {"snapped onto u + v = 1", 0, kUnit, {0.3, 0.7 - 5e-7, 0.3, 0.2, 0.5, 0.5, 0.1, 0.4, 0.5}, 0, 1, 1, -7, 0.3,
         true, {0.3, 0.7}, {0, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        const Outcome o = Measure(c.tol, c.a, c.b, c.second);
        EXPECT_EQ(0, o.rc);
        EXPECT_EQ(c.count, o.count);
        EXPECT_EQ(c.within, o.within);
        EXPECT_EQ(c.intersect, o.intersect);
        if (std::isinf(c.dist)) {
            EXPECT_TRUE(std::isinf(o.dist)) << o.dist;
        } else {
            EXPECT_NEAR(c.dist, o.dist, 1e-12);
        }
        if (c.checkPair) {
            EXPECT_NEAR(c.uvA[0], o.pa[0], 1e-12);
            EXPECT_NEAR(c.uvA[1], o.pa[1], 1e-12);
            EXPECT_NEAR(c.uvB[0], o.pb[0], 1e-12);
            EXPECT_NEAR(c.uvB[1], o.pb[1], 1e-12);
        }
        // The first pair's points lie the distance apart.
        if (o.count > 0 && std::isfinite(o.dist)) {
            EXPECT_NEAR(o.dist, Dist(At(c.a, o.pa), At(c.b, o.pb)), 1e-9);
        }
    }
}

TEST_F(TriangleDistance, SnappedParametersAreExact)
{
    const Outcome o1 = Measure(0, kUnit, {5e-7, 0.5, 0.3, 0.2, 0.5, 0.5, 5e-7, 0.7, 0.5}, 0);
    EXPECT_EQ(0.0, o1.pa[0]);
    const Outcome o2 = Measure(0, kUnit, {0.3, 0.7 - 5e-7, 0.3, 0.2, 0.5, 0.5, 0.1, 0.4, 0.5}, 0);
    EXPECT_EQ(1.0 - o2.pa[0], o2.pa[1]);
}

TEST_F(TriangleDistance, CrossingGivesBothEndsOfTheCommonStretch)
{
    const Tri b = {1, 1, -1, 1, 1, 1, 3, 1, 0};
    const Outcome o = Measure(0, kBig, b, 0);
    ASSERT_EQ(2, o.count);
    // The second end is A's edge point (3, 1, 0), B's corner V2.
    EXPECT_NEAR(0.75, o.pa[2], 1e-12);
    EXPECT_NEAR(0.25, o.pa[3], 1e-12);
    EXPECT_NEAR(0.0, o.pb[2], 1e-12);
    EXPECT_NEAR(1.0, o.pb[3], 1e-12);
    for (int k = 0; k < 2; ++k)
        EXPECT_NEAR(0.0, Dist(At(kBig, o.pa + 2 * k), At(b, o.pb + 2 * k)), 1e-12) << k;
    // Swapping the triangles swaps the pairs.
    const Outcome s = Measure(0, b, kBig, 0);
    ASSERT_EQ(2, s.count);
    EXPECT_EQ(1, s.intersect);
    EXPECT_NEAR(0.0, Dist(At(b, s.pa), At(kBig, s.pb)), 1e-12);
}

TEST_F(TriangleDistance, SecondPairOnlyWhenItLiesApartOnA)
{
    // Parallel at 0.5: every point of A has its partner, so a second pair
    // lies at least a vertex away from the first.
    const Tri bParallel = {0, 0, 0.5, 1, 0, 0.5, 0, 1, 0.5};
    const Outcome o = Measure(1.0, kUnit, bParallel, 1);
    ASSERT_EQ(0, o.rc);
    EXPECT_EQ(2, o.count);
    EXPECT_NEAR(0.5, o.dist, 1e-12);
    EXPECT_GE(Dist(At(kUnit, o.pa), At(kUnit, o.pa + 2)), m_adTol[0]);
    EXPECT_NEAR(0.5, Dist(At(kUnit, o.pa + 2), At(bParallel, o.pb + 2)), 1e-12);
    // Without the flag, or with no limit, only one pair.
    EXPECT_EQ(1, Measure(1.0, kUnit, bParallel, 0).count);
    EXPECT_EQ(1, Measure(0.0, kUnit, bParallel, 1).count);

    // B tilted away from A above its corner: the only near pair is at the
    // origin, the second search leaves no record behind.
    QrvErrorLogScope zLog;
    const Outcome t = Measure(0.6, kUnit, {0, 0, 0.5, 1, 0, 1.5, 0, 1, 1.5}, 1);
    ASSERT_EQ(0, t.rc);
    EXPECT_EQ(1, t.count);
    EXPECT_NEAR(0.5, t.dist, 1e-12);
    EXPECT_EQ(0.0, t.pa[2]);
    EXPECT_EQ(0.0, t.pb[3]);
    EXPECT_EQ(0, zLog.Count());
}

TEST_F(TriangleDistance, RequiredOutputsAndShortForms)
{
    QrvErrorLogScope zLog;
    int n = 0, bIn = 0;
    double d = 0, aA[4], aB[4];
    EXPECT_EQ(1, gm_CheckDistBetweenTwoTriangles3(1.0, kUnit.data(), kUnit.data(), 0, &n, aA, aB, &d, nullptr,
                                                  nullptr));
    EXPECT_EQ(2, gm_CheckDistBetweenTwoTriangles3(0.0, kUnit.data(), kUnit.data(), 1, nullptr, aA, aB, &d, &bIn,
                                                  nullptr));
    EXPECT_EQ(2, gm_CheckDistBetweenTwoTriangles3(0.0, kUnit.data(), kUnit.data(), 1, &n, nullptr, aB, &d, &bIn,
                                                  nullptr));
    // A collapsed triangle is found with a zero underflow tolerance too.
    ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 1, 0.0));
    const Tri collapsed = {0, 0, 1, 0, 0, 1, 1, 1, 1};
    EXPECT_EQ(0, gm_CheckDistBetweenTwoTriangles3(0.0, kUnit.data(), collapsed.data(), 0, &n, aA, aB, &d, &bIn,
                                                  nullptr));
    EXPECT_EQ(0, n);
    EXPECT_TRUE(std::isinf(d));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-10));

    // The short forms hand out the first pair only.
    const Tri b = {0.5, 0.5, 2, 3, 0.5, 2, 0.5, 3, 2};
    double adUvA[2] = {-1, -1}, adUvB[2] = {-1, -1};
    ASSERT_EQ(0, gm_CalcDistBetweenTwoTriangles(kUnit.data(), b.data(), adUvA, adUvB, &d));
    EXPECT_NEAR(2.0, d, 1e-12);
    EXPECT_NEAR(2.0, Dist(At(kUnit, adUvA), At(b, adUvB)), 1e-12);
    ASSERT_EQ(0, gm_CheckDistBetweenTwoTriangles(1.0, kUnit.data(), b.data(), adUvA, adUvB, &d, &bIn));
    EXPECT_TRUE(std::isinf(d));
    EXPECT_EQ(0, bIn);
    ASSERT_EQ(0, gm_CheckDistBetweenTwoTriangles(2.5, kUnit.data(), b.data(), adUvA, adUvB, &d, &bIn));
    EXPECT_NEAR(2.0, d, 1e-12);
    EXPECT_EQ(1, bIn);
}

} // namespace
