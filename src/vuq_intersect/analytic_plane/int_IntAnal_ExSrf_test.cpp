// Bounds of analytic forms grown around a curve: to the value itself beyond
// the fitting tolerance, nothing within it, and rotation ranges covering
// every monotone piece of the curve about the axis.
#include "vuq_intersect/analytic_plane/int_IntAnal_ExSrf.h"

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"
#include "vuq_intersect/analytic_plane/int_CrConic.h"

#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace aptest;

// The forms below use kZ as axis and kX as zero direction, so angles run from kX towards kY.
const P3 kZ = {0, 0, 1}, kX = {1, 0, 0}, kY = {0, 1, 0};

// The unit direction with the range 0 to the length makes the line run from a to b. ASSERT needs a
// void function and leaves only this helper, so a failure here does not by itself end the calling
// test.
void Line(const P3& a, const P3& b, CurveHolder* pH)
{
    const P3 d = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const P3 u = Unit(d);
    int iStatus = 0;
    ASSERT_EQ(0, int_CrLine(kTol, a.data(), u.data(), 0.0, std::sqrt(Dot(d, d)), -1, &pH->p, &iStatus));
}
void Circle(const P3& c, double r, double a0, double a1, CurveHolder* pH)
{
    int iStatus = 0;
    ASSERT_EQ(0, int_CrCir(kTol, c.data(), kX.data(), kY.data(), r, a0, a1, -1, &pH->p, &iStatus));
}
// Releases the record when the scope ends, which also covers an ASSERT that leaves the test early.
template <class T> struct FormHolder {
    T* p = nullptr;
    ~FormHolder()
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};

TEST(LimitsAroundCurve, PlaneRectangleGrowsToTheControlPoint)
{
    const NF_PLANE pl = Plane({0, 0, 0}, kZ, kX);
    const double f = kTol[2];
    struct Case {
        const char* acName;
        P3 a, b;
        bool bGrown;
        double u0, u1, v0, v1;
    };
    // The limits start at -5 to 5 both ways. The grown cases expect the coordinate itself as the
    // new limit, with no tolerance added, and the last case moves two limits with one point.
    const Case aCase[] = {
        {"inside", {-1, -1, 0}, {2, 3, 0}, false, 0, 0, 0, 0},
        {"2 fit beyond uend", {0, 0, 0}, {5 + 2 * f, 1, 0}, true, -5, 5 + 2 * f, -5, 5},
        {"half fit beyond uend", {0, 0, 0}, {5 + 0.5 * f, 1, 0}, false, 0, 0, 0, 0},
        {"below vbgn and beyond ubgn", {-6, -7, 0}, {1, 0, 0}, true, -6, 5, -7, 5},
    };
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        CurveHolder c;
        Line(k.a, k.b, &c);
        FormHolder<NF_PLANE> out;
        ASSERT_EQ(0, int_LimPln(kTol, c.p, &pl, &out.p));
        // Fatal on purpose of the reads below, which need a record when growth is expected.
        ASSERT_EQ(k.bGrown, out.p != nullptr);
        if (!k.bGrown)
            continue;
        EXPECT_DOUBLE_EQ(k.u0, out.p->ubgn);
        EXPECT_DOUBLE_EQ(k.u1, out.p->uend);
        EXPECT_DOUBLE_EQ(k.v0, out.p->vbgn);
        EXPECT_DOUBLE_EQ(k.v1, out.p->vend);
    }
    // The last case grew this limit to -6 in its result, so -5 here shows that the input record
    // was left alone.
    EXPECT_EQ(-5.0, pl.ubgn);
}

TEST(LimitsAroundCurve, CylinderHeightsAndRotationRange)
{
    // Radius 2, heights 0 to 3, angles 0 to 0.5.
    const NF_CYLINDER cyl = Cylinder({0, 0, 0}, kZ, kX, 2.0, 0.0, 3.0, 0.0, 0.5);
    {
        // An arc from 1 to 2 radians at height 7.
        CurveHolder c;
        Circle({0, 0, 7}, 2.0, 1.0, 2.0, &c);
        FormHolder<NF_CYLINDER> out;
        ASSERT_EQ(0, int_LimCyl(kTol, c.p, &cyl, &out.p));
        ASSERT_NE(nullptr, out.p);
        EXPECT_DOUBLE_EQ(0.0, out.p->botheight);
        EXPECT_DOUBLE_EQ(7.0, out.p->topheight);
        EXPECT_NEAR(0.0, out.p->bgnang, 1e-12);
        EXPECT_NEAR(2.0, out.p->endang, 1e-9);
    }
    {
        // A closed circle about the axis: a full turn.
        CurveHolder c;
        // The height 1 is already inside, so the new record comes from the angles alone.
        Circle({0, 0, 1}, 2.0, 0.0, 2 * M_PI, &c);
        FormHolder<NF_CYLINDER> out;
        ASSERT_EQ(0, int_LimCyl(kTol, c.p, &cyl, &out.p));
        ASSERT_NE(nullptr, out.p);
        EXPECT_DOUBLE_EQ(3.0, out.p->topheight);
        EXPECT_NEAR(2 * M_PI, out.p->endang - out.p->bgnang, 1e-9);
    }
    {
        // A circle beside the axis turns back twice about it: seen from the
        // axis it sweeps w = asin(1/3) either side of angle 0.
        CurveHolder c;
        Circle({3, 0, 1}, 1.0, 0.0, 2 * M_PI, &c);
        FormHolder<NF_CYLINDER> out;
        ASSERT_EQ(0, int_LimCyl(kTol, c.p, &cyl, &out.p));
        ASSERT_NE(nullptr, out.p);
        const double w = std::asin(1.0 / 3.0);
        // The start may be given as -w or as 2 pi - w. Adding two turns and taking the remainder
        // folds both to 2 pi - w, about 5.943.
        EXPECT_NEAR(2 * M_PI - w, std::fmod(out.p->bgnang + 4 * M_PI, 2 * M_PI), 1e-6);
        // Merged with the range [0, 0.5]: from -w to 0.5.
        EXPECT_NEAR(0.5 + w, out.p->endang - out.p->bgnang, 1e-6);
    }
    {
        CurveHolder c;
        // Height 2 and the angles 0.1 to 0.4 lie inside the limits, so no record is expected.
        Circle({0, 0, 2}, 2.0, 0.1, 0.4, &c);
        FormHolder<NF_CYLINDER> out;
        ASSERT_EQ(0, int_LimCyl(kTol, c.p, &cyl, &out.p));
        EXPECT_EQ(nullptr, out.p);
    }
}

TEST(LimitsAroundCurve, ConeKeepsEachHeightInItsField)
{
    const double a = M_PI / 6;
    const NF_CONE cone = Cone({0, 0, 0}, kZ, kX, a, 1.0, 4.0);
    CurveHolder c;
    // The radius 6 * tan(a) puts the circle on the cone at height 6, above the upper limit 4. The
    // lower limit 1 must stay in its own field.
    Circle({0, 0, 6}, 6 * std::tan(a), 0.0, 2 * M_PI, &c);
    FormHolder<NF_CONE> out;
    ASSERT_EQ(0, int_LimCon(kTol, c.p, &cone, &out.p));
    ASSERT_NE(nullptr, out.p);
    EXPECT_DOUBLE_EQ(1.0, out.p->botheight);
    EXPECT_DOUBLE_EQ(6.0, out.p->topheight);
}

TEST(LimitsAroundCurve, SphereLatitudes)
{
    const NF_SPHERE sph = Sphere({0, 0, 0}, kZ, kX, 5.0, 0.5, M_PI);
    const double f = kTol[2];
    struct Case {
        const char* acName;
        double z;
        double dTop;
    };
    const Case aCase[] = {
        {"within fit of the pole", 5 - 0.5 * f, 0.0},
        {"at height 4.8", 4.8, std::acos(0.96)},
    };
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        CurveHolder c;
        // The radius follows from the height: z = 4.8 gives sqrt(25 - 23.04) = 1.4. The top angle
        // then shrinks from 0.5 to acos(4.8 / 5), about 0.284.
        Circle({0, 0, k.z}, std::sqrt(25 - k.z * k.z), 0.0, 2 * M_PI, &c);
        FormHolder<NF_SPHERE> out;
        ASSERT_EQ(0, int_LimSph(kTol, c.p, &sph, &out.p));
        ASSERT_NE(nullptr, out.p);
        EXPECT_NEAR(k.dTop, out.p->topang, 1e-12);
        // The bottom height is -5, which is at the pole, so the angle comes back as pi exactly and
        // not through acos.
        EXPECT_DOUBLE_EQ(M_PI, out.p->botang);
    }
}

} // namespace
