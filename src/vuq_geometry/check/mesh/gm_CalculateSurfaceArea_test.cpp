// Areas without a mesh: analytic forms against the textbook formulas, loops
// of planar curves (orientation, gaps, the error bound of an arc), and a
// plane's boundary loop projected into its box.
#include "vuq_geometry/check/mesh/gm_CalculateSurfaceArea.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using geotest::CurvePtr;
using geotest::SurfacePtr;

// The order is point coincidence, underflow, fitting. The last refusal in the loop test depends on
// the middle entry: a limit of 0.0 lies below 1e-12.
const double kTol[3] = {1e-6, 1e-12, 1e-4};
const double kPi = M_PI;

// A surface record carrying the given form, typed accordingly.
template <class F>
SurfacePtr WithForm(int iType, const F& zForm, int (*Copy)(const F*, F**))
{
    // The plane is only a carrier record; its type and analytic form are both replaced below.
    SurfacePtr p = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    F zTyped = zForm;
    // The form holds a type of its own, so it is set to the same value as the record's.
    zTyped.type = iType;
    F* pzForm = nullptr;
    // The record outlives this function, so it gets a copy made by the form's own copy routine and
    // not the address of the local.
    EXPECT_EQ(0, Copy(&zTyped, &pzForm));
    p->type = iType;
    EXPECT_EQ(0, ac_UpdateNbfAnalytic(p.get(), pzForm));
    return p;
}

NF_CYLINDER Cyl(double r, double a0, double a1, double h0, double h1)
{
    NF_CYLINDER z{};
    z.rad = r;
    z.bgnang = a0;
    z.endang = a1;
    z.botheight = h0;
    z.topheight = h1;
    return z;
}

// A full turn about the axis. The radius at height h is |h| tan(apx), so an angle of pi/4 with
// heights 1 and 2 gives rims of radius 1 and 2.
NF_CONE Cone(double apx, double h0, double h1)
{
    NF_CONE z{};
    z.apxang = apx;
    z.bgnang = 0;
    z.endang = 2 * kPi;
    z.botheight = h0;
    z.topheight = h1;
    return z;
}

TEST(AnalyticArea, FormsAgainstFormulas)
{
    // The polar angle runs from 0 to pi, pole to pole, which makes the sphere whole.
    NF_SPHERE zSph{};
    zSph.rad = 1.5;
    zSph.endang = 2 * kPi;
    zSph.topang = 0;
    zSph.botang = kPi;
    NF_TORUS zTor{};
    zTor.majrad = 3;
    zTor.minrad = 1;
    zTor.endang = 2 * kPi;
    zTor.topang = 2 * kPi;
    // A tube radius of 4 against a major radius of 3 makes the torus cross itself. That is no
    // error: the call returns 0 with the computed flag at 0.
    NF_TORUS zSelf = zTor;
    zSelf.minrad = 4;
    NF_PLANE zPln{};
    zPln.uend = 2;
    zPln.vend = 3;
    struct Case {
        const char* name;
        SurfacePtr surface;
        int iRc, bComputed;
        double dArea;
    };
    // Across the apex the two nappes add up instead of cancelling: pi sqrt(2) (1 + 4) = 5 sqrt(2)
    // pi. The flat cone has a half angle of pi/2, where the tangent has no finite value, hence
    // code 34.
    Case aCase[] = {
        {"full cylinder", WithForm(NF_TYPE_CYLINDER, Cyl(2, 0, 2 * kPi, 0, 3), nfCpyCyl), 0, 1, 12 * kPi},
        {"full sphere", WithForm(NF_TYPE_SPHERE, zSph, nfCpySph), 0, 1, 4 * kPi * 2.25},
        // Frustum of radii 1 and 2 with slant sqrt(2): pi (1 + 2) sqrt(2).
        {"cone, rims on one side", WithForm(NF_TYPE_CONE, Cone(kPi / 4, 1, 2), nfCpyCon), 0, 1, 3 * std::sqrt(2.0) * kPi},
        {"cone across the apex", WithForm(NF_TYPE_CONE, Cone(kPi / 4, -1, 2), nfCpyCon), 0, 1, 5 * std::sqrt(2.0) * kPi},
        {"torus", WithForm(NF_TYPE_TORUS, zTor, nfCpyTor), 0, 1, 4 * kPi * kPi * 3},
        {"self-intersecting torus", WithForm(NF_TYPE_TORUS, zSelf, nfCpyTor), 0, 0, 0},
        {"plane", WithForm(NF_TYPE_PLANE, zPln, nfCpyPln), 0, 1, 6},
        {"flat cone", WithForm(NF_TYPE_CONE, Cone(kPi / 2, 1, 2), nfCpyCon), 34, 0, 0},
    };
    QrvErrorLogScope zLog;
    for (Case& c : aCase) {
        SCOPED_TRACE(c.name);
        // Starting from -1 shows that both outputs are written even on a refusal, since the flat
        // cone row expects zeros.
        int b = -1;
        double d = -1;
        ASSERT_EQ(c.iRc, gm_CalcSurfaceAreaByAnalytic(kTol, c.surface.get(), &b, &d));
        EXPECT_EQ(c.bComputed, b);
        EXPECT_NEAR(c.dArea, d, 1e-9);
    }
    // Reversed u bounds give a negative area.
    std::swap(zPln.ubgn, zPln.uend);
    // u now runs from 2 to 0 and v from 0 to 3, so the signed product is -6.
    SurfacePtr p = WithForm(NF_TYPE_PLANE, zPln, nfCpyPln);
    int b = -1;
    double d = -1;
    EXPECT_EQ(61, gm_CalcSurfaceAreaByAnalytic(kTol, p.get(), &b, &d));
    EXPECT_EQ(0, b);
    // Only the record's type changes here; the plane form stays attached, so the type alone
    // decides the next two results.
    p->type = NF_TYPE_INFINITE_PLANE;
    EXPECT_EQ(-1, gm_CalcSurfaceAreaByAnalytic(kTol, p.get(), &b, &d));
    p->type = NF_TYPE_GENERAL;
    EXPECT_EQ(0, gm_CalcSurfaceAreaByAnalytic(kTol, p.get(), &b, &d));
    EXPECT_EQ(0, b);
}

TEST(LoopArea, OrientationGapsAndErrorBound)
{
    // Corners of a 2 by 1 rectangle, in counter-clockwise order.
    const geotest::Point3 a{0, 0, 0}, b{2, 0, 0}, c{2, 1, 0}, e{0, 1, 0};
    CurvePtr aL[4] = {geotest::Line(a, b), geotest::Line(b, c), geotest::Line(c, e), geotest::Line(e, a)};
    NW_CURVE* apCcw[4] = {aL[0].get(), aL[1].get(), aL[2].get(), aL[3].get()};
    // The same corners walked backwards, each side built in reverse, so that only the sign of the
    // area may differ.
    CurvePtr aR[4] = {geotest::Line(a, e), geotest::Line(e, c), geotest::Line(c, b), geotest::Line(b, a)};
    NW_CURVE* apCw[4] = {aR[0].get(), aR[1].get(), aR[2].get(), aR[3].get()};
    for (int bCw = 0; bCw < 2; ++bCw) {
        SCOPED_TRACE(bCw ? "clockwise" : "counter-clockwise");
        int bSmall = -1;
        double dArea = 0, dSigned = 0, dError = -1;
        ASSERT_EQ(0, gm_CalcMinimumAreaSeparatedByCurves2D2(kTol, 3.0, 1e-6, 4, bCw ? apCw : apCcw, &bSmall, &dArea,
                                                            &dSigned, &dError));
        EXPECT_NEAR(2.0, dArea, 1e-12);
        EXPECT_NEAR(bCw ? -2.0 : 2.0, dSigned, 1e-12);
        EXPECT_NEAR(0.0, dError, 1e-12);
        EXPECT_EQ(1, bSmall);
    }
    // A loop that does not close.
    NW_CURVE* apOpen[3] = {aL[0].get(), aL[1].get(), aL[2].get()};
    EXPECT_EQ(-1, gm_CalcMinimumAreaSeparatedByCurves2D2(kTol, 0, 1e-6, 3, apOpen, nullptr, nullptr, nullptr,
                                                         nullptr));
    // A half disc of radius 1: the polygon misses part of it, and the error
    // bound covers what it misses.
    CurvePtr zArc = geotest::Arc({0, 0, 0}, 1.0, 0.0, kPi, 2), zBase = geotest::Line({-1, 0, 0}, {1, 0, 0});
    NW_CURVE* apHalf[2] = {zArc.get(), zBase.get()};
    int bDone = 0;
    double dArea = 0, dError = 0;
    ASSERT_EQ(0, gm_CalcMinimumAreaSeparatedByCurves2D(kTol, 0.1, 2, apHalf, &bDone, nullptr, &dArea, &dError));
    EXPECT_EQ(1, bDone);
    EXPECT_LT(dArea, kPi / 2);
    EXPECT_GT(dError, 0.0);
    // The polygon is inscribed, so it can only fall short; the shortfall must not exceed the
    // reported bound.
    EXPECT_LE(kPi / 2 - dArea, dError);
    QrvErrorLogScope zLog;
    // The negative gap tolerance switches the gap test off, and the empty loop is refused although
    // the array itself is not null.
    EXPECT_EQ(3, gm_CalcMinimumAreaSeparatedByCurves2D2(kTol, 0, -1, 0, apHalf, nullptr, nullptr, nullptr, nullptr));
    int bSmall = 0;
    // The limit is checked because bSmall is asked for. bDone still holds 1 from the half disc, so
    // the 0 below proves that a refusal resets it.
    EXPECT_EQ(2, gm_CalcMinimumAreaSeparatedByCurves2D(kTol, 0.0, 2, apHalf, &bDone, &bSmall, nullptr, nullptr));
    EXPECT_EQ(0, bDone);
}

TEST(ProjectedArea, PlaneInItsBox)
{
    // The rectangle lies in the plane x = 1, where a projection along z would have no area; the
    // expected 2 * 3 = 6 appears only in the plane of the box's own axes.
    SurfacePtr p = geotest::Plane({1, 2, 3}, {0, 2, 0}, {0, 0, 3});
    int bDone = 0, bSmall = -1;
    double dArea = 0, dError = -1;
    ASSERT_EQ(0, gm_CheckMinimumSurfaceAreaByProjection(kTol, 10.0, p.get(), &bDone, &bSmall, &dArea, &dError));
    EXPECT_EQ(1, bDone);
    EXPECT_NEAR(6.0, dArea, 1e-9);
    EXPECT_EQ(1, bSmall);
    EXPECT_NEAR(0.0, dError, 1e-9);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, gm_CheckMinimumSurfaceAreaByProjection(kTol, 10.0, p.get(), nullptr, &bSmall, &dArea, &dError));
}

} // namespace
