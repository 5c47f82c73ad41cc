// Passing points of a curve piece on a surface: how the piece is sampled and
// how the samples are mapped onto the surface.
#include "nurbs/uv/uvMkPas2.h"

#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/uv_SetOption.h"

#include <cmath>
#include <vector>

namespace {

using uvtest::CurvePtr;
using uvtest::MakeCurve;
using uvtest::V4;

// Arc of radius r about the z axis at height z from angle a0 to a1 (less
// than pi apart), one rational quadratic span.
CurvePtr Arc(double r, double z, double a0, double a1)
{
    // The arc is exact only with the middle weight w = cos(h) and the middle point at r / w, where
    // the end tangents meet. A quarter circle of radius 2 gets w = 0.7071 and a middle point 2.828
    // from the axis. Less than pi between the ends keeps w above zero, so the division holds.
    const double h = 0.5 * (a1 - a0), m = 0.5 * (a0 + a1), w = std::cos(h);
    return MakeCurve(3,
                     {{r * std::cos(a0), r * std::sin(a0), z, 1},
                      {r / w * std::cos(m), r / w * std::sin(m), z, w},
                      {r * std::cos(a1), r * std::sin(a1), z, 1}},
                     {0, 0, 0, 1, 1, 1}, 3, 1);
}

// Frees the table when the test scope ends, also after a failed ASSERT. The pointer starts null
// because uvMkPas2 takes only a null table pointer.
struct TableFree {
    UV_PASS_TABLE* p = nullptr;
    ~TableFree() { uvFrePassTable(&p); }
};

class PassPointsTest : public uvtest::UvTest {
protected:
    void SetUp() override
    {
        // The two values set after the base set-up live outside the fixture object, so a test
        // could otherwise start from what the one before it left behind.
        uvtest::UvTest::SetUp();
        uvSetChainNext(0);
        uvSetLastUV(0.0, 0.0);
    }
};

TEST_F(PassPointsTest, ASegmentOnAPlaneGivesFourPointsOnItsImage)
{
    auto pzPlane = uvtest::Plane();
    CurvePtr pz = MakeCurve(2, {{0.1, 0.2, 0, 1}, {0.7, 0.5, 0, 1}}, {0, 0, 1, 1});
    TableFree z;
    double dGap = 0.0;
    // With kntwis 0 and a factor below 2 the whole range is one span and its sample count is not
    // multiplied.
    ASSERT_EQ(0, uvMkPas2(0, pzPlane.get(), pz.get(), 0, -1, &z.p, &dGap));
    ASSERT_EQ(4, z.p->npnt);
    for (int32_t i = 0; i < 4; ++i) {
        const UV_PASS_POINT* p = uvPassPoint(z.p, i);
        // Four samples cut 0..1 into thirds. The second has t = 1/3, so u = 0.1 + 0.2 = 0.3 and v
        // = 0.2 + 0.1 = 0.3.
        EXPECT_NEAR(i / 3.0, p->t, 1e-12);
        EXPECT_NEAR(0.1 + 0.6 * p->t, p->u, 1e-7);
        EXPECT_NEAR(0.2 + 0.3 * p->t, p->v, 1e-7);
        EXPECT_EQ(1, p->apxstate);
        EXPECT_LT(p->gap, 1e-6);
    }
    EXPECT_LT(dGap, 1e-6);
}

TEST_F(PassPointsTest, SamplesPerSpanFollowOrderWeightAndFactor)
{
    auto pzPlane = uvtest::Plane();
    // Half circle in two rational quadratic spans, kept inside the patch.
    const double s = std::sqrt(0.5);
    // Centre (0.5, 0.5) and radius 0.4 keep the curve within 0.1..0.9. The double knot at 0.5
    // parts the two quarter arcs, and s = cos(45 degrees) is the weight of each corner point.
    CurvePtr pz = MakeCurve(3,
                            {{0.9, 0.5, 0, 1}, {0.9, 0.9, 0, s}, {0.5, 0.9, 0, 1}, {0.1, 0.9, 0, s}, {0.1, 0.5, 0, 1}},
                            {0, 0, 0, 0.5, 0.5, 1, 1, 1}, 3, 1);
    TableFree z;
    double dGap = 0.0;
    ASSERT_EQ(0, uvMkPas2(0, pzPlane.get(), pz.get(), 1, 4, &z.p, &dGap));
    // 4 x 4 x 4 samples per span, the joint shared.
    EXPECT_EQ(2 * 63 + 1, z.p->npnt);
    // Compared exactly: the last sample has to carry the end knot itself, not a sum of steps that
    // comes close to it.
    EXPECT_EQ(1.0, uvPassPoint(z.p, z.p->npnt - 1)->t);
}

// The knot range of an unclamped curve reaches beyond its parameter range;
// the samples stay inside the parameter range.
TEST_F(PassPointsTest, AnUnclampedCurveIsSampledOverItsParameterRange)
{
    auto pzPlane = uvtest::Plane();
    // With order 3 and four control points the parameter range runs from knot[2] = 2 to knot[4] =
    // 4, while the knots run from 0 to 6.
    CurvePtr pz = MakeCurve(3, {{0.1, 0.1, 0, 1}, {0.3, 0.8, 0, 1}, {0.6, 0.2, 0, 1}, {0.9, 0.7, 0, 1}},
                            {0, 1, 2, 3, 4, 5, 6});
    // One span covers 2..4 with kntwis 0; with 1 the knot at 3 splits it. The ends must be the
    // same both ways.
    for (int32_t kntwis : {0, 1}) {
        SCOPED_TRACE(kntwis);
        TableFree z;
        double dGap = 0.0;
        ASSERT_EQ(0, uvMkPas2(0, pzPlane.get(), pz.get(), kntwis, -1, &z.p, &dGap));
        EXPECT_EQ(2.0, uvPassPoint(z.p, 0)->t);
        EXPECT_EQ(4.0, uvPassPoint(z.p, z.p->npnt - 1)->t);
        for (int32_t i = 0; i < z.p->npnt; ++i) {
            const UV_PASS_POINT* p = uvPassPoint(z.p, i);
            double adP[3];
            // On this plane u equals x and v equals y, so the curve point at the sample's t is
            // itself the expected (u, v).
            ASSERT_EQ(0, nwCvVect(pz.get(), p->t, 0, adP, nullptr));
            EXPECT_NEAR(adP[0], p->u, 1e-7);
            EXPECT_NEAR(adP[1], p->v, 1e-7);
        }
    }
}

TEST_F(PassPointsTest, TheTableEndsAtTheLastParameterEvenWhenItsPointCoincides)
{
    auto pzPlane = uvtest::Plane();
    // The second span is shorter than the point tolerance.
    CurvePtr pz = MakeCurve(2, {{0.2, 0.2, 0, 1}, {0.6, 0.2, 0, 1}, {0.6 + 1e-7, 0.2, 0, 1}}, {0, 0, 1, 2, 2});
    TableFree z;
    double dGap = 0.0;
    ASSERT_EQ(0, uvMkPas2(0, pzPlane.get(), pz.get(), 1, -1, &z.p, &dGap));
    // The samples of the span 1..2 lie within 1e-7 of each other, so a table that dropped
    // coinciding points could stop near t = 1.
    EXPECT_EQ(2.0, uvPassPoint(z.p, z.p->npnt - 1)->t);
    EXPECT_EQ(0.0, uvPassPoint(z.p, 0)->t);
}

// On a cylinder closed in u the points follow the curve to the seam from the
// side it comes from.
TEST_F(PassPointsTest, PointsKeepTheSideOfTheSeamTheyApproachFrom)
{
    // One turn about the axis is u from 0 to 1 and the height 3 is v from 0 to 1, so an arc at
    // height 1.5 has v = 0.5 throughout.
    auto pzCyl = uvtest::Cylinder(2.0, 3.0);
    const double pi2 = 2.0 * uvtest::kPi;
    struct Case {
        const char* name;
        double a0, a1;
        bool high;
    };
    // The arcs cover u 0.8..1.0 and 0.0..0.2. At the seam u = 0 and u = 1 are the same point in
    // space, so position alone cannot tell which value is right there.
    for (const Case& c : {Case{"towards the seam from below", 0.8 * pi2, pi2, true},
                          Case{"away from the seam", 0.0, 0.2 * pi2, false}}) {
        SCOPED_TRACE(c.name);
        CurvePtr pz = Arc(2.0, 1.5, c.a0, c.a1);
        TableFree z;
        double dGap = 0.0;
        ASSERT_EQ(0, uvMkPas2(0, pzCyl.get(), pz.get(), 0, -1, &z.p, &dGap));
        EXPECT_LT(dGap, 1e-5);
        // The inner points lie clear of the seam and have one possible u; the end on the seam is
        // checked by value further down.
        for (int32_t i = 1; i + 1 < z.p->npnt; ++i)
            EXPECT_EQ(c.high, uvPassPoint(z.p, i)->u > 0.5) << i;
        const double uEnd = uvPassPoint(z.p, z.p->npnt - 1)->u;
        const double uStart = uvPassPoint(z.p, 0)->u;
        if (c.high)
            EXPECT_NEAR(1.0, uEnd, 1e-6);
        else
            EXPECT_NEAR(0.0, uStart, 1e-6);
        for (int32_t i = 0; i < z.p->npnt; ++i)
            EXPECT_NEAR(0.5, uvPassPoint(z.p, i)->v, 1e-6);
    }
}

TEST_F(PassPointsTest, AContinuingPieceReusesThePoleAndSeamDataOfTheChain)
{
    auto pzSphere = uvtest::Sphere(1.0);
    auto pzPlane = uvtest::Plane();
    CurvePtr pzArc = Arc(1.0 / std::sqrt(2.0), 1.0 / std::sqrt(2.0), 0.1, 1.0);
    TableFree zFirst;
    double dGap = 0.0;
    ASSERT_EQ(0, uvMkPas2(0, pzSphere.get(), pzArc.get(), 0, -1, &zFirst.p, &dGap));
    EXPECT_EQ(3, zFirst.p->upole);
    CurvePtr pzLine = MakeCurve(2, {{0.1, 0.2, 0, 1}, {0.7, 0.5, 0, 1}}, {0, 0, 1, 1});
    TableFree zNext;
    // The surface is now the plane while next is 1, so the pole, seam and range values compared
    // below have to be those found for the sphere.
    ASSERT_EQ(0, uvMkPas2(1, pzPlane.get(), pzLine.get(), 0, -1, &zNext.p, &dGap));
    EXPECT_EQ(zFirst.p->upole, zNext.p->upole);
    EXPECT_EQ(zFirst.p->vpole, zNext.p->vpole);
    EXPECT_EQ(zFirst.p->vseam, zNext.p->vseam);
    EXPECT_EQ(zFirst.p->urange[0], zNext.p->urange[0]);
    EXPECT_EQ(zFirst.p->urange[1], zNext.p->urange[1]);
}

TEST_F(PassPointsTest, BadArgumentsAreRefused)
{
    auto pzPlane = uvtest::Plane();
    CurvePtr pz = MakeCurve(2, {{0.1, 0.2, 0, 1}, {0.7, 0.5, 0, 1}}, {0, 0, 1, 1});
    struct Case {
        int32_t next;
        bool surface, curve;
        int want;
    };
    // The expected code is the position of the refused argument: 1 for next, 2 for the surface, 3
    // for the curve.
    for (const Case& c : {Case{2, true, true, 1}, Case{-1, true, true, 1}, Case{0, false, true, 2},
                          Case{0, true, false, 3}}) {
        TableFree z;
        double dGap = 0.0;
        EXPECT_EQ(c.want, uvMkPas2(c.next, c.surface ? pzPlane.get() : nullptr, c.curve ? pz.get() : nullptr, 0,
                                   -1, &z.p, &dGap));
        EXPECT_EQ(nullptr, z.p);
        EXPECT_EQ("uvMkPas2", evaltest::TopError().name);
        // Emptied after each case, so that the name read in the next round belongs to that round's
        // own error.
        erClear();
    }
}

} // namespace
