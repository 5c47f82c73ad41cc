/*
 * Checks nfClNfSp on surfaces turned from circular meridians whose centre, radius and polar angles
 * are known, and on near misses that must be refused. Zone builds the regular cases, and revtest
 * helpers such as PolarArcs and Rows build odd ones. Refusals are checked through the error stack:
 * the entry point's own entry is on top, so the step that failed is found one below it. Records
 * from successful calls are held by a SpherePtr.
 */
#include "nurbs/analysis/nfClNfSp.h"

#include "nurbs/analysis/RevolvedSurfaceTestSupport.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <functional>

using namespace revtest;

namespace {

class SphereCalcTest : public EvalTest {};

struct FormFree {
    void operator()(NF_SPHERE* p) const
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};
using SpherePtr = std::unique_ptr<NF_SPHERE, FormFree>;

// A meridian of the sphere of radius 2 about c from polar angle a0 to a1
// (measured from +z towards +x), turned about z by the angle.
SurfacePtr Zone(const V3& c, double a0, double a1, double dTurn, int iRotDir)
{
    // The arc's first axis is +z and its second +x, so the arc angle is the polar angle itself: 0
    // at the north pole, pi / 2 on the +x side of the equator.
    CurvePtr m = Arc(c, {0, 0, 1}, {1, 0, 0}, 2.0, a0, a1);
    return InDirection(Revolve(m, c, {0, 0, 1}, dTurn), iRotDir);
}

} // namespace

TEST_F(SphereCalcTest, RevolvedMeridiansGiveCentreRadiusAndPolarAngles)
{
    // Three degrees, inside the five degrees past the south pole that still count as the pole. pi
    // + d3 must give pi, and -d3, which is 357 degrees, must give 0.
    const double d3 = 3.0 * M_PI / 180.0;
    // dTop is the smaller and dBot the larger polar angle, however the meridian runs. The expected
    // flag is 1 when the polar angle grows along the profile and the surface turns in v; reversing
    // either the meridian or the turning direction flips it, reversing both restores it.
    struct Case {
        const char* acName;
        V3 c;
        double a0, a1, dTurn;
        int iRotDir, iPoleFlag;  // pole flag of the profile direction, -1 none set
        double dTop, dBot;
        int iNrmDir;
    } aCase[] = {
        {"zone", {0, 0, 0}, M_PI / 3, 2 * M_PI / 3, M_PI, 1, -1, M_PI / 3, 2 * M_PI / 3, 1},
        {"zone, turning in u", {0, 0, 0}, M_PI / 3, 2 * M_PI / 3, M_PI, 0, -1, M_PI / 3, 2 * M_PI / 3, 0},
        {"moved zone, meridian upwards", {1, -2, 5}, 2 * M_PI / 3, M_PI / 4, 1.5, 1, -1, M_PI / 4, 2 * M_PI / 3, 0},
        {"hemisphere, pole at the profile end", {0, 0, 0}, M_PI / 2, 0, 2 * M_PI, 1, 2, 0, M_PI / 2, 0},
        {"hemisphere, turning in u", {0, 0, 0}, M_PI / 2, 0, M_PI, 0, 2, 0, M_PI / 2, 1},
        {"pole to pole", {0, 0, 0}, M_PI, 0, M_PI, 1, 3, 0, M_PI, 0},
        {"just past the south pole", {0, 0, 0}, M_PI / 2, M_PI + d3, M_PI, 1, -1, M_PI / 2, M_PI, 1},
        {"past the north pole wraps to 0", {0, 0, 0}, M_PI / 2, -d3, M_PI, 1, -1, 0, M_PI / 2, 0},
    };
    for (const Case& k : aCase) {
        SurfacePtr s = Zone(k.c, k.a0, k.a1, k.dTurn, k.iRotDir);
        if (k.iPoleFlag >= 0) {
            // The flag goes to the direction the profile runs in, which is 0 (u) when the surface
            // turns in v.
            ASSERT_EQ(0, ac_SetNbfPoleFlag(s.get(), k.iRotDir == 1 ? 0 : 1, k.iPoleFlag));
        }
        NF_SPHERE* pz = nullptr;
        // A start value outside 0 and 1, so that a flag left unwritten fails the comparison.
        int iNrm = -5;
        ASSERT_EQ(0, nfClNfSp(kPair, s.get(), k.iRotDir, 1, &pz, &iNrm)) << k.acName;
        SpherePtr sph(pz);
        EXPECT_EQ(NF_TYPE_SPHERE, pz->type);
        ExpectNear3(k.c, pz->origin, 1e-9, k.acName);
        EXPECT_NEAR(2.0, pz->rad, 1e-9) << k.acName;
        ExpectNear3({0, 0, 1}, pz->n_vec, 1e-9, k.acName);
        ExpectNear3({1, 0, 0}, pz->u_vec, 1e-9, k.acName);
        ExpectNear3({0, 1, 0}, pz->v_vec, 1e-9, k.acName);
        EXPECT_NEAR(0.0, pz->bgnang, 1e-9) << k.acName;
        EXPECT_NEAR(k.dTurn, pz->endang, 1e-9) << k.acName;
        EXPECT_NEAR(k.dTop, pz->topang, 1e-9) << k.acName;
        EXPECT_NEAR(k.dBot, pz->botang, 1e-9) << k.acName;
        EXPECT_EQ(k.iNrmDir, iNrm) << k.acName;
    }
}

TEST_F(SphereCalcTest, PoleToPoleMeridianOfAQuarterTurnIsNoSphere)
{
    // An arc of 90 degrees between two points of the axis: a lens-shaped
    // surface with a pole at each end, not a sphere.
    CurvePtr m = Arc({-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, std::sqrt(2.0), -M_PI / 4, M_PI / 4);
    // The arc runs from (0, 0, -1) to (0, 0, 1). Its chord bisectors meet at the origin, which
    // suggests a sphere of radius 1, but the arc's own circle sweeps 90 degrees, far below the 175
    // asked of a meridian from pole to pole.
    SurfacePtr s = Revolve(m, {0, 0, 0}, {0, 0, 1}, M_PI);
    NF_SPHERE* pz = nullptr;
    EXPECT_EQ(4, nfClNfSp(kPair, s.get(), 1, 1, &pz, nullptr));
    EXPECT_EQ(nullptr, pz);
    ASSERT_GE(ErrorCount(), 2);
    EXPECT_EQ("st_CalcSphereInfoFromIsoCurves", ErrorAt(ErrorCount() - 2).name);
    EXPECT_EQ(25, ErrorAt(ErrorCount() - 2).code);
    EXPECT_EQ("this surface cannot be sphere", ErrorAt(ErrorCount() - 2).comment);
}

TEST_F(SphereCalcTest, NarrowAndPoleOffAxisSurfacesAreRefused)
{
    const double d = M_PI / 180.0;
    struct Case {
        const char* acName;
        std::function<SurfacePtr()> fSurface;
        int iRotDir, iCode;
        const char* acComment;
    } aCase[] = {
        // Over the south pole from 60 to 300 degrees: both end parallels are
        // one circle (the middle parameter lies well past the pole).
        {"narrow",
         [&] {
             // The ends at 60 and 300 degrees both lie at height 2 cos 60 = 1, so both end
             // parallels have the centre (0, 0, 1).
             return Revolve(PolarArcs({0, 0, 0}, 2, {60 * d, 140 * d, 220 * d, 300 * d}, {0.1, 0.2}), {0, 0, 0},
                            {0, 0, 1}, M_PI);
         },
         1, 13, "very narrow surface"},
        // A collapsed edge at (2, 0, 3), off the line of the other centres.
        {"pole off the axis", [] { return Rows({{2, 0, 3}, {0, 3, 1.5}, {0, 0, 0}}, {0, 2, 2}); }, 0, 14,
         "degenerated point should not be pole"},
    };
    for (const Case& c : aCase) {
        // Keeps entries of the case before out of the count and the positions read below.
        erClear();
        SurfacePtr s = c.fSurface();
        NF_SPHERE* pz = nullptr;
        EXPECT_EQ(4, nfClNfSp(kPair, s.get(), c.iRotDir, 1, &pz, nullptr)) << c.acName;
        EXPECT_EQ(nullptr, pz);
        ASSERT_GE(ErrorCount(), 2) << c.acName;
        EXPECT_EQ("st_CalcSphereInfoFromIsoCurves", ErrorAt(ErrorCount() - 2).name) << c.acName;
        EXPECT_EQ(c.iCode, ErrorAt(ErrorCount() - 2).code) << c.acName;
        EXPECT_EQ(c.acComment, ErrorAt(ErrorCount() - 2).comment) << c.acName;
    }
}

TEST_F(SphereCalcTest, BoundaryRangeIsTakenWhenNoSweepIsAsked)
{
    // The range must come out as [0, pi / 2] from the surface's boundary, the same as its measured
    // sweep would give.
    SurfacePtr s = Zone({0, 0, 0}, M_PI / 3, 2 * M_PI / 3, 0.5 * M_PI, 0);
    NF_SPHERE* pz = nullptr;
    ASSERT_EQ(0, nfClNfSp(kPair, s.get(), 0, 0, &pz, nullptr));
    SpherePtr sph(pz);
    EXPECT_NEAR(0.0, pz->bgnang, 1e-9);
    EXPECT_NEAR(0.5 * M_PI, pz->endang, 1e-9);
}

TEST_F(SphereCalcTest, RefusalsOfTheContract)
{
    SurfacePtr s = Zone({0, 0, 0}, M_PI / 3, 2 * M_PI / 3, M_PI, 1);
    NF_SPHERE* pz = nullptr;
    EXPECT_EQ(1, nfClNfSp(kPair, s.get(), 1, 1, nullptr, nullptr));
    EXPECT_EQ("illegal inputs ( sphp )", TopError().comment);
    EXPECT_EQ(2, nfClNfSp(kPair, s.get(), -1, 1, &pz, nullptr));
    erClear();
    // 5 passes the check for the marker -1 and is refused by the extraction step. After the clear,
    // entry 0 is the innermost one, pushed first, and it carries the step's own code 2.
    EXPECT_EQ(3, nfClNfSp(kPair, s.get(), 5, 1, &pz, nullptr));
    EXPECT_EQ(2, ErrorAt(0).code);
    EXPECT_EQ("rotdir must be determined before", ErrorAt(0).comment);
    EXPECT_EQ(nullptr, pz);
}
