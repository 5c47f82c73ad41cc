// The first-generation driver on surface pairs built with the kernel's
// constructors: the plane cases against conics worked by hand, the traced
// pairs (crossing cylinders, a torus across its seam, bicubic patches)
// checked by projection and by brute-force sampling, and the abandon rules,
// which fail with their code, apart from surfaces that only touch.
#include "vuq_intersect/surface_surface/int_SurfSurfIntersect.h"

#include "vuq_intersect/surface_surface/SsiPairTestSupport.h"

#include "vuq_intersect/surface_surface/int_PlaneTrimSfIntersect.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace {

using namespace ssitest;
using aptest::kTol;

const P3 kX = {1, 0, 0}, kY = {0, 1, 0}, kZ = {0, 0, 1};
const double kSsiTol = 1e-3;

struct Result {
    NW_CURVE** ap = nullptr;
    int n = -1;
    int iRc = -1;
    IntSsiDriverStatus zStatus{};
    Result() = default;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    ~Result()
    {
        for (int i = 0; ap != nullptr && i < n; ++i)
            nwFreNbs(&ap[i]);
        void* pv = ap;
        ax_free(&pv);
    }
};

void Intersect(NF_SURFACE* pz1, NF_SURFACE* pz2, Result* pR, bool bArray = true)
{
    pR->iRc = int_SurfSurfIntersect(kTol, kSsiTol, pz1, pz2, bArray ? &pR->ap : nullptr, &pR->n, &pR->zStatus);
}

// A surface of general type, as a reader hands over a NURBS surface.
Surface General(Surface s)
{
    if (s) {
        EXPECT_EQ(0, ac_SetNbfType(s.get(), NF_TYPE_GENERAL));
    }
    return s;
}

class SurfSurfIntersect : public axtest::KernelModelFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// ---- plane cases, worked by hand --------------------------------------------

TEST_F(SurfSurfIntersect, TwoPlanesMeetInTheirCommonSegment)
{
    // z = 0 over [-3, 3]^2 and x = 0.5 over y, z in [-3, 3]: the segment
    // x = 0.5, z = 0, y from -3 to 3.
    Surface a = FromPlane(aptest::Plane({0, 0, 0}, kZ, kX, 3.0));
    Surface b = FromPlane(aptest::Plane({0.5, 0, 0}, kX, kY, 3.0));
    Result r;
    Intersect(a.get(), b.get(), &r);
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(1, r.n);
    for (const P3& p : Samples(r.ap[0], 10)) {
        EXPECT_NEAR(0.5, p[0], 1e-9);
        EXPECT_NEAR(0.0, p[2], 1e-9);
    }
    EXPECT_NEAR(6.0, Length(r.ap[0]), 1e-6);
    // The count alone, without the array.
    Result r2;
    Intersect(a.get(), b.get(), &r2, false);
    EXPECT_EQ(0, r2.iRc);
    EXPECT_EQ(1, r2.n);
    EXPECT_EQ(nullptr, r2.ap);
}

TEST_F(SurfSurfIntersect, ParallelAndCoincidentPlanesGiveNoCurve)
{
    Surface a = FromPlane(aptest::Plane({0, 0, 0}, kZ, kX, 3.0));
    for (double h : {0.0, 0.4}) {
        SCOPED_TRACE(h);
        Surface b = FromPlane(aptest::Plane({0.2, 0, h}, kZ, kX, 3.0));
        Result r;
        Intersect(a.get(), b.get(), &r);
        EXPECT_EQ(0, r.iRc);
        EXPECT_EQ(0, r.n);
        EXPECT_EQ(nullptr, r.ap);
    }
}

TEST_F(SurfSurfIntersect, SameSurfaceTwiceGivesNoCurve)
{
    Surface a = FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -2.0, 2.0));
    Result r;
    Intersect(a.get(), a.get(), &r);
    EXPECT_EQ(0, r.iRc);
    EXPECT_EQ(0, r.n);
    EXPECT_EQ(nullptr, r.ap);
}

// A plane against a cylinder and a sphere goes to the plane against the
// untrimmed surface: circles, lines and an ellipse with hand-worked sizes.
TEST_F(SurfSurfIntersect, PlaneCasesGiveTheConicsWorkedByHand)
{
    const double a = 0.5; // tilt of the ellipse's plane
    const struct {
        const char* acName;
        std::function<Surface()> fnOther;
        NF_PLANE zPlane;
        bool bPlaneFirst;
        int nCurve;
        double dLength; // total
        std::function<double(const P3&)> fnOther0, fnPlane0;
    } azCase[] = {
        {"CircleOnCylinder", [] { return FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -2.0, 2.0)); },
         aptest::Plane({0, 0, 0.5}, kZ, kX, 3.0), true, 1, 2 * M_PI,
         [](const P3& p) { return std::hypot(p[0], p[1]) - 1.0; }, [](const P3& p) { return p[2] - 0.5; }},
        {"LinesOnCylinder", [] { return FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -2.0, 2.0)); },
         aptest::Plane({0.5, 0, 0}, kX, kY, 3.0), false, 2, 8.0,
         [](const P3& p) { return std::hypot(p[0], p[1]) - 1.0; }, [](const P3& p) { return p[0] - 0.5; }},
        // Tilted by a about x: an ellipse of semi-axes 1 and 1 / cos a.
        {"EllipseOnCylinder", [] { return FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -2.0, 2.0)); },
         aptest::Plane({0, 0, 0}, {0, -std::sin(a), std::cos(a)}, kX, 3.0), true, 1, -1.0,
         [](const P3& p) { return std::hypot(p[0], p[1]) - 1.0; },
         [a](const P3& p) { return -std::sin(a) * p[1] + std::cos(a) * p[2]; }},
        // Radius 2 about (1, 2, -1), the plane tilted by a at 1.2 from the
        // centre: a circle of radius sqrt(4 - 1.44) = 1.6.
        {"CircleOnSphere", [] { return FromSphere(aptest::Sphere({1, 2, -1}, kZ, kX, 2.0)); },
         aptest::Plane({1, 2 - 1.2 * std::sin(a), -1 + 1.2 * std::cos(a)}, {0, -std::sin(a), std::cos(a)}, kX, 3.0),
         false, 1, 2 * M_PI * 1.6,
         [](const P3& p) { return Dist(p, {1, 2, -1}) - 2.0; },
         [a](const P3& p) { return -std::sin(a) * (p[1] - 2) + std::cos(a) * (p[2] + 1) - 1.2; }},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        Surface o = c.fnOther();
        Surface p = FromPlane(c.zPlane);
        Result r;
        Intersect(c.bPlaneFirst ? p.get() : o.get(), c.bPlaneFirst ? o.get() : p.get(), &r);
        ASSERT_EQ(0, r.iRc);
        ASSERT_EQ(c.nCurve, r.n);
        double dLength = 0, dMaxAxis = 0;
        for (int k = 0; k < r.n; ++k) {
            dLength += Length(r.ap[k]);
            for (const P3& q : Samples(r.ap[k], 40)) {
                EXPECT_NEAR(0, c.fnOther0(q), kTol[2]) << k;
                EXPECT_NEAR(0, c.fnPlane0(q), kTol[2]) << k;
                dMaxAxis = std::max(dMaxAxis, std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]));
            }
        }
        if (c.dLength > 0) {
            EXPECT_NEAR(c.dLength, dLength, 1e-2 * c.dLength);
        } else {
            EXPECT_NEAR(1.0 / std::cos(a), dMaxAxis, 1e-2) << "major semi-axis";
        }
    }
}

// A plane against a sphere goes to the plane against the whole untrimmed
// sphere, normalised: the driver hands over what that gives.
// A plane and a sphere go the plane route: the driver gives what the plane
// against the trimmed sphere gives, starting on the circle.
TEST_F(SurfSurfIntersect, PlaneAgainstSphereTakesThePlaneRoute)
{
    Surface o = FromSphere(aptest::Sphere({0, 0, 0}, kZ, kX, 1.0));
    NF_PLANE zPlane = aptest::Plane({0, 0, 0.6}, kZ, kX, 3.0);
    Surface p = FromPlane(zPlane);
    Result r;
    Intersect(o.get(), p.get(), &r);
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(1, r.n);
    NF_TRIM_SF* pzTrim = nullptr;
    ASSERT_EQ(0, nfAllocTrimSf(0, &pzTrim));
    pzTrim->srf = o.get();
    nfSetTrimSfRef(pzTrim, 1);
    Result d;
    d.iRc = int_PlaneTrimSfIntersect(kTol, kSsiTol, &zPlane, pzTrim, 0, &d.ap, &d.n);
    nfFreeTrimSf(&pzTrim);
    ASSERT_EQ(0, d.iRc);
    ASSERT_EQ(d.n, r.n);
    const std::vector<P3> a = Samples(r.ap[0], 16), b = Samples(d.ap[0], 16);
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_LT(Dist(a[i], b[i]), 1e-9) << i;
    // Its start, on the circle of radius 0.8 at z = 0.6.
    EXPECT_NEAR(0.8, std::hypot(a[0][0], a[0][1]), kTol[2]);
    EXPECT_NEAR(0.6, a[0][2], kTol[2]);
}

// Surfaces of general type that are a plane and a cylinder within the
// fitting tolerance keep the exact lines, not traced approximations.
TEST_F(SurfSurfIntersect, GeneralPlaneAndCylinderGiveTheExactLines)
{
    Surface c = General(FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -2.0, 2.0)));
    Surface p = General(FromPlane(aptest::Plane({0.5, 0, 0}, kX, kY, 3.0)));
    Result r;
    Intersect(c.get(), p.get(), &r);
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(2, r.n);
    EXPECT_EQ(0, r.zStatus.nPair) << "no pair tree";
    for (int k = 0; k < r.n; ++k) {
        for (const P3& q : Samples(r.ap[k], 20)) {
            EXPECT_NEAR(1.0, std::hypot(q[0], q[1]), 1e-9);
            EXPECT_NEAR(0.5, q[0], 1e-9);
        }
        EXPECT_NEAR(4.0, Length(r.ap[k]), 1e-5);
    }
}

// ---- traced pairs -----------------------------------------------------------

struct TraceCase {
    const char* acName;
    std::function<Surface()> fn1, fn2;
    int nMinCurves;
    int nGrid;
    double dNear, dCover;
};

class SurfSurfTrace : public SurfSurfIntersect, public ::testing::WithParamInterface<TraceCase> {};

// Every curve's samples lie on both surfaces within the intersection
// tolerance by projection and next to both
// surfaces' sample grids; every grid point where the surfaces meet lies near
// a curve.
TEST_P(SurfSurfTrace, CurvesLieOnBothSurfaces)
{
    const TraceCase& c = GetParam();
    Surface s1 = c.fn1(), s2 = c.fn2();
    ASSERT_TRUE(s1 && s2);
    Result r;
    Intersect(s1.get(), s2.get(), &r);
    ASSERT_EQ(0, r.iRc);
    ASSERT_GE(r.n, c.nMinCurves);
    EXPECT_EQ(INT_SSI_ABANDON_NONE, r.zStatus.iAbandon);
    EXPECT_EQ(r.n, r.zStatus.nTraced);
    EXPECT_GT(r.zStatus.nPair, 0);
    const std::vector<P3> g1 = Grid(s1.get(), c.nGrid), g2 = Grid(s2.get(), c.nGrid);
    auto spacing = [](const std::vector<P3>& g) {
        double d = 0.0;
        for (size_t i = 1; i < g.size(); ++i)
            d = std::max(d, Dist(g[i], g[i - 1]));
        return d;
    };
    const double d1 = spacing(g1), d2 = spacing(g2);
    std::vector<P3> vAll;
    for (int k = 0; k < r.n; ++k) {
        for (const P3& p : Samples(r.ap[k], 200)) {
            EXPECT_LT(Gap(s1.get(), p), kSsiTol) << "curve " << k;
            EXPECT_LT(Gap(s2.get(), p), kSsiTol) << "curve " << k;
            EXPECT_LT(NearestOnGrid(g1, p), d1) << "brute force, curve " << k;
            EXPECT_LT(NearestOnGrid(g2, p), d2) << "brute force, curve " << k;
        }
        for (const P3& p : Samples(r.ap[k], 400))
            vAll.push_back(p);
    }
    for (const P3& p : NearPoints(s1.get(), s2.get(), c.nGrid, c.dNear))
        EXPECT_LT(NearestOnGrid(vAll, p), c.dCover) << "meeting point " << p[0] << " " << p[1] << " " << p[2];
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SurfSurfTrace,
    ::testing::Values(
        TraceCase{"CrossingCylinders",
                  [] { return FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -2.0, 2.0)); },
                  [] { return FromCylinder(aptest::Cylinder({-2, 0, 0}, kX, kY, 0.8, 0.0, 4.0)); }, 2, 60, 0.06,
                  0.1},
        // Radius 1 about z and 0.5 about x: two loops round the thin one.
        TraceCase{"CylindersAtRightAngles",
                  [] { return FromCylinder(aptest::Cylinder({0, 0, -2}, kZ, kX, 1.0, 0.0, 4.0)); },
                  [] { return FromCylinder(aptest::Cylinder({-2, 0, 0}, kX, kY, 0.5, 0.0, 4.0)); }, 2, 60, 0.04,
                  0.1},
        // The same pair centred on the origin, the thin one given first.
        TraceCase{"CylindersAtRightAnglesSwapped",
                  [] { return FromCylinder(aptest::Cylinder({0, 0, 0}, kX, kY, 0.5, -2.0, 2.0)); },
                  [] { return FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -1.0, 1.0)); }, 2, 60, 0.04,
                  0.1},
        // A thin upright cylinder through the tube where the torus' seam lies
        // (angle 0, the x axis): a loop over and a loop under, each across it.
        TraceCase{"TorusAcrossItsSeam", [] { return FromTorus(aptest::Torus({0, 0, 0}, kZ, kX, 2.0, 0.5)); },
                  [] { return FromCylinder(aptest::Cylinder({2, 0, -1}, kZ, kX, 0.3, 0.0, 2.0)); }, 2, 80, 0.04,
                  0.1},
        TraceCase{"BicubicPatches", [] { return WavySheet(); }, [] { return BentWall(); }, 1, 60, 0.05, 0.1},
        // A plane of general type is not a plane to the driver: traced.
        TraceCase{"GeneralPlaneThroughBump", [] { return WavySheet(); },
                  [] { return General(FromPlane(aptest::Plane({1.5, 1.5, 0.15}, kZ, kX, 3.0))); }, 1, 60, 0.01,
                  0.15}),
    [](const ::testing::TestParamInfo<TraceCase>& i) { return std::string(i.param.acName); });

// ---- abandon rules and failures ----------------------------------------------

// A search that gives up answers with the rule's code and no curve, never
// with "they do not meet"; surfaces that coincide, only touch in a point,
// or do not meet though their boxes overlap everywhere, are answered.
TEST_F(SurfSurfIntersect, GivingUpIsAFailureAndTouchingIsAnAnswer)
{
    const struct {
        const char* acName;
        std::function<Surface()> fn1, fn2;
        int iRc; // the call's result, and the rule when it gave up
        int IntSsiDriverStatus::*pnCount;
        int nAbove;
    } azCase[] = {
        // A surface against a copy of itself: every start point is an
        // overlap, and coincident surfaces have no intersection curve.
        {"CopyOfItself", [] { return WavySheet(); }, [] { return WavySheet(); }, 0,
         &IntSsiDriverStatus::bCoincident, 0},
        {"SphereAndItsCopy", [] { return FromSphere(aptest::Sphere({0, 0, 0}, kZ, kX, 1.0)); },
         [] { return FromSphere(aptest::Sphere({0, 0, 0}, kZ, kX, 1.0)); }, 0, &IntSsiDriverStatus::bCoincident, 0},
        {"TorusAndItsCopy", [] { return FromTorus(aptest::Torus({1, -2, 0.5}, kZ, kX, 2.0, 0.5)); },
         [] { return FromTorus(aptest::Torus({1, -2, 0.5}, kZ, kX, 2.0, 0.5)); }, 0,
         &IntSsiDriverStatus::bCoincident, 0},
        // A sphere resting on a plane of general type touches it in one
        // point, where the normals are parallel: no curve, and no failure.
        {"SphereTangentToPlane", [] { return FromSphere(aptest::Sphere({0, 0, 1}, kZ, kX, 1.0)); },
         [] { return General(FromPlane(aptest::Plane({0, 0, 0}, kZ, kX, 3.0))); }, 0,
         &IntSsiDriverStatus::nContact, 0},
        // The sheet and the sheet lifted by 0.02: boxes overlap everywhere,
        // the surfaces nowhere; every pair is swept.
        {"LiftedCopy", [] { return WavySheet(); },
         [] {
             return Bicubic([](int i, int j) {
                 return P3{1.0 * i, 1.0 * j, 0.02 + ((i == 1 || i == 2) && (j == 1 || j == 2) ? 0.6 : 0.0)};
             });
         },
         0, &IntSsiDriverStatus::nNoPoint, 0},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        for (bool bArray : {true, false}) {
            // Fresh surfaces: a call leaves caches on them.
            Surface a = c.fn1(), b = c.fn2();
            ASSERT_TRUE(a && b);
            erClear();
            Result r;
            Intersect(a.get(), b.get(), &r, bArray);
            EXPECT_EQ(c.iRc, r.iRc);
            EXPECT_EQ(0, r.n);
            EXPECT_EQ(nullptr, r.ap);
            EXPECT_EQ(c.iRc, r.zStatus.iAbandon);
            EXPECT_GT(r.zStatus.*c.pnCount, c.nAbove);
            // Coincident surfaces are told before any pair is made.
            EXPECT_EQ(r.zStatus.bCoincident == 0, r.zStatus.nPair > 0);
            EXPECT_EQ(c.iRc != 0, m_zLog.Has("int_SurfSurfIntersect2", "abandoned"));
        }
    }
    erClear();
}

// ---- one sphere made in other ways, and tangent pairs --------------------------

// The tolerances of a reader's file: points held at 1e-5, curves at 1e-3.
const double kFileTol[3] = {1e-6, 1e-12, 1e-5};

// Each case runs as a test leaves the kernel and as the kernel's
// environment sets it up (ax_inienv: the model's initial tolerances, which
// set the thread's too, a fitting tolerance of 0.005).
struct Environment {
    const char* acWhat;
    bool bInitial;
};
const Environment kEnvironments[] = {{"thread tolerances unset", false}, {"initial model tolerances", true}};

class SurfSurfEnvironment : public SurfSurfIntersect {
protected:
    // Each environment in turn, the thread's tolerances put back after each.
    void ForEachEnvironment(const std::function<void()>& fn)
    {
        for (const Environment& e : kEnvironments) {
            SCOPED_TRACE(e.acWhat);
            NfThreadTolGuard zKeep;
            if (e.bInitial) {
                ASSERT_EQ(0, ax_SetInitialModelTolerance(m_pzModel));
            }
            fn();
        }
    }
};

// One sphere made in other ways is one surface, with no curve: turned in
// three pieces of 120 degrees or four of 90, from another angle, with a
// profile of three arcs, by the kernel's converter, with its poles on
// another axis. A copy moved or scaled is another surface: moved, it meets
// the sphere in the circle worked by hand; scaled, nowhere. A part of it
// is not the sphere either.
TEST_F(SurfSurfEnvironment, CoincidenceIsJudgedOnTheGeometry)
{
    const P3 O{0, 0, 0};
    const struct {
        const char* acName;
        std::function<Surface()> fn1, fn2;
        bool bCoincident;
        std::vector<Branch> vCircle; // the curves when they are other surfaces
        Distance fnDist2;
    } azCase[] = {
        {"ThreePiecesTwice", [&] { return RevolvedSphere(O, 1.0, 3); }, [&] { return RevolvedSphere(O, 1.0, 3); },
         true, {}, nullptr},
        {"FourPiecesTwice", [&] { return RevolvedSphere(O, 1.0, 4); }, [&] { return RevolvedSphere(O, 1.0, 4); },
         true, {}, nullptr},
        {"ThreeAndFourPieces", [&] { return RevolvedSphere(O, 1.0, 3); },
         [&] { return RevolvedSphere(O, 1.0, 4); }, true, {}, nullptr},
        {"ThreePiecesAndTheConverter", [&] { return RevolvedSphere(O, 1.0, 3); },
         [&] { return FromSphere(aptest::Sphere(O, kZ, kX, 1.0)); }, true, {}, nullptr},
        {"TurnedFromAnotherAngleAndTheNinePointNet", [&] { return RevolvedSphere(O, 1.0, 4, 0.7, 3); },
         [&] { return ExactSphere(O, 1.0); }, true, {}, nullptr},
        {"PolesOnAnotherAxis", [&] { return RevolvedSphere(O, 1.0, 3); },
         [&] { return FromSphere(aptest::Sphere(O, kX, kY, 1.0)); }, true, {}, nullptr},
        // Centres 0.5 apart along z: the circle of radius sqrt(1 - 1/16)
        // at z = 0.25.
        {"ShiftedCopy", [&] { return RevolvedSphere(O, 1.0, 3); },
         [&] { return RevolvedSphere({0, 0, 0.5}, 1.0, 3); }, false,
         {CircleZ({0, 0, 0.25}, std::sqrt(1.0 - 0.0625))}, SphereDist({0, 0, 0.5}, 1.0)},
        // 0.6 apart along x: radius sqrt(1 - 0.09) in the plane x = 0.3.
        {"ShiftedSideways", [&] { return RevolvedSphere(O, 1.0, 3); },
         [&] { return RevolvedSphere({0.6, 0, 0}, 1.0, 4); }, false, {CircleX({0.3, 0, 0}, std::sqrt(1.0 - 0.09))},
         SphereDist({0.6, 0, 0}, 1.0)},
        {"ScaledCopy", [&] { return RevolvedSphere(O, 1.0, 3); }, [&] { return RevolvedSphere(O, 1.25, 3); }, false,
         {}, nullptr},
        // Parts of the sphere overlap it without being it: no curve, by
        // the overlap of the start points, not as one surface.
        {"HalfOfIt", [&] { return RevolvedSphere(O, 1.0, 4); },
         [&] { return RevolvedSphere(O, 1.0, 2, 0.3, 2, M_PI); }, false, {}, nullptr},
        {"ItsLowerPart", [&] { return RevolvedSphere(O, 1.0, 4); },
         [&] { return RevolvedSphere(O, 1.0, 3, 0.0, 3, 2 * M_PI, 0.2); }, false, {}, nullptr},
    };
    ForEachEnvironment([&] {
        for (const auto& c : azCase) {
            SCOPED_TRACE(c.acName);
            Surface a = c.fn1(), b = c.fn2();
            ASSERT_TRUE(a && b);
            for (const P3& p : Grid(a.get(), 12))
                ASSERT_NEAR(1.0, Dist(p, O), 1e-12) << "the sphere of 1";
            erClear();
            Result r;
            r.iRc = int_SurfSurfIntersect(kFileTol, kSsiTol, a.get(), b.get(), &r.ap, &r.n, &r.zStatus);
            ASSERT_EQ(0, r.iRc);
            EXPECT_EQ(c.bCoincident ? 1 : 0, r.zStatus.bCoincident);
            ASSERT_EQ(static_cast<int>(c.vCircle.size()), r.n);
            if (r.n > 0)
                ExpectEachBranchOnce(r.ap, r.n, SphereDist(O, 1.0), c.fnDist2, c.vCircle, kSsiTol);
        }
    });
    erClear();
}

// Cylinders of radius 1 about z and r < 1 about x from the kernel's
// converter, crossing at right angles, under point tolerances far below
// the curve tolerance: two loops, each traced, on both cylinders within the
// tolerance, and together through every point worked by hand, (+-sqrt(1 -
// r^2 cos^2 t), r cos t, r sin t).
struct CylinderCase {
    double r, dTol;
    int iPointTol; // 0: points at 1e-6 (fitting 1e-5), 1: at 1e-7 (1e-6)
    bool bInitial; // the environment's initial model tolerances
};

class CylindersAtRightAngles : public SurfSurfIntersect, public ::testing::WithParamInterface<CylinderCase> {};

TEST_P(CylindersAtRightAngles, AreTracedAtTightPointTolerances)
{
    const CylinderCase& c = GetParam();
    const double aadTol[2][3] = {{1e-6, 1e-12, 1e-5}, {1e-7, 1e-15, 1e-6}};
    const double* adTol = aadTol[c.iPointTol];
    const double r = c.r, dTol = c.dTol;
    NfThreadTolGuard zKeep;
    if (c.bInitial) {
        ASSERT_EQ(0, ax_SetInitialModelTolerance(m_pzModel));
    }
    const NF_CYLINDER zA = aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -3.0, 3.0);
    const NF_CYLINDER zB = aptest::Cylinder({0, 0, 0}, kX, kY, r, -3.0, 3.0);
    NF_SURFACE *pzA = nullptr, *pzB = nullptr;
    ASSERT_EQ(0, gr_CnvCylinderToNURB(adTol, adTol[0], 0, 0, &zA, &pzA));
    ASSERT_EQ(0, gr_CnvCylinderToNURB(adTol, adTol[0], 0, 0, &zB, &pzB));
    Surface sA(pzA), sB(pzB);
    erClear();
    Result res;
    res.iRc = int_SurfSurfIntersect(adTol, dTol, sA.get(), sB.get(), &res.ap, &res.n, &res.zStatus);
    ASSERT_EQ(0, res.iRc);
    ASSERT_EQ(2, res.n);
    for (int k = 0; k < res.n; ++k) {
        const std::vector<P3> v = Samples(res.ap[k], 400);
        EXPECT_LT(Dist(v.front(), v.back()), adTol[2]) << "curve " << k << " is closed";
        for (const P3& p : v) {
            EXPECT_LT(std::fabs(std::hypot(p[0], p[1]) - 1.0), dTol) << "curve " << k;
            EXPECT_LT(std::fabs(std::hypot(p[1], p[2]) - r), dTol) << "curve " << k;
        }
    }
    // One loop each side of x = 0, each through all its points.
    for (double dSide : {-1.0, 1.0}) {
        int iCurve = -1;
        for (int i = 0; i < 100; ++i) {
            const double t = 2 * M_PI * i / 100, y = r * std::cos(t);
            const P3 q{dSide * std::sqrt(1.0 - y * y), y, r * std::sin(t)};
            double dBest = 1e300;
            int iBest = -1;
            for (int k = 0; k < res.n; ++k) {
                double adFoot[3], u = 0.0, d = 0.0;
                int iEnd = 0;
                ASSERT_EQ(0, nwCvPrp0(res.ap[k], q.data(), adFoot, &u, &d, &iEnd));
                if (d < dBest) {
                    dBest = d;
                    iBest = k;
                }
            }
            EXPECT_LT(dBest, 2.0 * dTol) << "side " << dSide << " at " << t;
            if (iCurve < 0)
                iCurve = iBest;
            EXPECT_EQ(iCurve, iBest) << "side " << dSide << ": one loop";
        }
    }
    erClear();
}

std::vector<CylinderCase> CylinderCases()
{
    std::vector<CylinderCase> v;
    for (bool bInitial : {false, true})
        for (double r : {0.5, 0.3, 0.8})
            for (double dTol : {1e-3, 1e-4})
                for (int iPointTol : {0, 1})
                    v.push_back({r, dTol, iPointTol, bInitial});
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    RadiiAndTolerances, CylindersAtRightAngles, ::testing::ValuesIn(CylinderCases()),
    [](const ::testing::TestParamInfo<CylinderCase>& i) {
        const CylinderCase& c = i.param;
        return std::string(c.bInitial ? "Initial" : "Unset") + "_R" + std::to_string(static_cast<int>(c.r * 10)) +
               "_Tol" + (c.dTol < 5e-4 ? "1e4" : "1e3") + "_Points" + (c.iPointTol == 0 ? "1e6" : "1e7");
    });

// A plane of general type on the pole of the sphere or on its seam, and
// spheres that touch outside or inside, meet in the touching point alone:
// the answer is 0 with no curve, neither a failure nor a coincidence.
TEST_F(SurfSurfEnvironment, TangentPairsTouchInOnePoint)
{
    const P3 O{0, 0, 0};
    const struct {
        const char* acName;
        std::function<Surface()> fn1, fn2;
    } azCase[] = {
        {"PlaneOnTheTopPole", [&] { return ExactPlane({0, 0, 1}, kZ, kX, 3.0); },
         [&] { return RevolvedSphere(O, 1.0, 3); }},
        {"PlaneFirstOnFourPieces", [&] { return ExactPlane({0, 0, 1}, kZ, kX, 3.0); },
         [&] { return RevolvedSphere(O, 1.0, 4); }},
        {"PlaneUnderTheBottomPole", [&] { return ExactPlane({0, 0, -1}, kZ, kX, 3.0); },
         [&] { return RevolvedSphere(O, 1.0, 3); }},
        {"PlaneOnTheConvertersPole", [&] { return RevolvedSphere(O, 1.0, 4); },
         [&] { return General(FromPlane(aptest::Plane({0, 0, 1}, kZ, kX, 3.0))); }},
        {"PlaneOnTheSeam", [&] { return ExactPlane({1, 0, 0}, kX, kY, 3.0); },
         [&] { return RevolvedSphere(O, 1.0, 4); }},
        {"SpheresOutside", [&] { return RevolvedSphere(O, 1.0, 3); },
         [&] { return RevolvedSphere({0, 0, 2}, 1.0, 4); }},
        {"SphereInside", [&] { return RevolvedSphere(O, 1.0, 3); },
         [&] { return RevolvedSphere({0, 0, 0.5}, 0.5, 4); }},
    };
    ForEachEnvironment([&] {
        for (const auto& c : azCase) {
            SCOPED_TRACE(c.acName);
            Surface a = c.fn1(), b = c.fn2();
            ASSERT_TRUE(a && b);
            erClear();
            Result r;
            r.iRc = int_SurfSurfIntersect(kFileTol, kSsiTol, a.get(), b.get(), &r.ap, &r.n, &r.zStatus);
            EXPECT_EQ(0, r.iRc);
            EXPECT_EQ(0, r.n);
            EXPECT_EQ(nullptr, r.ap);
            EXPECT_EQ(INT_SSI_ABANDON_NONE, r.zStatus.iAbandon);
            EXPECT_EQ(0, r.zStatus.bCoincident);
        }
    });
    erClear();
}

// The caller's start point is traced first: the first curve passes through
// it, and the sweep adds the other loop.
TEST_F(SurfSurfIntersect, StartPointIsTracedFirst)
{
    Surface c1 = FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -2.0, 2.0));
    Surface c2 = FromCylinder(aptest::Cylinder({-2, 0, 0}, kX, kY, 0.8, 0.0, 4.0));
    // The driver normalises in place; the parameters are those of the
    // normalised surfaces.
    ASSERT_EQ(0, ax_NormalizeSurface(c1.get()));
    ASSERT_EQ(0, ax_NormalizeSurface(c2.get()));
    const double adPnt[3] = {0.6, 0.8, 0.0};
    double adUv[4], F[3], d = 0;
    int iS = 0;
    ASSERT_EQ(0, nfSfPrp0(c1.get(), adPnt, F, &adUv[0], &adUv[1], &d, &iS));
    ASSERT_LT(d, 1e-9);
    ASSERT_EQ(0, nfSfPrp0(c2.get(), adPnt, F, &adUv[2], &adUv[3], &d, &iS));
    ASSERT_LT(d, 1e-9);
    Result r;
    r.iRc = int_SurfSurfIntersect2(kTol, kSsiTol, -1.0, c1.get(), c2.get(), 1, 0, adPnt, adUv, &r.ap, &r.n,
                                   &r.zStatus);
    ASSERT_EQ(0, r.iRc);
    ASSERT_GE(r.n, 2);
    double dNear = 1e300;
    for (const P3& p : Samples(r.ap[0], 800))
        dNear = std::min(dNear, Dist(p, {adPnt[0], adPnt[1], adPnt[2]}));
    EXPECT_LT(dNear, 0.01);
    // The other loop is at x < 0.
    bool bOther = false;
    for (int k = 1; k < r.n; ++k)
        bOther = bOther || aptest::At(r.ap[k], 0.5)[0] < 0;
    EXPECT_TRUE(bOther);
}

// ---- near-tangency -----------------------------------------------------------

// The paraboloid z = a (x^2 + y^2) - d over the square |x|, |y| <= L as one
// bicubic patch, exact: x runs linearly with u, and the square of a linear
// function has the cubic control values L^2, -L^2 / 3, -L^2 / 3, L^2.
Surface Bowl(double a, double d, double L)
{
    const double c[4] = {L * L, -L * L / 3.0, -L * L / 3.0, L * L};
    return Bicubic([=](int i, int j) {
        return P3{-L + 2.0 * L * i / 3.0, -L + 2.0 * L * j / 3.0, a * (c[i] + c[j]) - d};
    });
}

// Two bowls z = a r^2 and z = b r^2 - (b - a) meet in the circle r = 1, z = a,
// at the angle 2 (b - a) between their normals (radians, nearly): a branch
// whose position across the surfaces is ill-conditioned by 1 / sin of it.
// The whole circle is one closed curve on both surfaces, not pieces, nor
// the same loop twice.
TEST_F(SurfSurfIntersect, NearTangentBowlsMeetInOneClosedLoop)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
    const double adTol[3] = {1e-6, 1e-12, 1e-5}, dTol = 1e-6;
    const struct {
        const char* acName;
        double a, b;
    } azCase[] = {
        {"TwoDegrees", 0.02, 0.0375},
        {"HalfADegree", 0.02, 0.024},
        {"TenthOfADegree", 0.02, 0.0209},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        Surface s1 = Bowl(c.a, 0.0, 2.5), s2 = Bowl(c.b, c.b - c.a, 2.5);
        ASSERT_TRUE(s1 && s2);
        for (const P3& p : Grid(s1.get(), 8))
            ASSERT_NEAR(c.a * (p[0] * p[0] + p[1] * p[1]), p[2], 1e-12) << "the bowl is the paraboloid";
        erClear();
        Result r;
        r.iRc = int_SurfSurfIntersect(adTol, dTol, s1.get(), s2.get(), &r.ap, &r.n, &r.zStatus);
        ASSERT_EQ(0, r.iRc);
        ASSERT_EQ(1, r.n);
        const std::vector<P3> v = Samples(r.ap[0], 2000);
        EXPECT_LT(Dist(v.front(), v.back()), adTol[0]) << "closed";
        for (size_t i = 0; i < v.size(); i += 10) {
            const P3& p = v[i];
            const double rr = p[0] * p[0] + p[1] * p[1];
            // Vertical gaps over the slope's secant: distances to the bowls.
            EXPECT_LT(std::fabs(p[2] - c.a * rr) / std::sqrt(1 + 4 * c.a * c.a * rr), adTol[2]) << i;
            EXPECT_LT(std::fabs(p[2] - c.b * rr + c.b - c.a) / std::sqrt(1 + 4 * c.b * c.b * rr), adTol[2]) << i;
            EXPECT_NEAR(1.0, std::sqrt(rr), 1e-3) << i;
        }
        const Branch fnCircle = CircleZ({0, 0, c.a}, 1.0);
        for (int i = 0; i < 100; ++i) {
            const P3 q = fnCircle(i / 100.0);
            double adFoot[3], t = 0.0, dDist = 0.0;
            int iEnd = 0;
            ASSERT_EQ(0, nwCvPrp0(r.ap[0], q.data(), adFoot, &t, &dDist, &iEnd));
            EXPECT_LT(dDist, 1e-3) << "circle at " << i / 100.0;
        }
    }
}

// ---- seeded sheets against their gap ------------------------------------------

// A bicubic sheet over the grid x = i, y = j, i, j in 0..5 (uniform knots),
// with seeded heights: dz plus the tilt along x plus up to dAmp either way.
Surface SeededSheet(uint64_t* piState, double dz, double dTilt, double dAmp)
{
    const auto next = [piState] {
        *piState = *piState * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(*piState >> 11) / 9007199254740992.0; // [0, 1)
    };
    std::vector<std::vector<Q4>> vv(6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            vv[i].push_back({1.0 * i, 1.0 * j, dz + dTilt * (i - 2.5) + dAmp * (2.0 * next() - 1.0), 1.0});
    const std::vector<double> vKnot = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
    return Net(4, 4, vv, vKnot, vKnot);
}

// Two seeded sheets over the same grid lie over the same (x, y) at every
// (u, v), so they meet where their height gap changes sign: a fine grid of
// the gap, taken before the call, is the reference. Every zero of it lies
// near a curve, the curves together are as long as the zero set (no branch
// traced twice or left out, none cut short where the sheets meet at a
// small angle or a step lands on another branch), and every sample lies on
// both sheets.
TEST_F(SurfSurfIntersect, SeededSheetsMeetAlongTheZerosOfTheirGap)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
    const double adTol[3] = {1e-6, 1e-12, 1e-5}, dTol = 1e-6;
    // Heights up to 0.8 either way, and flatter sheets (more places where
    // they meet at a small angle) and steeper ones. Seeds 4 and 40 with flat
    // sheets have two branches that nearly cross, which a long step could
    // jump across onto the other branch.
    const struct {
        uint64_t iSeed;
        double dAmp;
    } azCase[] = {{1, 0.8}, {2, 0.8}, {3, 0.8}, {4, 0.8}, {5, 0.8}, {6, 0.8}, {7, 0.8}, {8, 0.8}, {9, 0.8}, {10, 0.8},
                  {11, 0.3}, {12, 0.3}, {13, 0.3}, {14, 0.3}, {15, 1.5}, {16, 1.5}, {17, 1.5}, {18, 1.5},
                  {4, 0.3},  {40, 0.3}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(testing::Message() << "seed " << c.iSeed << ", heights " << c.dAmp);
        uint64_t iState = c.iSeed;
        Surface a = SeededSheet(&iState, 0.0, 0.0, c.dAmp);
        Surface b = SeededSheet(&iState, 0.1, c.iSeed % 2 ? 0.3 : 0.0, c.dAmp);
        ASSERT_TRUE(a && b);
        const int N = 150;
        const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
        std::vector<double> vGap;
        std::vector<P3> vP;
        for (int i = 0; i <= N; ++i)
            for (int j = 0; j <= N; ++j) {
                P3 pa{}, pb{};
                ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 3.0 * i / N, 3.0 * j / N, a.get(), pa.data(), nullptr, nullptr));
                ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 3.0 * i / N, 3.0 * j / N, b.get(), pb.data(), nullptr, nullptr));
                ASSERT_NEAR(pa[0], pb[0], 1e-12);
                ASSERT_NEAR(pa[1], pb[1], 1e-12);
                vGap.push_back(pa[2] - pb[2]);
                vP.push_back(pa);
            }
        // The zeros on the grid lines and the length of the zero set, cell
        // by cell (a saddle cell counts the mean of its two pairings).
        const auto at = [&](int q1, int q2) {
            const double f = vGap[q1] / (vGap[q1] - vGap[q2]);
            return P3{vP[q1][0] + f * (vP[q2][0] - vP[q1][0]), vP[q1][1] + f * (vP[q2][1] - vP[q1][1]),
                      vP[q1][2] + f * (vP[q2][2] - vP[q1][2])};
        };
        std::vector<P3> vZero;
        double dZeroLen = 0.0;
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j) {
                const int q[4] = {i * (N + 1) + j, (i + 1) * (N + 1) + j, (i + 1) * (N + 1) + j + 1, i * (N + 1) + j + 1};
                std::vector<P3> e;
                for (int m = 0; m < 4; ++m)
                    if (vGap[q[m]] * vGap[q[(m + 1) % 4]] < 0)
                        e.push_back(at(q[m], q[(m + 1) % 4]));
                if (e.size() == 2)
                    dZeroLen += Dist(e[0], e[1]);
                else if (e.size() == 4)
                    dZeroLen += 0.5 * (Dist(e[0], e[1]) + Dist(e[2], e[3]) + Dist(e[1], e[2]) + Dist(e[3], e[0]));
                if (vGap[q[0]] * vGap[q[1]] < 0)
                    vZero.push_back(at(q[0], q[1]));
                if (vGap[q[0]] * vGap[q[3]] < 0)
                    vZero.push_back(at(q[0], q[3]));
            }
        ASSERT_GT(dZeroLen, 1.0) << "the sheets meet";
        erClear();
        Result r;
        r.iRc = int_SurfSurfIntersect(adTol, dTol, a.get(), b.get(), &r.ap, &r.n, &r.zStatus);
        ASSERT_EQ(0, r.iRc);
        std::vector<P3> vAll;
        double dLen = 0.0;
        for (int k = 0; k < r.n; ++k) {
            dLen += Length(r.ap[k]);
            const std::vector<P3> v = Samples(r.ap[k], 400);
            vAll.insert(vAll.end(), v.begin(), v.end());
            for (size_t m = 0; m < v.size(); m += 8) {
                EXPECT_LT(Gap(a.get(), v[m]), dTol) << "curve " << k << " sample " << m;
                EXPECT_LT(Gap(b.get(), v[m]), dTol) << "curve " << k << " sample " << m;
            }
        }
        EXPECT_NEAR(dZeroLen, dLen, 0.002 * dZeroLen) << r.n << " curves";
        int nMissed = 0;
        for (const P3& z : vZero)
            nMissed += NearestOnGrid(vAll, z) > 0.08 ? 1 : 0;
        EXPECT_EQ(0, nMissed) << "of " << vZero.size() << " zeros";
    }
}

// Intersections on OpenMP threads, each with its own surfaces (the driver
// writes caches on them), give the sequential curves.
TEST_F(SurfSurfIntersect, ParallelCallsOnThreadsGiveTheSequentialCurves)
{
    const int nJob = 4;
    struct Job {
        Surface s1, s2;
        Result rSeq, rPar;
    };
    std::vector<Job> vJobs(nJob);
    for (int k = 0; k < nJob; ++k) {
        Job& j = vJobs[static_cast<size_t>(k)];
        std::tie(j.s1, j.s2) = CrossingPair(k);
        ASSERT_TRUE(j.s1 && j.s2);
        Intersect(j.s1.get(), j.s2.get(), &j.rSeq);
        ASSERT_EQ(0, j.rSeq.iRc);
    }
    OnPlainThreads(nJob, [&](int k) {
        Job& j = vJobs[static_cast<size_t>(k)];
        Intersect(j.s1.get(), j.s2.get(), &j.rPar);
        erClear();
    });
    for (int k = 0; k < nJob; ++k) {
        const Job& j = vJobs[static_cast<size_t>(k)];
        ASSERT_EQ(0, j.rPar.iRc) << k;
        ASSERT_EQ(j.rSeq.n, j.rPar.n) << k;
        for (int i = 0; i < j.rSeq.n; ++i) {
            const std::vector<P3> a = Samples(j.rSeq.ap[i], 16), b = Samples(j.rPar.ap[i], 16);
            for (size_t m = 0; m < a.size(); ++m)
                EXPECT_LT(Dist(a[m], b[m]), 1e-9) << k << " curve " << i;
        }
    }
}

TEST_F(SurfSurfIntersect, IllegalInputIsRefused)
{
    Surface a = FromPlane(aptest::Plane({0, 0, 0}, kZ, kX, 3.0));
    Result r;
    r.iRc = int_SurfSurfIntersect(kTol, kSsiTol, a.get(), nullptr, &r.ap, &r.n);
    EXPECT_EQ(11, r.iRc);
    EXPECT_EQ(0, r.n);
    EXPECT_EQ(nullptr, r.ap);
    EXPECT_TRUE(m_zLog.Has("int_SurfSurfIntersect2", "Illegal input"));
    EXPECT_EQ(11, int_SurfSurfIntersect(nullptr, kSsiTol, a.get(), a.get(), nullptr, nullptr));
    erClear();
}

// Radius 1 about z and 0.5 about x at right angles, made by each of the
// kernel's cylinder constructors (the geometry layer's with either sweep
// direction and normal flag, the model-tolerance entry, and a circle swept
// along the axis as a tabulated cylinder, whose arc leaves its rational
// flag undecided), in placements where the curves cross the seams or end
// exactly on the other cylinder's boundary, with other point tolerances,
// with the thread's tolerances unset and set to the model's defaults:
// every curve lies on both cylinders within the intersection tolerance, by
// their implicit equations.
TEST_F(SurfSurfIntersect, CylindersAtRightAnglesByEveryConstructorLieOnBoth)
{
    enum Maker { GR_U, GR_V_FLIPPED, GM_MODEL, SWEPT_ARC };
    struct Case {
        const char* acWhat;
        Maker eMaker;
        P3 oA, uA;
        double a0, a1;
        P3 oB, uB;
        double b0, b1, g0, g1;
        const double* adTol;
        double dTol;
    };
    const double adCalc[3] = {1e-7, 0.0, 1e-7}, adCoarse[3] = {1e-4, 1e-10, 1e-3};
    const Case aCase[] = {
        {"through, seams apart", GR_U, {0, 0, -2}, kX, 0, 4, {-2, 0, 0}, kY, 0, 4, 0, 2 * M_PI, kTol, kSsiTol},
        {"sweep along v, normal flipped", GR_V_FLIPPED, {0, 0, -2}, kX, 0, 4, {-2, 0, 0}, kY, 0, 4, 0, 2 * M_PI, kTol,
         kSsiTol},
        {"model tolerances", GM_MODEL, {0, 0, 0}, kX, -1, 1, {0, 0, 0}, kY, -2, 2, 0, 2 * M_PI, adCalc, kSsiTol},
        // Points held far closer than the curve is asked to lie.
        {"model tolerances, fine", GM_MODEL, {0, 0, 0}, kX, -1, 1, {0, 0, 0}, kY, -2, 2, 0, 2 * M_PI, adCalc, 1e-4},
        {"model tolerances, centred", GR_U, {0, 0, 0}, kX, -1, 1, {0, 0, 0}, kY, -2, 2, 0, 2 * M_PI, adCalc, kSsiTol},
        {"model tolerances, centred, fine", GR_U, {0, 0, 0}, kX, -1, 1, {0, 0, 0}, kY, -2, 2, 0, 2 * M_PI, adCalc,
         1e-4},
        {"model tolerances, along v, fine", GR_V_FLIPPED, {0, 0, -2}, kX, 0, 4, {-2, 0, 0}, kY, 0, 4, 0, 2 * M_PI,
         adCalc, 1e-4},
        {"model tolerances, thin one ends, fine", GR_V_FLIPPED, {0, 0, -2}, kX, 0, 4, {-1, 0, 0}, kY, 0, 2, 0,
         2 * M_PI, adCalc, 1e-4},
        // Curves asked closer than the points are held.
        {"fine curves, seams facing", GR_U, {0, 0, 0}, {-1, 0, 0}, -2, 2, {0, 0, 0}, {0, 0, -1}, -2, 2, -M_PI, M_PI,
         kTol, 3e-5},
        {"fine curves, centred", GR_U, {0, 0, 0}, kX, -1, 1, {0, 0, 0}, kY, -2, 2, 0, 2 * M_PI, kTol, 3e-5},
        {"seams facing, angles from -pi", GM_MODEL, {0, 0, 0}, {-1, 0, 0}, -2, 2, {0, 0, 0}, {0, 0, -1}, -2, 2, -M_PI,
         M_PI, kTol, kSsiTol},
        {"big one ends on the thin one's top", GR_U, {0, 0, -0.5}, kY, 0, 1, {-2, 0, 0}, kZ, 0, 4, 0, 2 * M_PI, kTol,
         kSsiTol},
        {"thin one ends on the big one", GM_MODEL, {0, 0, -2}, kX, 0, 4, {-1, 0, 0}, kY, 0, 2, 0, 2 * M_PI, adCoarse,
         kSsiTol},
        {"coarse tolerance", GR_U, {0, 0, 0}, kX, -1, 1, {0, 0, 0}, kY, -2, 2, 0, 2 * M_PI, kTol, 1e-2},
        // Marked polynomial, the swept arcs were taken for a surface a
        // quarter of the radius inside: curves 0.25 and 0.125 off.
        {"swept arcs, seams facing", SWEPT_ARC, {0, 0, 0}, {-1, 0, 0}, -2, 2, {0, 0, 0}, {0, 0, -1}, -2, 2, 0,
         2 * M_PI, kTol, kSsiTol},
        {"swept arcs, centred", SWEPT_ARC, {0, 0, 0}, kX, -1, 1, {0, 0, 0}, kY, -2, 2, 0, 2 * M_PI, adCoarse,
         kSsiTol},
        {"swept arcs, through", SWEPT_ARC, {0, 0, -2}, kX, 0, 4, {-2, 0, 0}, kY, 0, 4, 0, 2 * M_PI, kTol, kSsiTol},
    };
    // A circle of the cylinder's radius about its origin, swept along its
    // axis between its heights.
    const auto Swept = [](const NF_CYLINDER& z, NF_SURFACE** ppz) {
        const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
        double adU[3], adV[3];
        for (int k = 0; k < 3; ++k) {
            adU[k] = z.rad * z.u_vec[k];
            adV[k] = z.rad * z.v_vec[k];
        }
        NW_CURVE* pzArc = nullptr;
        ASSERT_EQ(0, nwCvCrNb(&zTol, z.origin, adU, adV, z.bgnang, z.endang, &pzArc));
        NF_TABCYL zTab{};
        zTab.type = NF_TYPE_TABCYL;
        std::copy(z.n_vec, z.n_vec + 3, zTab.swpvec);
        zTab.prfcrv = pzArc;
        zTab.bgnheight = z.botheight;
        zTab.endheight = z.topheight;
        EXPECT_EQ(0, gr_CnvTabCylToNURB(kTol, kTol[0], 0, &zTab, ppz));
        nwFreNbs(&pzArc);
    };
    struct ThreadTol {
        const char* acWhat;
        double adPair[2], dFit;
    };
    const ThreadTol aThread[] = {{"thread tolerances unset", {0, 0}, 0}, {"model's defaults", {1e-4, 1e-12}, 0.005}};
    for (const ThreadTol& t : aThread)
        for (const Case& c : aCase) {
            SCOPED_TRACE(testing::Message() << c.acWhat << ", " << t.acWhat);
            NfThreadTolGuard zKeep;
            if (t.dFit > 0) {
                ASSERT_EQ(0, nfSetTol(t.adPair, t.dFit));
            }
            const NF_CYLINDER zA = aptest::Cylinder(c.oA, kZ, c.uA, 1.0, c.a0, c.a1, c.g0, c.g1);
            const NF_CYLINDER zB = aptest::Cylinder(c.oB, kX, c.uB, 0.5, c.b0, c.b1, c.g0, c.g1);
            NF_SURFACE *pzA = nullptr, *pzB = nullptr;
            if (c.eMaker == GM_MODEL) {
                ASSERT_EQ(0, gm_CnvCylinderToNURB(0, 1, &zA, &pzA));
                ASSERT_EQ(0, gm_CnvCylinderToNURB(0, 1, &zB, &pzB));
            } else if (c.eMaker == SWEPT_ARC) {
                Swept(zA, &pzA);
                Swept(zB, &pzB);
            } else {
                const int iRot = c.eMaker == GR_V_FLIPPED ? 1 : 0, iNrm = iRot;
                ASSERT_EQ(0, gr_CnvCylinderToNURB(kTol, kTol[0], iRot, iNrm, &zA, &pzA));
                ASSERT_EQ(0, gr_CnvCylinderToNURB(kTol, kTol[0], iRot, iNrm, &zB, &pzB));
            }
            Surface sA(pzA), sB(pzB);
            Result r;
            r.iRc = int_SurfSurfIntersect(c.adTol, c.dTol, sA.get(), sB.get(), &r.ap, &r.n, &r.zStatus);
            // A thread whose fitting tolerance is far coarser than the
            // curves are asked to lie (0.005 against 1e-4) may leave a trace
            // short of them: then a failure with nothing handed out.
            if (r.iRc != 0 && t.dFit > 10.0 * c.dTol) {
                EXPECT_GT(r.iRc, 0);
                EXPECT_EQ(0, r.n);
                EXPECT_EQ(nullptr, r.ap);
                erClear();
                continue;
            }
            ASSERT_EQ(0, r.iRc);
            EXPECT_GE(r.n, 2);
            for (int k = 0; k < r.n; ++k)
                for (const P3& p : Samples(r.ap[k], 200)) {
                    EXPECT_LT(std::fabs(std::hypot(p[0], p[1]) - 1.0), c.dTol) << "curve " << k;
                    EXPECT_LT(std::fabs(std::hypot(p[1], p[2]) - 0.5), c.dTol) << "curve " << k;
                }
        }
}

// Asked for curves closer than it can fit them, the intersection answers a
// failure with no curve rather than curves off the surfaces: the big
// cylinder ends on the thin one's top, where the fit through the traced
// points under the point tolerances strays past 3e-5.
TEST_F(SurfSurfIntersect, CurvesThatCannotBeHeldToTheToleranceAreAFailure)
{
    const NF_CYLINDER zA = aptest::Cylinder({0, 0, -0.5}, kZ, kY, 1.0, 0.0, 1.0, 0.0, 2 * M_PI);
    const NF_CYLINDER zB = aptest::Cylinder({-2, 0, 0}, kX, kZ, 0.5, 0.0, 4.0, 0.0, 2 * M_PI);
    NF_SURFACE *pzA = nullptr, *pzB = nullptr;
    ASSERT_EQ(0, gm_CnvCylinderToNURB(0, 1, &zA, &pzA));
    ASSERT_EQ(0, gm_CnvCylinderToNURB(0, 1, &zB, &pzB));
    Surface sA(pzA), sB(pzB);
    const double dTol = 3e-5;
    Result r;
    r.iRc = int_SurfSurfIntersect(kTol, dTol, sA.get(), sB.get(), &r.ap, &r.n, &r.zStatus);
    if (r.iRc == 0) {
        EXPECT_GE(r.n, 2);
        for (int k = 0; k < r.n; ++k)
            for (const P3& p : Samples(r.ap[k], 200)) {
                EXPECT_LT(std::fabs(std::hypot(p[0], p[1]) - 1.0), dTol) << "curve " << k;
                EXPECT_LT(std::fabs(std::hypot(p[1], p[2]) - 0.5), dTol) << "curve " << k;
            }
    } else {
        EXPECT_EQ(INT_SSI_ABANDON_TRACE, r.iRc);
        EXPECT_EQ(0, r.n);
        EXPECT_EQ(nullptr, r.ap);
        EXPECT_TRUE(m_zLog.Has("int_SurfSurfIntersect2", "abandoned"));
    }
    erClear();
}

} // namespace
