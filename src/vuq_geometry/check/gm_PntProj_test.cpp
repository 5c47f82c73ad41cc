// Closest points on circles, ellipses, hyperbolas and parabolas, and the
// line of two planes, against hand-worked feet and distances.
#include "vuq_geometry/check/gm_IntPlnPln.h"
#include "vuq_geometry/check/gm_PntProjCir.h"
#include "vuq_geometry/check/gm_PntProjEll.h"
#include "vuq_geometry/check/gm_PntProjHyp.h"
#include "vuq_geometry/check/gm_PntProjPar.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using P3 = std::array<double, 3>;

// Coincidence, underflow and fitting, in the order the projection routines read them. The fitting
// entry 1e-3 is far looser than the 1e-6 to 1e-12 most checks below ask for, so a foot that is
// merely within fitting fails them.
const double kTol[3] = {1e-6, 1e-12, 1e-3};
const P3 kO = {0, 0, 0};
const P3 kX = {1, 0, 0};
const P3 kY = {0, 1, 0};
const P3 kZ = {0, 0, 1};

// Compares coordinate by coordinate with EXPECT, so one bad coordinate does not hide the others
// and the calling test goes on.
void ExpectPoint(const P3& want, const double* got, double dTol)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(want[i], got[i], dTol) << "coordinate " << i;
}

// First case by hand: (4, 6, 8) less the centre is (3, 4, 5), so the in-plane offset has length 5,
// the foot is the centre plus 2 (0.6, 0.8), and the distance is sqrt((5 - 2)^2 + 5^2) = sqrt(34).
// The other two expect 270 and 315 degrees, so the angle must come back in the positive turn and
// not as a negative atan2 value.
TEST(PntProjConic, CircleFootDistanceAndAngle)
{
    struct Case {
        const char* acName;
        P3 point;
        P3 foot;
        double dDist;
        double dAngle;
    };
    // Centre (1, 2, 3), normal z, radius 2, angle 0 along x.
    const Case acCase[] = {
        {"above the plane, off the axis", {4, 6, 8}, {2.2, 3.6, 3}, std::sqrt(34.0), std::atan2(4.0, 3.0)},
        {"inside, in the plane", {1, 1, 3}, {1, 0, 3}, 1.0, 1.5 * M_PI},
        {"on the circle", {1 + std::sqrt(2.0), 2 - std::sqrt(2.0), 3}, {1 + std::sqrt(2.0), 2 - std::sqrt(2.0), 3},
         0.0, 1.75 * M_PI},
    };
    const P3 c = {1, 2, 3};
    for (const Case& k : acCase) {
        SCOPED_TRACE(k.acName);
        // Distance and angle start at -1, which no case expects, so an output left unwritten
        // fails.
        double adFoot[3] = {}, d = -1, a = -1;
        ASSERT_EQ(0, gm_PntProjCir(kTol, k.point.data(), c.data(), kZ.data(), 2.0, kX.data(), adFoot, &d, &a));
        ExpectPoint(k.foot, adFoot, 1e-12);
        EXPECT_NEAR(k.dDist, d, 1e-12);
        EXPECT_NEAR(k.dAngle, a, 1e-9);
    }
}

// Geometry without an answer gives -1, a null argument 1.
TEST(PntProjConic, CircleRefusals)
{
    const P3 p = {1, 2, 10};
    const P3 c = {1, 2, 3};
    // The 7s mark the outputs, so a refusal that still writes a foot shows up.
    double adFoot[3] = {7, 7, 7}, d = 7, a = 7;
    EXPECT_EQ(-1, gm_PntProjCir(kTol, p.data(), c.data(), kZ.data(), 2.0, kX.data(), adFoot, &d, &a));
    EXPECT_EQ(7, adFoot[0]) << "no foot for a point on the axis";
    // The point (1, 0, 0) is off the axis through (1, 2, 3), so this refusal comes from the
    // radius: 1e-4 lies above the coincidence tolerance but below the fitting one.
    EXPECT_EQ(-1, gm_PntProjCir(kTol, kX.data(), c.data(), kZ.data(), 1e-4, kX.data(), adFoot, &d, &a));
    EXPECT_EQ(1, gm_PntProjCir(kTol, nullptr, c.data(), kZ.data(), 2.0, kX.data(), adFoot, &d, &a));
    EXPECT_EQ(1, gm_PntProjCir(kTol, p.data(), c.data(), kZ.data(), 2.0, nullptr, adFoot, &d, &a));
    // Drops the errors the refusals pushed, so they do not carry over into a later test.
    erClear();
}

TEST(PntProjConic, EllipseFootAndParameterAngle)
{
    // Radii 3 along x and 2 along y about the origin.
    const double a = 3, b = 2;
    // The ellipse's parameter and not the polar angle: at t = 1 the point (1.621, 1.683) is seen
    // from the centre at about 0.804, so a routine returning the polar angle would fail the third
    // case.
    const double t = 1.0;
    const P3 onCurve = {a * std::cos(t), b * std::sin(t), 0};
    // Outward normal at t: the gradient (cos t / a, sin t / b) scaled by a b.
    P3 n = {b * std::cos(t), a * std::sin(t), 0};
    const double dn = std::hypot(n[0], n[1]);
    // Half a unit out along the unit normal and 0.7 above the plane. Neither move shifts the foot,
    // so it stays onCurve and the distance is sqrt(0.25 + 0.49).
    const P3 off = {onCurve[0] + 0.5 * n[0] / dn, onCurve[1] + 0.5 * n[1] / dn, 0.7};
    struct Case {
        const char* acName;
        P3 point;
        P3 foot;
        double dDist;
        double dAngle;
    };
    const Case acCase[] = {
        {"beyond the minor vertex", {0, 5, 0}, {0, 2, 0}, 3.0, 0.5 * M_PI},
        {"beyond the major vertex", {5, 0, 0}, {3, 0, 0}, 2.0, 0.0},
        {"along the normal at t = 1, lifted", off, onCurve, std::sqrt(0.25 + 0.49), t},
    };
    for (const Case& k : acCase) {
        SCOPED_TRACE(k.acName);
        double adFoot[3] = {}, d = -1, ang = -1;
        ASSERT_EQ(0, gm_PntProjEll(kTol, k.point.data(), kO.data(), kX.data(), kY.data(), a, b, adFoot, &d, &ang));
        ExpectPoint(k.foot, adFoot, 1e-6);
        EXPECT_NEAR(k.dDist, d, 1e-6);
        EXPECT_NEAR(k.dAngle, ang, 1e-6);
        // From a start near the answer the walk gives the same foot.
        double adFoot2[3] = {}, d2 = -1, ang2 = -1;
        // The overload taking a start angle is given the expected answer as its start; its foot
        // and distance are checked, while ang2 is only received.
        ASSERT_EQ(0, gm_PntProjEll(kTol, k.point.data(), kO.data(), kX.data(), kY.data(), a, b, k.dAngle, adFoot2,
                                   &d2, &ang2));
        ExpectPoint(k.foot, adFoot2, 1e-6);
        EXPECT_NEAR(k.dDist, d2, 1e-6);
    }
}

TEST(PntProjConic, HyperbolaFootNearAndOnTheAsymptotes)
{
    // x^2 - y^2 = 1, right branch. From (x0, 0) the stationary points are
    // t = 0 and sec t = x0 / 2: for x0 = 3 the foot is (1.5, +-sqrt(1.25)).
    struct Case {
        const char* acName;
        P3 point;
        P3 foot;
        double dDist;
        // Set where two feet are equally near, on either side of the u axis, and either one is
        // accepted.
        bool bMirrored;
    };
    // For (2, 0) the condition sec t = x0 / 2 gives t = 0 again, so the stationary points merge at
    // the vertex. In the far cases the foot is the asymptote's: (1000, 1001) drops onto y = x at
    // (1000.5, 1000.5), distance sqrt(0.5). There the branch runs about 1 / (2 x) = 0.0005 below
    // the line, inside the fitting tolerance, but the true foot on the branch would miss the 1e-6
    // check.
    const Case acCase[] = {
        {"inside the vertex", {2, 0, 0}, {1, 0, 0}, 1.0, false},
        {"two feet off the axis", {3, 0, 0}, {1.5, std::sqrt(1.25), 0}, std::sqrt(3.5), true},
        {"on the branch", {1 / std::cos(0.5), std::tan(0.5), 0}, {1 / std::cos(0.5), std::tan(0.5), 0}, 0.0, false},
        {"far along the upper asymptote", {1000, 1001, 0}, {1000.5, 1000.5, 0}, std::sqrt(0.5), false},
        {"far along the lower asymptote", {1000, -1001, 0}, {1000.5, -1000.5, 0}, std::sqrt(0.5), false},
    };
    for (const Case& k : acCase) {
        SCOPED_TRACE(k.acName);
        double adFoot[3] = {}, d = -1, ang = 7;
        ASSERT_EQ(0, gm_PntProjHyp(kTol, k.point.data(), kO.data(), kX.data(), kY.data(), 1, 1, adFoot, &d, &ang));
        P3 want = k.foot;
        // Moves the expected foot to the side the routine chose.
        if (k.bMirrored && adFoot[1] < 0)
            want[1] = -want[1];
        ExpectPoint(want, adFoot, 1e-6);
        EXPECT_NEAR(k.dDist, d, 1e-6);
        // With b = 1 the angle is atan of the foot's own y, so it is checked against the returned
        // foot, whichever side or asymptote that lies on.
        EXPECT_NEAR(std::atan(adFoot[1]), ang, 1e-12);
    }
    double adFoot[3] = {}, d = 0, ang = 0;
    // b = 0 is below the underflow tolerance, which has its own code 5.
    EXPECT_EQ(5, gm_PntProjHyp(kTol, kX.data(), kO.data(), kX.data(), kY.data(), 1, 0, adFoot, &d, &ang));
    erClear();
}

TEST(PntProjConic, ParabolaNearestOfTheThreeRoots)
{
    // y = x^2. From (0, 5) the roots are 0 and +-sqrt(4.5), the latter
    // equally near (4.75 against 25): the first found, +sqrt(4.5), stays.
    // From (3, 0): 2t^3 + t - 3 = 0 has the one root t = 1.
    // From (2, 0.5): the middle start is flat (1 - 2aY = 0), t^3 = 1.
    struct Case {
        const char* acName;
        P3 point;
        double dParam;
        double dDist;
    };
    // From (0, 5) the outer start is 2 sqrt(9 / 6) = 2.449 and runs down to 2.1213; its mirror
    // gives the same squared distance, and only a strictly smaller one replaces the first. From
    // (2, 0.5) all three starts are 0, where the slope vanishes: the nudge to 0.001 throws t out
    // to about 3.3e5, and each step then takes off about a third, so the root takes over thirty of
    // the 50 iterations allowed.
    const Case acCase[] = {
        {"on the focus side", {0, 5, 0}, std::sqrt(4.5), std::sqrt(4.75)},
        {"outside, in the plane", {3, 0, 0}, 1.0, std::sqrt(5.0)},
        {"outside, lifted by 2", {3, 0, 2}, 1.0, 3.0},
        {"a flat middle start", {2, 0.5, 0}, 1.0, std::sqrt(1.25)},
        {"on the curve", {-1.5, 2.25, 0}, -1.5, 0.0},
    };
    for (const Case& k : acCase) {
        SCOPED_TRACE(k.acName);
        double adFoot[3] = {}, d = -1, t = 7;
        ASSERT_EQ(0, gm_PntProjPar(kTol, k.point.data(), kO.data(), kX.data(), kY.data(), 1.0, adFoot, &d, &t));
        // 1e-9 against a fitting tolerance of 1e-3: this relies on the polishing steps after the
        // iteration settles.
        EXPECT_NEAR(k.dParam, t, 1e-9);
        // The foot must match the returned parameter. Its z is 0 even for the lifted point, whose
        // height counts only in the distance: sqrt(5 + 2^2) = 3.
        ExpectPoint({t, t * t, 0}, adFoot, 1e-12);
        EXPECT_NEAR(k.dDist, d, 1e-9);
    }
    double adFoot[3] = {}, d = 0, t = 0;
    EXPECT_EQ(1, gm_PntProjPar(kTol, kX.data(), kO.data(), nullptr, kY.data(), 1.0, adFoot, &d, &t));
    erClear();
}

// The direction is the unit vector of n1 x n2, and the normals need not be unit: (0, 0, 3) x (2,
// 0, 0) = (0, 6, 0) gives (0, 1, 0). Swapping the planes would flip its sign.
TEST(IntPlnPln, PointAndDirectionOfTheCommonLine)
{
    const double s = 1 / std::sqrt(2.0);
    struct Case {
        const char* acName;
        P3 p1, n1, p2, n2;
        P3 point, dir;
    };
    const Case acCase[] = {
        // z = 0 and x = 5: the foot of (1, 2, 0) on the line x = 5 is (5, 2, 0).
        {"perpendicular planes", {1, 2, 0}, {0, 0, 3}, {5, 0, 0}, {2, 0, 0}, {5, 2, 0}, {0, 1, 0}},
        // z = 0 and x + z = 2 at 45 degrees: the line x = 2, z = 0.
        {"planes at 45 degrees", {0, 0, 0}, {0, 0, 1}, {2, 0, 0}, {s, 0, s}, {2, 0, 0}, {0, 1, 0}},
        // point1 lies on plane 2: the roles swap, point2's foot on the line.
        {"point1 on plane 2", {5, 3, 0}, {0, 0, 1}, {5, 0, 7}, {1, 0, 0}, {5, 0, 0}, {0, 1, 0}},
        {"a point common to both", {1, 1, 1}, {0, 0, 1}, {1, 1, 1}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}},
    };
    for (const Case& k : acCase) {
        SCOPED_TRACE(k.acName);
        double adP[3] = {}, adD[3] = {};
        ASSERT_EQ(0, gm_IntPlnPln(kTol, k.p1.data(), k.n1.data(), k.p2.data(), k.n2.data(), adP, adD));
        ExpectPoint(k.point, adP, 1e-12);
        ExpectPoint(k.dir, adD, 1e-12);
    }
    double adP[3] = {}, adD[3] = {};
    // The normal z2 is parallel to kZ but twice as long, so the parallel test must not depend on
    // length. The length 1e-9 of tiny is above the underflow tolerance and below the coincidence
    // one, and still counts as null.
    const P3 z2 = {0, 0, 2}, tiny = {0, 0, 1e-9};
    EXPECT_EQ(-1, gm_IntPlnPln(kTol, kO.data(), kZ.data(), kX.data(), z2.data(), adP, adD)) << "parallel";
    EXPECT_EQ(-1, gm_IntPlnPln(kTol, kO.data(), tiny.data(), kX.data(), kX.data(), adP, adD)) << "null normal";
    // Both outputs may be null; the call then only tells whether the planes meet in a line.
    EXPECT_EQ(0, gm_IntPlnPln(kTol, kO.data(), kZ.data(), kX.data(), kX.data(), nullptr, nullptr));
    // A null input has its own code, apart from the -1 for planes without a common line.
    EXPECT_EQ(11, gm_IntPlnPln(kTol, kO.data(), nullptr, kX.data(), kX.data(), adP, adD));
}

} // namespace
