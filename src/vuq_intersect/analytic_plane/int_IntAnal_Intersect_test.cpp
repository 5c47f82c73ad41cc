// Exact plane sections of planes, spheres, cylinders and cones against
// conics worked out by hand: the piece between the feet of the reference
// curve's ends, in its direction.
#include "vuq_intersect/analytic_plane/int_IntAnal_Intersect.h"

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"
#include "vuq_intersect/analytic_plane/int_CrConic.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace aptest;

const P3 kZ = {0, 0, 1}, kX = {1, 0, 0}, kY = {0, 1, 0};
const double kDeg = M_PI / 180.0;

// Gives the tests a kernel model and builders for the reference curves whose ends are projected
// onto the exact section. At reads a curve at parameters 0 and 1 for its start and end. An
// iReverse of -1 keeps the given order of the limits, and 1 makes the curve start at the upper
// one.
class PlaneSection : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        // The parallel-plane test depends on this 0.5: its tilt of 0.2 degrees must fall below it
        // and its tilt of 1 degree above it. m_pzModel is inherited, so the base set-up has to run
        // first.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 0.5));
    }
    // The straight reference from a to b.
    static void Line(const P3& a, const P3& b, CurveHolder* pH)
    {
        // The direction is scaled to unit length, so the range 0 to l is the distance from a and
        // the line ends at b. The two points must differ, because a zero difference has no
        // direction to normalise.
        const P3 d = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double l = std::sqrt(Dot(d, d));
        const P3 u = Unit(d);
        int iStatus = 0;
        ASSERT_EQ(0, int_CrLine(kTol, a.data(), u.data(), 0.0, l, -1, &pH->p, &iStatus));
    }
    // Angles run from kX towards kY about c, in a plane of constant z. With iReverse 1 the same
    // arc is traced from a1 back to a0, so a reference can also run clockwise seen from +z.
    static void Arc(const P3& c, double r, double a0, double a1, int iReverse, CurveHolder* pH)
    {
        int iStatus = 0;
        ASSERT_EQ(0, int_CrCir(kTol, c.data(), kX.data(), kY.data(), r, a0, a1, iReverse, &pH->p, &iStatus));
    }
    static void ExpectEnds(const NW_CURVE* pz, const P3& a, const P3& b, double dTol)
    {
        // A failed ASSERT leaves only this helper: a null curve never reaches At, but the calling
        // test carries on with its next statement.
        ASSERT_NE(nullptr, pz);
        ExpectNear(a, At(pz, 0.0), dTol, "start");
        ExpectNear(b, At(pz, 1.0), dTol, "end");
    }
    // Lives as long as the test, so the failure cases can look up what was logged by routine name
    // and message text.
    QrvErrorLogScope m_zLog;
};

TEST_F(PlaneSection, PlanePlaneLineRunsFromFootToFoot)
{
    // The planes z = 0 and x = 1 meet in the line (1, y, 0), so the foot of a reference end keeps
    // its y and nothing else. In the second case the start (1.2, -2, 0.3) is about 0.36 off the
    // line and still has to land on (1, -2, 0).
    const NF_PLANE z0 = Plane({0, 0, 0}, kZ, kX), x1 = Plane({1, 0, 0}, kX, kY);
    struct Case {
        P3 a, b;
    };
    // The line direction is z x x = y; the first reference runs against it.
    for (const Case& k : {Case{{1, 3, 0.01}, {1, -2, 0.01}}, Case{{1.2, -2, 0.3}, {0.9, 3, -0.2}}}) {
        CurveHolder ref, out;
        Line(k.a, k.b, &ref);
        // 9 is none of the statuses expected in these tests (-1, 0, 1 and 2), so finding it after
        // a call shows that the status was not written.
        int iStatus = 9;
        ASSERT_EQ(0, int_IntPlnPln(kTol, &z0, &x1, ref.p, &out.p, &iStatus));
        EXPECT_EQ(1, iStatus);
        ExpectEnds(out.p, {1, k.a[1], 0}, {1, k.b[1], 0}, 1e-12);
    }
}

TEST_F(PlaneSection, PlanePlaneParallelEitherWayProjects)
{
    const NF_PLANE z0 = Plane({0, 0, 0}, kZ, kX);
    // The normal (s, 0, c) tilts the plane about the y axis, and (-s, 0, -c) describes the same
    // plane from its other side. Both must give status -1, so the parallel test cannot depend on
    // the sign of the normals' dot product.
    const double s = std::sin(0.2 * kDeg), c = std::cos(0.2 * kDeg);
    struct Case {
        const char* acName;
        P3 n;
        int iStatus;
    };
    // 0.2 degrees apart, below the angular tolerance of 0.5, whichever way
    // the normals point; 1 degree is a crossing.
    const Case aCase[] = {
        {"same sense", {s, 0, c}, -1},
        {"opposite sense", {-s, 0, -c}, -1},
        {"one degree", {std::sin(kDeg), 0, std::cos(kDeg)}, 1},
    };
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        // kY serves as the u axis of all three planes because none of their normals has a y
        // component. The planes also pass through the origin, which puts the crossing of the 1
        // degree case on the y axis.
        const NF_PLANE tilted = Plane({0, 0, 0}, k.n, kY);
        CurveHolder ref, out;
        Line({0.5, -1, 0.002}, {0.5, 2, 0.002}, &ref);
        int iStatus = 9;
        ASSERT_EQ(0, int_IntPlnPln(kTol, &z0, &tilted, ref.p, &out.p, &iStatus));
        EXPECT_EQ(k.iStatus, iStatus);
        // Projected onto z = 0, or the line of the planes (the y axis) from
        // foot to foot.
        const double x = k.iStatus == -1 ? 0.5 : 0.0;
        ExpectEnds(out.p, {x, -1, 0}, {x, 2, 0}, 1e-6);
    }
}

TEST_F(PlaneSection, PlanePlaneApartOrDegenerate)
{
    const NF_PLANE z0 = Plane({0, 0, 0}, kZ, kX);
    CurveHolder ref;
    Line({-1, 1, 0.01}, {2, 1, 0.01}, &ref);
    {
        // The rectangle lies wholly below the plane z = 10 - 0.3 x.
        const NF_PLANE far = Plane({0, 0, 10}, {0.3, 0, 1}, kY);
        // The unbounded planes do cross, at x = 10 / 0.3, about 33.3, but not within the
        // rectangle. Status 0 comes with the reference as it was: the expected ends still have z =
        // 0.01 instead of being projected to z = 0.
        CurveHolder out;
        int iStatus = 9;
        ASSERT_EQ(0, int_IntPlnPln(kTol, &z0, &far, ref.p, &out.p, &iStatus));
        EXPECT_EQ(0, iStatus);
        ExpectEnds(out.p, {-1, 1, 0.01}, {2, 1, 0.01}, 1e-12);
    }
    NF_PLANE flat = Plane({0, 0, 1}, kZ, kX);
    // A zero normal makes the second plane unusable and must give error 6.
    flat.n_vec[0] = flat.n_vec[1] = flat.n_vec[2] = 0.0;
    // pz starts as an alias of the reference, so a null afterwards proves that the routine cleared
    // the output on failure. The holder still has its own pointer to the curve.
    NW_CURVE* pz = ref.p;
    int iStatus = 9;
    EXPECT_EQ(6, int_IntPlnPln(kTol, &z0, &flat, ref.p, &pz, &iStatus));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(9, iStatus);
}

TEST_F(PlaneSection, PlaneSphereCircleOfRadiusFour)
{
    // Sphere of radius 5 about (0, 0, 3) cut by z = 0: radius 4 about the origin.
    const NF_PLANE z0 = Plane({0, 0, 0}, kZ, kX);
    const NF_SPHERE sph = Sphere({0, 0, 3}, kZ, kX, 5.0);
    // The radius is sqrt(25 - 9) = 4, since the centre lies 3 from the plane. P gives the exact
    // point at an angle, against a reference that is 0.002 too wide and 0.01 too high.
    auto P = [](double a) { return P3{4 * std::cos(a), 4 * std::sin(a), 0}; };
    for (const int iRev : {-1, 1}) {
        SCOPED_TRACE(iRev);
        CurveHolder ref, out;
        Arc({0, 0, 0.01}, 4.002, 0.2, 1.2, iRev, &ref);
        int iStatus = 9;
        ASSERT_EQ(0, int_IntPlnSph(kTol, &z0, &sph, ref.p, &out.p, &iStatus));
        EXPECT_EQ(1, iStatus);
        ExpectEnds(out.p, P(iRev == 1 ? 1.2 : 0.2), P(iRev == 1 ? 0.2 : 1.2), 1e-9);
        const P3 m = At(out.p, 0.5);
        EXPECT_NEAR(4.0, std::hypot(m[0], m[1]), 1e-9);
        // Two arcs join the same ends. The middle of the wanted one is near angle 0.7, where y is
        // about 2.58; the middle of the arc the other way round has y near -2.58 and would fail
        // against 4 sin 0.2, about 0.79.
        EXPECT_GT(m[1], 4 * std::sin(0.2));
    }
}

TEST_F(PlaneSection, PlaneSphereClosedReferenceAndMiss)
{
    const NF_PLANE z0 = Plane({0, 0, 0}, kZ, kX);
    const NF_SPHERE sph = Sphere({0, 0, 3}, kZ, kX, 5.0);
    for (const int iRev : {-1, 1}) {
        CurveHolder ref, out;
        // Start and end fall on the same point, so the end checks cannot tell a full turn from a
        // zero-length arc or show its sense. The tangent at the start settles the direction.
        Arc({0, 0, 0}, 4.0, 0.5, 0.5 + 2 * M_PI, iRev, &ref);
        int iStatus = 9;
        ASSERT_EQ(0, int_IntPlnSph(kTol, &z0, &sph, ref.p, &out.p, &iStatus));
        EXPECT_EQ(1, iStatus);
        const P3 p = {4 * std::cos(0.5), 4 * std::sin(0.5), 0};
        ExpectEnds(out.p, p, p, 1e-9);
        P3 t{};
        At(out.p, 0.0, &t);
        // A full turn from the start angle in the reference's sense.
        EXPECT_EQ(iRev == 1 ? -1.0 : 1.0, std::copysign(1.0, Dot(t, {-std::sin(0.5), std::cos(0.5), 0})));
    }
    // The centre half the fitting tolerance closer than the radius: apart.
    const NF_SPHERE touch = Sphere({0, 0, 5 - 0.5 * kTol[2]}, kZ, kX, 5.0);
    CurveHolder ref, out;
    // The plane still cuts this sphere in a circle of radius about sqrt(5 fit), yet the tolerance
    // band counts it as a miss. The short arc must therefore come back unchanged with status 0.
    Arc({0, 0, 0}, 0.1, 0.0, 1.0, -1, &ref);
    int iStatus = 9;
    ASSERT_EQ(0, int_IntPlnSph(kTol, &z0, &touch, ref.p, &out.p, &iStatus));
    EXPECT_EQ(0, iStatus);
    ExpectEnds(out.p, {0.1, 0, 0}, {0.1 * std::cos(1.0), 0.1 * std::sin(1.0), 0}, 1e-12);
}

TEST_F(PlaneSection, PlaneCylinderCircleAndEllipse)
{
    {
        // Axis across z = 0 through (1, 2): the circle of radius 2 there.
        const NF_PLANE z0 = Plane({0, 0, 0}, kZ, kX);
        // The heights 0 to 3 start at z = -1, so the cylinder spans z = -1 to 2 and the plane z =
        // 0 cuts it between its ends.
        const NF_CYLINDER cyl = Cylinder({1, 2, -1}, kZ, kX, 2.0, 0.0, 3.0);
        auto P = [](double a) { return P3{1 + 2 * std::cos(a), 2 + 2 * std::sin(a), 0}; };
        for (const int iRev : {-1, 1}) {
            CurveHolder ref, out;
            Arc({1, 2, 0.02}, 2.001, 0.3, 2.0, iRev, &ref);
            int iStatus = 9;
            ASSERT_EQ(0, int_IntPlnCyl(kTol, &z0, &cyl, ref.p, &out.p, &iStatus));
            EXPECT_EQ(1, iStatus);
            ExpectEnds(out.p, P(iRev == 1 ? 2.0 : 0.3), P(iRev == 1 ? 0.3 : 2.0), 1e-9);
        }
    }
    // The unit cylinder about z cut by the plane -y + z = 0 (45 degrees):
    // (sin t, -cos t, -cos t), semi-axes sqrt 2 and 1.
    const double h = std::sqrt(0.5);
    const NF_PLANE tilted = Plane({0, 0, 0}, {0, -h, h}, kX);
    auto E = [](double t) { return P3{std::sin(t), -std::cos(t), -std::cos(t)}; };
    // One flag changes two things: the second pass runs the reference backwards and also gives the
    // cylinder a height range of zero.
    for (const bool bBack : {false, true}) {
        // An empty height range does not turn the section into a circle.
        const NF_CYLINDER cyl = bBack ? Cylinder({0, 0, 0}, kZ, kX, 1.0, 0.0, 0.0)
                                      : Cylinder({0, 0, 0}, kZ, kX, 1.0, -5.0, 5.0);
        CurveHolder ref, out;
        Line(E(bBack ? 1.2 : 0.3), E(bBack ? 0.3 : 1.2), &ref);
        int iStatus = 9;
        ASSERT_EQ(0, int_IntPlnCyl(kTol, &tilted, &cyl, ref.p, &out.p, &iStatus));
        EXPECT_EQ(1, iStatus);
        ExpectEnds(out.p, E(bBack ? 1.2 : 0.3), E(bBack ? 0.3 : 1.2), 1e-9);
        // The ends alone would also fit the straight chord. Its middle is only cos 0.45, about
        // 0.90, from the axis, so these samples need a curve that stays on the cylinder and in the
        // plane y = z.
        for (const double s : {0.25, 0.5, 0.75}) {
            const P3 p = At(out.p, s);
            EXPECT_NEAR(1.0, std::hypot(p[0], p[1]), 1e-9);
            EXPECT_NEAR(p[1], p[2], 1e-9);
        }
    }
}

TEST_F(PlaneSection, PlaneCylinderLinesAlongTheAxis)
{
    // Unit cylinder about the x axis from x = -3 to 3 under the plane z = d.
    const NF_CYLINDER cyl = Cylinder({-3, 0, 0}, kX, kY, 1.0, 0.0, 6.0);
    const double f = kTol[2];
    // A plane at distance d from the axis cuts the unit cylinder in the lines y = +-sqrt(1 - d^2).
    // That gives h = 0.866 for d = 0.5, and hn, about 2 sqrt(fit), just inside the tangent
    // position.
    const double h = std::sqrt(0.75), hn = std::sqrt(1 - (1 - 2 * f) * (1 - 2 * f));
    struct Case {
        const char* acName;
        double d;
        P3 a, b;      // reference ends
        int iStatus;  // expected
        P3 wa, wb;    // expected ends
    };
    // The last three rows bracket the tangent band around d = 1: exact contact gives one line at y
    // = 0, two tolerances inside gives a pair of lines, and two tolerances outside gives status 0
    // with the reference unchanged.
    const Case aCase[] = {
        {"two lines, near y = +h, against the axis", 0.5, {2, h + 1e-3, 0.5}, {-1, h + 1e-3, 0.5}, 1, {2, h, 0.5},
         {-1, h, 0.5}},
        {"two lines, near y = -h, along the axis", 0.5, {-1, -h - 1e-3, 0.5}, {2, -h - 1e-3, 0.5}, 1,
         {-1, -h, 0.5}, {2, -h, 0.5}},
        {"tangent at distance r", 1.0, {2, 1e-3, 1}, {-1, 1e-3, 1}, 1, {2, 0, 1}, {-1, 0, 1}},
        {"two close lines at r - 2 fit", 1 - 2 * f, {2, hn, 1 - 2 * f}, {-1, hn, 1 - 2 * f}, 1, {2, hn, 1 - 2 * f},
         {-1, hn, 1 - 2 * f}},
        {"apart at r + 2 fit", 1 + 2 * f, {2, 0, 1 + 2 * f}, {-1, 0, 1 + 2 * f}, 0, {2, 0, 1 + 2 * f},
         {-1, 0, 1 + 2 * f}},
    };
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        const NF_PLANE pl = Plane({0, 0, k.d}, kZ, kX);
        CurveHolder ref, out;
        Line(k.a, k.b, &ref);
        int iStatus = 9;
        ASSERT_EQ(0, int_IntPlnCyl(kTol, &pl, &cyl, ref.p, &out.p, &iStatus));
        EXPECT_EQ(k.iStatus, iStatus);
        ExpectEnds(out.p, k.wa, k.wb, 1e-9);
    }
    // Start on one line, end on the other: no line is chosen.
    const NF_PLANE pl = Plane({0, 0, 0.5}, kZ, kX);
    CurveHolder ref;
    // The start is nearest to the line y = -h and the end to y = +h, so the ends disagree. The
    // caller sees error 10, while the log entry carries the name of the line-case routine.
    Line({2, -h, 0.5}, {-1, h, 0.5}, &ref);
    NW_CURVE* pz = ref.p;
    int iStatus = 9;
    EXPECT_EQ(10, int_IntPlnCyl(kTol, &pl, &cyl, ref.p, &pz, &iStatus));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(9, iStatus);
    EXPECT_TRUE(m_zLog.Has("int_IntPlnCyl_LineCase", " Cannot Compute Line"));
}

TEST_F(PlaneSection, PlaneConeCircleAndEllipse)
{
    // Cone of half angle 30 degrees, apex at the origin, axis z.
    const double a = 30 * kDeg, t = std::tan(a);
    const NF_CONE cone = Cone({0, 0, 0}, kZ, kX, a, 1.0, 4.0);
    {
        const NF_PLANE z3 = Plane({0, 0, 3}, kZ, kX);
        // With a half angle of 30 degrees the radius at height 3 is 3 tan 30, about 1.732.
        const double r = 3 * t;
        auto P = [r](double x) { return P3{r * std::cos(x), r * std::sin(x), 3}; };
        for (const int iRev : {-1, 1}) {
            CurveHolder ref, out;
            Arc({0, 0, 3.01}, r + 1e-3, 0.4, 2.5, iRev, &ref);
            int iStatus = 9;
            ASSERT_EQ(0, int_IntPlnCon(kTol, &z3, &cone, ref.p, &out.p, &iStatus));
            EXPECT_EQ(1, iStatus);
            ExpectEnds(out.p, P(iRev == 1 ? 2.5 : 0.4), P(iRev == 1 ? 0.4 : 2.5), 1e-9);
        }
    }
    // The plane through (0, 0, 3) tilted 20 degrees about x meets the
    // generator of azimuth p at s = 3 cos20 / (cos20 cos30 - sin20 sin30 sin p).
    const double s20 = std::sin(20 * kDeg), c20 = std::cos(20 * kDeg);
    const NF_PLANE tilted = Plane({0, 0, 3}, {0, -s20, c20}, kX);
    // The denominator stays between cos 50, about 0.643, and cos 10, about 0.985. It never reaches
    // zero, so the plane crosses every generator on the same side of the apex and the section is
    // an ellipse.
    auto G = [&](double p) {
        const double s = 3 * c20 / (c20 * std::cos(a) - s20 * std::sin(a) * std::sin(p));
        return P3{s * std::sin(a) * std::cos(p), s * std::sin(a) * std::sin(p), s * std::cos(a)};
    };
    for (const bool bBack : {false, true}) {
        CurveHolder ref, out;
        Line(G(bBack ? 1.3 : 0.3), G(bBack ? 0.3 : 1.3), &ref);
        int iStatus = 9;
        ASSERT_EQ(0, int_IntPlnCon(kTol, &tilted, &cone, ref.p, &out.p, &iStatus));
        EXPECT_EQ(1, iStatus);
        ExpectEnds(out.p, G(bBack ? 1.3 : 0.3), G(bBack ? 0.3 : 1.3), 1e-8);
        for (const double s : {0.25, 0.5, 0.75}) {
            const P3 p = At(out.p, s);
            // Each point between the ends must satisfy both surfaces: radius z tan 30 on the cone,
            // and the plane's equation on the next line.
            EXPECT_NEAR(p[2] * t, std::hypot(p[0], p[1]), 1e-8);
            EXPECT_NEAR(0.0, -s20 * p[1] + c20 * (p[2] - 3), 1e-9);
        }
    }
}

TEST_F(PlaneSection, PlaneConeThroughTheApex)
{
    const double a = 30 * kDeg, t = std::tan(a);
    const NF_CONE cone = Cone({0, 0, 0}, kZ, kX, a, 1.0, 4.0);
    const double f = kTol[2];
    struct Case {
        const char* acName;
        P3 n, u;
        P3 a, b;
        int iStatus;
        P3 wa, wb;
    };
    // The first row has no generator to follow, so it expects a stub half a fitting tolerance
    // long, centred on the apex along the axis, with status 2. The last row starts at z = 3 and
    // ends at z = 1, so the line must run towards the apex.
    const Case aCase[] = {
        {"across the axis: the apex only", kZ, kX, {1, 0, 0}, {0, 1, 0}, 2, {0, 0, -0.25 * f}, {0, 0, 0.25 * f}},
        {"tangent along the generator y = z tan 30", {0, std::cos(a), -std::sin(a)}, kX, {0, t, 1}, {0, 3 * t, 3}, 1,
         {0, t, 1}, {0, 3 * t, 3}},
        {"through the axis, the generator y = -z tan 30", kX, kY, {1e-3, -3 * t, 3}, {1e-3, -t, 1}, 1,
         {0, -3 * t, 3}, {0, -t, 1}},
    };
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        const NF_PLANE pl = Plane({0, 0, 0}, k.n, k.u);
        CurveHolder ref, out;
        Line(k.a, k.b, &ref);
        int iStatus = 9;
        ASSERT_EQ(0, int_IntPlnCon(kTol, &pl, &cone, ref.p, &out.p, &iStatus));
        EXPECT_EQ(k.iStatus, iStatus);
        ExpectEnds(out.p, k.wa, k.wb, 1e-6);
    }
    const NF_PLANE pl = Plane({0, 0, 0}, kX, kY);
    CurveHolder ref;
    // The start lies on the generator y = -z tan 30 and the end on y = z tan 30, so neither line
    // is nearest to both ends.
    Line({0, -t, 1}, {0, 3 * t, 3}, &ref);
    NW_CURVE* pz = ref.p;
    int iStatus = 9;
    EXPECT_EQ(10, int_IntPlnCon(kTol, &pl, &cone, ref.p, &pz, &iStatus));
    EXPECT_EQ(nullptr, pz);
    EXPECT_TRUE(m_zLog.Has("int_IntPlnCon_LineCase", "Cannot Project (Line)"));
}

TEST_F(PlaneSection, PlaneConeParabolaAndHyperbolaAreHandedOn)
{
    const double a = 30 * kDeg;
    const NF_CONE cone = Cone({0, 0, 0}, kZ, kX, a, 1.0, 4.0);
    const double s60 = std::sin(60 * kDeg), c60 = std::cos(60 * kDeg);
    struct Case {
        const char* acName;
        NF_PLANE plane;
    };
    // The first two planes make 30 degrees with the axis, equal to the half angle, which gives
    // parabolas opening along opposite generators. The third contains the axis direction but
    // misses the apex, which gives a hyperbola.
    const Case aCase[] = {
        {"parallel to a generator", Plane({0, 0, 3}, {0, -s60, c60}, kX)},
        {"parallel to the other generator", Plane({0, 0, 3}, {0, s60, c60}, kX)},
        {"parallel to the axis", Plane({1, 0, 0}, kX, kY)},
    };
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        CurveHolder ref;
        // One reference serves all three rows, because int_TypePlnCon takes the section's type
        // from the plane and the cone without looking at the reference points.
        Line({1, 0, 2}, {1, 0.5, 2.5}, &ref);
        NW_CURVE* pz = ref.p;
        int iStatus = 9;
        // -300 is the answer for a section left to another method; the output is still cleared and
        // the status is left alone.
        EXPECT_EQ(-300, int_IntPlnCon(kTol, &k.plane, &cone, ref.p, &pz, &iStatus));
        EXPECT_EQ(nullptr, pz);
        EXPECT_EQ(9, iStatus);
    }
}

} // namespace
