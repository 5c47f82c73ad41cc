// The second generation on pairs built with the kernel's constructors:
// every curve lies on both surfaces by projection, and every place where
// brute-force grids of the two surfaces meet lies near a curve.
#include "vuq_intersect/surface_surface/int_Ssi2SurfSurfIntersect.h"

#include "vuq_intersect/surface_surface/SsiPairTestSupport.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "nurbs/analysis/na_tol_scope.h"

#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ssitest;
using aptest::Cylinder;
using aptest::Frame;
using aptest::Plane;
using aptest::Sphere;

const P3 kX = {1, 0, 0}, kY = {0, 1, 0}, kZ = {0, 0, 1};

Surface Torus(double R, double r)
{
    NF_TORUS z = aptest::Torus({0, 0, 0}, kZ, kX, R, r);
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, gr_CnvTorusToNURB(kTol, kTol[0], 0, 0, &z, &p));
    return Surface(p);
}

// Bicubic nets f(i / (n - 1), j / (n - 1)) over clamped knots whose spans
// vary (1 + 0.6 sin(1.3 k + phase)), as a reader hands them over, with the
// open/closed, pole and rational flags then decided.
std::vector<double> SeededKnots(int n, double dPhase)
{
    std::vector<double> v(4, 0.0);
    double c = 0.0;
    for (int k = 1; k <= n - 3; ++k) {
        c += 1.0 + 0.6 * std::sin(1.3 * k + dPhase);
        v.push_back(c);
    }
    v.insert(v.end(), 3, c);
    for (double& x : v)
        x /= c;
    return v;
}
Surface SeededNet(int n, double dPhase, const std::function<P3(double, double)>& f, bool bDecideFlags = true)
{
    std::vector<std::vector<Q4>> vv(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const P3 p = f(i / (n - 1.0), j / (n - 1.0));
            vv[static_cast<size_t>(i)].push_back({p[0], p[1], p[2], 1.0});
        }
    Surface pz = Net(4, 4, vv, SeededKnots(n, dPhase), SeededKnots(n, dPhase + 1.7));
    const double adFlagTol[3] = {1e-6, 1e-12, 1e-5};
    if (pz && bDecideFlags) {
        EXPECT_EQ(0, gr_CheckNbfFlagAll(adFlagTol, 1e-6, pz.get()));
    }
    return pz;
}
// A wavy 10 x 10 sheet over [0, 9]^2 rising and falling by 1.5.
Surface WavyNet()
{
    return SeededNet(10, 0.4, [](double s, double t) {
        const double i = 9.0 * s, j = 9.0 * t;
        return P3{i + 0.1 * std::sin(j), j + 0.1 * std::cos(i), 1.5 * std::sin(0.5 * i + 0.3 * j)};
    });
}
// A wall standing across it, bent in x along y (one branch), and a sheet
// near z = -0.5 that it crosses twice.
Surface CurvedWall()
{
    return SeededNet(8, 0.9, [](double s, double t) {
        return P3{4.5 + 0.6 * std::sin(7.0 * s) + 0.9 * (t - 0.5), -1.0 + 11.0 * s, -3.0 + 6.0 * t};
    });
}
Surface CurvedSheet()
{
    return SeededNet(8, 1.3, [](double s, double t) {
        return P3{-0.5 + 10.0 * s, -0.5 + 10.0 * t, -0.5 + 0.1 * std::sin(5.0 * s) * std::cos(4.0 * t)};
    });
}

// The wall as a reader hands it over, its flags not decided yet.
Surface CurvedWallUndecided()
{
    return SeededNet(
        8, 0.9,
        [](double s, double t) {
            return P3{4.5 + 0.6 * std::sin(7.0 * s) + 0.9 * (t - 0.5), -1.0 + 11.0 * s, -3.0 + 6.0 * t};
        },
        false);
}

// The open/closed, pole and rational flags of a surface record.
std::array<int32_t, 6> Flags(const NF_SURFACE* pz)
{
    return {pz->uclsflg, pz->vclsflg, pz->upolflg, pz->vpolflg, pz->uratflg, pz->vratflg};
}

// Two bowls about (4.5, 4.5): z = 0.02 r^2 over [0, 9]^2 and a steeper one,
// z = 0.024 r^2, lowered until it lies 0.004 below the first at the
// centre, so that they meet at about half a degree in a loop of radius
// about 1.
P3 PointAt(NF_SURFACE* pz, double u, double v, P3* pDu = nullptr, P3* pDv = nullptr)
{
    const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
    P3 p{}, du{}, dv{};
    EXPECT_EQ(0, nfGtPtVc(&zTol, 3, u, v, pz, p.data(), du.data(), dv.data()));
    if (pDu != nullptr)
        *pDu = du;
    if (pDv != nullptr)
        *pDv = dv;
    return p;
}
// The height of the surface over (4.5, 4.5), by Newton's method on (u, v).
double HeightAtCentre(NF_SURFACE* pz)
{
    double u = 0.5, v = 0.5;
    for (int i = 0; i < 30; ++i) {
        P3 du{}, dv{};
        const P3 p = PointAt(pz, u, v, &du, &dv);
        const double fx = p[0] - 4.5, fy = p[1] - 4.5, det = du[0] * dv[1] - du[1] * dv[0];
        u -= (fx * dv[1] - fy * dv[0]) / det;
        v -= (du[0] * fy - du[1] * fx) / det;
    }
    return PointAt(pz, u, v)[2];
}
Surface ShallowBowl()
{
    return SeededNet(10, 0.4, [](double s, double t) {
        const double x = 9.0 * s, y = 9.0 * t;
        return P3{x, y, 0.02 * ((x - 4.5) * (x - 4.5) + (y - 4.5) * (y - 4.5))};
    });
}
Surface SteepBowl(double dz)
{
    return SeededNet(8, 2.1, [dz](double s, double t) {
        const double x = -0.5 + 10.0 * s, y = -0.5 + 10.0 * t;
        return P3{x, y, 0.024 * ((x - 4.5) * (x - 4.5) + (y - 4.5) * (y - 4.5)) + dz};
    });
}
Surface SteepBowlBelow()
{
    Surface pzShallow = ShallowBowl(), pzSteep = SteepBowl(0.0);
    return SteepBowl(HeightAtCentre(pzShallow.get()) - HeightAtCentre(pzSteep.get()) - 0.004);
}

// Curves whose ends meet within dJoin chained into branches.
int CountBranches(NW_CURVE* const* apz, int n, double dJoin)
{
    std::vector<int> viRoot(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        viRoot[static_cast<size_t>(i)] = i;
    const std::function<int(int)> fnRoot = [&](int i) {
        return viRoot[static_cast<size_t>(i)] == i ? i : fnRoot(viRoot[static_cast<size_t>(i)]);
    };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const P3 ai[2] = {aptest::At(apz[i], 0.0), aptest::At(apz[i], 1.0)};
            const P3 aj[2] = {aptest::At(apz[j], 0.0), aptest::At(apz[j], 1.0)};
            for (const P3& p : ai)
                for (const P3& q : aj)
                    if (Dist(p, q) < dJoin)
                        viRoot[static_cast<size_t>(fnRoot(i))] = fnRoot(j);
        }
    int nBranch = 0;
    for (int i = 0; i < n; ++i)
        nBranch += fnRoot(i) == i ? 1 : 0;
    return nBranch;
}

struct PairCase {
    const char* acName;
    std::function<Surface()> fnDiv, fnRef;
    // 1 curves expected, 0 none, -1 either (a touching pair).
    int iMeets;
};

class Ssi2Pairs : public axtest::KernelModelFixture, public ::testing::WithParamInterface<PairCase> {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
    const double m_dTol = 1e-4;
};

TEST_P(Ssi2Pairs, CurvesLieOnBothSurfacesAndCoverWhereTheyMeet)
{
    const PairCase& c = GetParam();
    Surface pzDiv = c.fnDiv(), pzRef = c.fnRef();
    ASSERT_TRUE(pzDiv && pzRef);
    NW_CURVE** apz = nullptr;
    int n = 0;
    ASSERT_EQ(0, int_Ssi2SurfSurfIntersect(kTol, m_dTol, pzDiv.get(), pzRef.get(), &apz, &n));
    std::vector<P3> vSample;
    const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
    for (int i = 0; i < n; ++i) {
        double t0 = 0, t1 = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(apz[i], &t0, &t1));
        for (int k = 0; k <= 40; ++k) {
            P3 p{};
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * k / 40.0, apz[i], p.data(), nullptr, nullptr));
            EXPECT_LT(Gap(pzDiv.get(), p), 10 * m_dTol) << i << " " << k;
            EXPECT_LT(Gap(pzRef.get(), p), 10 * m_dTol) << i << " " << k;
            vSample.push_back(p);
        }
        nwFreNbs(&apz[i]);
    }
    void* pv = apz;
    ax_free(&pv);
    if (c.iMeets >= 0) {
        EXPECT_EQ(c.iMeets == 1, n > 0);
    }
    if (c.iMeets != 1)
        return;
    // Where the grids meet closely, a curve passes near.
    for (const P3& q : NearPoints(pzDiv.get(), pzRef.get(), 40, 0.01)) {
        double dBest = 1e9;
        for (const P3& p : vSample)
            dBest = std::min(dBest, Dist(p, q));
        EXPECT_LT(dBest, 0.2) << q[0] << " " << q[1] << " " << q[2];
    }
}

// A plane across a torus at and beside the tube's seam: both circles, in
// either role of the two surfaces, for the kernel's torus and exact ones
// built from their control nets with the tube's seam on the inner equator,
// on the outer one and between them, each circle once and as long as it is.
// At z = 0 one circle runs along the seam of the first two and the other
// past corners of the plane's patches that lie on the torus; beside the
// outer seam the circle passes close to the corner where both seams of the
// torus meet.
TEST_F(Ssi2Pairs, PlanesThroughATorusGiveBothCircles)
{
    const double dTol = m_dTol, R = 2.0, r = 0.5;
    const struct {
        const char* acName;
        std::function<Surface()> fnTorus;
    } azTorus[] = {
        {"KernelTorus", [=] { return Torus(R, r); }},
        {"SeamInside", [=] { return ExactTorus({0, 0, 0}, R, r, M_PI); }},
        {"SeamOutside", [=] { return ExactTorus({0, 0, 0}, R, r, 0.0); }},
        {"SeamAbove", [=] { return ExactTorus({0, 0, 0}, R, r, 1.0); }},
    };
    for (int iTorus = 0; iTorus < 4; ++iTorus)
        for (double h : {0.0, 0.1})
            for (bool bPlaneDivided : {false, true}) {
                const auto& t = azTorus[iTorus];
                SCOPED_TRACE(::testing::Message() << t.acName << " z = " << h << " dTol " << dTol
                                                  << (bPlaneDivided ? " plane" : " torus") << " divided");
                Surface pzTorus = t.fnTorus(), pzPlane = FromPlane(Plane({0, 0, h}, kZ, kX, 4.0));
                ASSERT_TRUE(pzTorus && pzPlane);
                NW_CURVE** apz = nullptr;
                int n = 0;
                ASSERT_EQ(0, int_Ssi2SurfSurfIntersect(kTol, dTol, bPlaneDivided ? pzPlane.get() : pzTorus.get(),
                                                       bPlaneDivided ? pzTorus.get() : pzPlane.get(), &apz, &n));
                const double d = std::sqrt(r * r - h * h);
                ExpectEachBranchOnce(apz, n, TorusDist(R, r), PlaneDist({0, 0, h}, kZ),
                                     {CircleZ({0, 0, h}, R + d), CircleZ({0, 0, h}, R - d)}, 10 * dTol);
                double dLength = 0.0;
                for (int i = 0; i < n; ++i)
                    dLength += Length(apz[i]);
                EXPECT_NEAR(2 * M_PI * (R + d) + 2 * M_PI * (R - d), dLength, 1e-3);
                for (int i = 0; i < n; ++i)
                    nwFreNbs(&apz[i]);
                void* pv = apz;
                ax_free(&pv);
            }
}

// At an intersection tolerance of 1e-5 and tighter the curves stay on both
// surfaces: every one of 201 samples per curve lies within the tolerance of
// each surface by projection, and the curves chain into the branches the
// pair has.
TEST_F(Ssi2Pairs, TightTolerancesKeepTheCurvesOnBothSurfaces)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-5};
    const struct {
        const char* acName;
        std::function<Surface()> fnDiv, fnRef;
        double dTol;
        int nBranch;
    } azCase[] = {
        {"WallAt1e-6", WavyNet, CurvedWall, 1e-6, 1},
        {"WallAt1e-5", WavyNet, CurvedWall, 1e-5, 1},
        {"SheetAt1e-6", WavyNet, CurvedSheet, 1e-6, 2},
        {"BowlsAt1e-6", ShallowBowl, SteepBowlBelow, 1e-6, 1},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        Surface pzDiv = c.fnDiv(), pzRef = c.fnRef();
        ASSERT_TRUE(pzDiv && pzRef);
        NW_CURVE** apz = nullptr;
        int n = 0;
        ASSERT_EQ(0, int_Ssi2SurfSurfIntersect(adTol, c.dTol, pzDiv.get(), pzRef.get(), &apz, &n));
        EXPECT_EQ(c.nBranch, CountBranches(apz, n, 1e-5));
        double dWorst = 0.0;
        for (int i = 0; i < n; ++i)
            for (const P3& p : Samples(apz[i], 200))
                dWorst = std::max({dWorst, Gap(pzDiv.get(), p), Gap(pzRef.get(), p)});
        EXPECT_LT(dWorst, c.dTol);
        for (int i = 0; i < n; ++i)
            nwFreNbs(&apz[i]);
        void* pv = apz;
        ax_free(&pv);
    }
}

// The intersection works at the tolerances it is given, whatever the
// calling thread's NURBS tolerances are (here those a model starts with,
// far coarser), and leaves the thread's as they were.
TEST_F(Ssi2Pairs, ArgumentsNotTheThreadSetThePointTolerance)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-5};
    const double dTol = 1e-6;
    Surface pzDiv = WavyNet(), pzRef = CurvedWall();
    ASSERT_TRUE(pzDiv && pzRef);
    NW_CURVE** apz = nullptr;
    int n = 0;
    {
        na::ThreadTolScope zKeep;
        const double adCoarse[3] = {1e-4, 1e-12, 5e-3};
        ASSERT_EQ(0, na::SetTolerances(adCoarse));
        ASSERT_EQ(0, int_Ssi2SurfSurfIntersect(adTol, dTol, pzDiv.get(), pzRef.get(), &apz, &n));
        EXPECT_EQ(1e-4, zbGetPntTol());
        EXPECT_EQ(5e-3, zbGetFitTol());
    }
    EXPECT_EQ(1, CountBranches(apz, n, 1e-5));
    double dWorst = 0.0;
    for (int i = 0; i < n; ++i)
        for (const P3& p : Samples(apz[i], 200))
            dWorst = std::max({dWorst, Gap(pzDiv.get(), p), Gap(pzRef.get(), p)});
    EXPECT_LT(dWorst, dTol);
    for (int i = 0; i < n; ++i)
        nwFreNbs(&apz[i]);
    void* pv = apz;
    ax_free(&pv);
}

// Surfaces whose flags are not decided yet are intersected as copies on
// which they are: the curves are those of the decided surfaces, in either
// role, and the caller's records keep their flags undecided.
TEST_F(Ssi2Pairs, UndecidedFlagsAreDecidedOnACopy)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-5};
    const double dTol = 1e-6;
    for (const bool bWallDivided : {false, true}) {
        SCOPED_TRACE(bWallDivided ? "wall divided" : "wall reference");
        Surface pzSheet = WavyNet(), pzWall = CurvedWallUndecided();
        ASSERT_TRUE(pzSheet && pzWall);
        const std::array<int32_t, 6> aiBefore = Flags(pzWall.get());
        ASSERT_EQ(-1, aiBefore[0]);
        NF_SURFACE* pzDiv = bWallDivided ? pzWall.get() : pzSheet.get();
        NF_SURFACE* pzRef = bWallDivided ? pzSheet.get() : pzWall.get();
        NW_CURVE** apz = nullptr;
        int n = 0;
        ASSERT_EQ(0, int_Ssi2SurfSurfIntersect(adTol, dTol, pzDiv, pzRef, &apz, &n));
        EXPECT_TRUE(Flags(pzWall.get()) == aiBefore);
        EXPECT_EQ(nullptr, pzWall->mmbox);
        EXPECT_EQ(1, CountBranches(apz, n, 1e-5));
        double dWorst = 0.0;
        for (int i = 0; i < n; ++i)
            for (const P3& p : Samples(apz[i], 200))
                dWorst = std::max({dWorst, Gap(pzDiv, p), Gap(pzRef, p)});
        EXPECT_LT(dWorst, dTol);
        for (int i = 0; i < n; ++i)
            nwFreNbs(&apz[i]);
        void* pv = apz;
        ax_free(&pv);
    }
}

// Without a current model the intersection takes its tolerances from its
// arguments and the angle a model starts with: the same pairs give curves
// on both surfaces.
TEST(Ssi2WithoutModel, CurvesLieOnBothSurfaces)
{
    _AX_MODEL* pzSaved = ax_GetModel();
    ax_SetModel(nullptr);
    const double adTol[3] = {1e-6, 1e-12, 1e-5};
    const struct {
        const char* acName;
        std::function<Surface()> fnDiv, fnRef;
        double dTol;
        int nBranch;
    } azCase[] = {
        {"Wall", WavyNet, CurvedWall, 1e-6, 1},
        {"Sheet", WavyNet, CurvedSheet, 1e-6, 2},
        {"CrossingCylinders", [] { return FromCylinder(Cylinder({0, 0, -2}, kZ, kX, 1.0, 0.0, 4.0)); },
         [] { return FromCylinder(Cylinder({-2, 0, 0.3}, kX, kY, 0.6, 0.0, 4.0)); }, 1e-4, 2},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        Surface pzDiv = c.fnDiv(), pzRef = c.fnRef();
        ASSERT_TRUE(pzDiv && pzRef);
        NW_CURVE** apz = nullptr;
        int n = 0;
        EXPECT_EQ(0, int_Ssi2SurfSurfIntersect(adTol, c.dTol, pzDiv.get(), pzRef.get(), &apz, &n));
        EXPECT_EQ(c.nBranch, CountBranches(apz, n, 1e-5));
        double dWorst = 0.0;
        for (int i = 0; i < n; ++i)
            for (const P3& p : Samples(apz[i], 200))
                dWorst = std::max({dWorst, Gap(pzDiv.get(), p), Gap(pzRef.get(), p)});
        EXPECT_LT(dWorst, c.dTol);
        for (int i = 0; i < n; ++i)
            nwFreNbs(&apz[i]);
        void* pv = apz;
        ax_free(&pv);
        erClear();
    }
    ax_SetModel(pzSaved);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Ssi2Pairs,
    ::testing::Values(
        PairCase{"CrossingCylinders", [] { return FromCylinder(Cylinder({0, 0, -2}, kZ, kX, 1.0, 0.0, 4.0)); },
                 [] { return FromCylinder(Cylinder({-2, 0, 0.3}, kX, kY, 0.6, 0.0, 4.0)); }, 1},
        PairCase{"SphereTangentToAPlane", [] { return FromSphere(Sphere({0, 0, 0}, kZ, kX, 1.0)); },
                 [] { return FromPlane(Plane({0, 0, 1.0}, kZ, kX, 2.0)); }, -1},
        PairCase{"SphereJustBelowAPlane", [] { return FromSphere(Sphere({0, 0, 0}, kZ, kX, 1.0)); },
                 [] { return FromPlane(Plane({0, 0, 1.0 + 1e-3}, kZ, kX, 2.0)); }, 0},
        PairCase{"PlaneAcrossASphere", [] { return FromPlane(Plane({0, 0, 0.5}, kZ, kX, 2.0)); },
                 [] { return FromSphere(Sphere({0, 0, 0}, kZ, kX, 1.0)); }, 1},
        PairCase{"TorusAcrossItsSeam", [] { return Torus(3.0, 1.0); },
                 [] { return FromPlane(Plane({0, 0, 0.5}, kY, kX, 6.0)); }, 1},
        PairCase{"BicubicPatches", [] { return WavySheet(); }, [] { return BentWall(); }, 1}),
    [](const ::testing::TestParamInfo<PairCase>& i) { return std::string(i.param.acName); });

// A plane through a sphere, both over parameter ranges other than [0, 1]:
// the circle of radius 0.8 at z = 0.6, once, and the caller's records stay
// over their own ranges.
TEST_F(Ssi2Pairs, APlaneThroughASphereOverOtherParameterRanges)
{
    Surface pzSphere = ExactSphere({0, 0, 0}, 1.0, 2, 5, -1, 3);
    const std::vector<std::vector<Q4>> vvPlane = {{{-3, -3, 0.6, 1}, {-3, 3, 0.6, 1}},
                                                  {{3, -3, 0.6, 1}, {3, 3, 0.6, 1}}};
    Surface pzPlane = Net(2, 2, vvPlane, {-4, -4, 7, 7}, {-4, -4, 7, 7});
    ASSERT_TRUE(pzSphere && pzPlane);
    NW_CURVE** apz = nullptr;
    int n = 0;
    ASSERT_EQ(0, int_Ssi2SurfSurfIntersect(kTol, m_dTol, pzSphere.get(), pzPlane.get(), &apz, &n));
    ExpectEachBranchOnce(apz, n, SphereDist({0, 0, 0}, 1.0), PlaneDist({0, 0, 0.6}, kZ), {CircleZ({0, 0, 0.6}, 0.8)},
                         10 * m_dTol);
    EXPECT_EQ(2.0, pzSphere->uknot[0]);
    EXPECT_EQ(3.0, pzSphere->vknot[pzSphere->vcpnt + pzSphere->vord - 1]);
    EXPECT_EQ(-4.0, pzPlane->uknot[0]);
    for (int i = 0; i < n; ++i)
        nwFreNbs(&apz[i]);
    void* pv = apz;
    ax_free(&pv);
}

} // namespace
