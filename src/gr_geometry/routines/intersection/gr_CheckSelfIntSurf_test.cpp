/*
 * Checks the surface self-intersection routines against a table of seven surfaces, four clean and
 * three crossing, whose labels are first confirmed by brute-force sampling. The table then goes
 * through the optioned entry point, the grid check alone and the corner test. Other tests call the
 * mesh steps directly on small inputs, and those that build a MeshedSurfData release it with
 * st_FreeMeshedSurfData. The interrupt test changes process-wide settings and puts them back
 * before it ends, because the tests share one process.
 */
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurf.h"

#include "gr_geometry/routines/intersection/GrSelfIntTestSupport.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurfSteps.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <thread>
#include <string>

using namespace selfinttest;
using namespace gr_selfint;

namespace {

// Distance given to the checks unless a case brings its own. The bounds on a reported place scale
// with it: 5 * kDist is 0.05 and 2 * kDist is 0.02.
constexpr double kDist = 0.01;

// make builds a new surface per call, so a test may retype its surface without affecting the next
// one. crosses is compared directly with the found flag and therefore has to be 0 or 1.
struct Fixture {
    std::string name;
    std::function<SurfacePtr()> make;
    int crosses;
};

// Trochoid takes an argument and is wrapped in a lambda to fit make. The same generator supplies a
// clean surface at 0.5 and a crossing one at 2.0.
const Fixture kFixtures[] = {
    {"flat sheet", FlatSheet, 0},
    {"half cylinder", HalfCylinder, 0},
    {"gentle bicubic", GentleBicubic, 0},
    {"looping sweep", LoopingSweep, 1},
    {"folded sheet", FoldedSheet, 1},
    {"long wave", [] { return Trochoid(0.5); }, 0},
    {"long loops", [] { return Trochoid(2.0); }, 1},
};

V3 Eval(const NF_SURFACE* pz, double u, double v)
{
    V3 p{};
    nfSfVect(pz, u, v, 0, p.data(), nullptr, nullptr);
    return p;
}

// The fixtures are what they claim, by a dense brute-force sample.
TEST(CheckSelfIntSurf, FixturesAgreeWithBruteForce)
{
    for (const Fixture& f : kFixtures) {
        SurfacePtr s = f.make();
        // The gap between the two limits is deliberate: a ratio of 1.2 fails as a crossing and as
        // a clean surface, so a new fixture has to be clearly one or the other.
        const double dRatio = BruteForceMinChord(s.get());
        if (f.crosses)
            EXPECT_LT(dRatio, 1.0) << f.name;
        else
            EXPECT_GT(dRatio, 1.5) << f.name;
    }
}

// Every way through the cascade gives the fixture's answer, and a hit names
// two places that meet in space but lie far apart on the surface.
TEST(CheckSelfIntSurf, FindsCrossingSheetsAndPassesCleanOnes)
{
    struct Options {
        int keepPole, refine, strict;
    } const aOpt[] = {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}};
    for (const Fixture& f : kFixtures)
        for (const Options& o : aOpt) {
            SurfacePtr s = f.make();
            // Both results start at -1, which matches no expected value, so a call that returns 0
            // without writing them still fails the test.
            int bFound = -1, nUnchecked = -1;
            double ad[4] = {0, 0, 0, 0};
            const std::string what = f.name + " keep " + std::to_string(o.keepPole) + " refine " +
                                     std::to_string(o.refine) + " strict " + std::to_string(o.strict);
            ASSERT_EQ(0, gr_CheckSelfIntSurf2_opt(nullptr, kTol3, 1e-3, 1.0, kDist, s.get(), o.keepPole, o.refine,
                                                  o.strict, &bFound, ad, &nUnchecked))
                << what;
            EXPECT_EQ(f.crosses, bFound) << what;
            EXPECT_EQ(0, nUnchecked) << what;
            if (bFound == 1) {
                const V3 p = Eval(s.get(), ad[0], ad[1]), q = Eval(s.get(), ad[2], ad[3]);
                EXPECT_LT(Dist(p.data(), q.data()), 5 * kDist) << what;
                // Neighbouring points of one sheet are close in space too, so closeness alone
                // proves nothing. Places (0.2, 0.5) and (0.25, 0.5) are 0.05 apart in parameters
                // and would be rejected here.
                EXPECT_GT(std::hypot(ad[0] - ad[2], ad[1] - ad[3]), 0.1) << what;
            }
        }
}

// Runs the grid step by itself, so a crossing it misses cannot be covered up by a hit from another
// step.
TEST(CheckSelfIntSurf, GridCheckAloneFindsTheCrossing)
{
    for (const Fixture& f : kFixtures) {
        SurfacePtr s = f.make();
        int bFound = -1, nFailed = 0;
        double ad[4];
        ASSERT_EQ(0, st_CheckSelfIntSurf(nullptr, kTol3, kDist, s.get(), 0, 0, &bFound, ad, &nFailed)) << f.name;
        EXPECT_EQ(f.crosses, bFound) << f.name;
        EXPECT_EQ(0, nFailed) << f.name;
        if (bFound == 1) {
            const V3 p = Eval(s.get(), ad[0], ad[1]), q = Eval(s.get(), ad[2], ad[3]);
            // The bound is tighter than the 5 * kDist allowed through the optioned entry point.
            EXPECT_LT(Dist(p.data(), q.data()), 2 * kDist) << f.name;
        }
    }
}

TEST(CheckSelfIntSurf, PlaneTypeAnswersAtOnceWithoutTouchingThePlace)
{
    SurfacePtr s = LoopingSweep(); // geometry that would cross, typed as a plane
    // Changing the type leaves the control net as it was, so an answer of 0 has to come from the
    // type and not from the geometry.
    ASSERT_EQ(0, ac_SetNbfType(s.get(), NF_TYPE_PLANE));
    int bFound = -1;
    // The sevens are markers: if the early answer wrote to the place, the first value would no
    // longer be 7.
    double ad[4] = {7, 7, 7, 7};
    ASSERT_EQ(0, gr_CheckSelfIntSurf2(nullptr, kTol3, 1e-3, 1.0, kDist, s.get(), &bFound, ad));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(7, ad[0]);
}

TEST(CheckSelfIntSurf, NullFoundReturnsOne)
{
    SurfacePtr s = FlatSheet();
    // The first call lacks the result pointer and the second lacks the surface; both have to give
    // code 1.
    EXPECT_EQ(1, gr_CheckSelfIntSurf2(nullptr, kTol3, 1e-3, 1.0, kDist, s.get(), nullptr, nullptr));
    int bFound = 0;
    EXPECT_EQ(1, gr_CheckSelfIntSurf2(nullptr, kTol3, 1e-3, 1.0, kDist, nullptr, &bFound, nullptr));
    erClear();
}

// A nonzero return is the request to stop.
int32_t AskToStop()
{
    return 1;
}

// The polling thread that is asked to stop ends the grid check with -1 and
// leaves the process-wide status at 2 for the other threads.
TEST(CheckSelfIntSurf, InterruptEndsTheGridCheck)
{
    SurfacePtr s = LoopingSweep();
    // The owner id is saved, then replaced by the kernel id of this thread, so that the thread
    // running the check is the one that polls the callback.
    int32_t* piOwner = zbGetOwnerThreadId();
    const int32_t iSaved = *piOwner;
    *piOwner = static_cast<int32_t>(syscall(SYS_gettid));
    const TS_INTERRUPT_CALLBACK pfSaved = ts_GetInterruptCallback();
    ts_SetInterruptCallback(AskToStop);
    int bFound = -1;
    double ad[4];
    EXPECT_EQ(-1, st_CheckSelfIntSurf(nullptr, kTol3, kDist, s.get(), 0, 0, &bFound, ad, nullptr));
    // The flag moves from -1 to 0 although the check did not finish. A caller has to look at the
    // return code first, since 0 beside -1 does not mean a clean surface.
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(2, ts_GetInterruptStatus());
    ts_SetInterruptCallback(pfSaved);
    // The status is still 2 after the check returns, so it is reset by hand; otherwise the stop
    // request would outlive this test.
    ts_SetInterruptStatus(0);
    *piOwner = iSaved;
    erClear();
}

TEST(SelfIntMesh, SampleBlocks)
{
    // Blocks hold ten indices once n reaches 30; below that one block takes everything. A
    // remainder of one joins the last block, so 31 ends with 20 to 31, while a remainder of two
    // gets its own block, so 32 ends with 30 to 32.
    struct {
        int32_t n;
        std::vector<int32_t> want;
    } const aCase[] = {
        {0, {}},
        {1, {}},
        {2, {0, 2}},
        {29, {0, 29}},
        {30, {0, 10, 20, 30}},
        {31, {0, 10, 20, 31}},
        {32, {0, 10, 20, 30, 32}},
    };
    for (const auto& c : aCase) {
        std::vector<int32_t> v;
        ASSERT_EQ(0, st_GetSampleIndex(c.n, v));
        EXPECT_EQ(c.want, v) << c.n;
    }
}

// Mesh sizes are counted in 64 bits: a product that wraps in 32 bits, or a
// direction beyond the cap, is refused instead of sizing the arrays.
TEST(SelfIntMesh, MeshSizeIsCapped)
{
    // The cases sit on both sides of each limit. 1024 x 1024 is exactly 2^20 points and passes,
    // while 1024 x 1025 is 1024 points over. 65536 x 2 has few points but one line too many. An
    // empty mesh passes and a negative count is refused.
    struct {
        int32_t nu, nv;
        int want;
    } const aCase[] = {
        {0, 0, 0},
        {2, 2, 0},
        {1024, 1024, 0},
        {1024, 1025, kRcMeshTooLarge},
        {65535, 16, 0},
        {65536, 2, kRcMeshTooLarge},
        {65535, 65535, kRcMeshTooLarge}, // 4.29e9 points: wraps to a negative int32
        {-1, 4, kRcMeshTooLarge},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.want, st_CheckMeshSize(c.nu, c.nv)) << c.nu << " x " << c.nv;
}

TEST(SelfIntMesh, FlatSheetMeshHasTightZCellsAndConsistentGrids)
{
    SurfacePtr s = FlatSheet();
    MeshedSurfData m{};
    ASSERT_EQ(0, st_SetMeshedSurfData(kTol3, kDist, s.get(), 0, &m));
    // The z cell has a positive width even for a flat sheet, which keeps the divisions by cell[k]
    // below finite.
    EXPECT_DOUBLE_EQ(3 * kTol3[0], m.cell[2]);
    EXPECT_NEAR(1.0 / 65535, m.cell[0], 1e-9);
    ASSERT_GE(m.nu, 3);
    ASSERT_GE(m.nv, 3);
    for (int32_t i = 0; i < m.nu; ++i)
        for (int32_t j = 0; j < m.nv; ++j) {
            const MeshPoint* p = m.Point(i, j);
            const V3 q = Eval(s.get(), p->u, p->v);
            EXPECT_NEAR(0.0, Dist(p->p, q.data()), 1e-12);
        }
    // Each grid's integer box holds its corners.
    for (int32_t i = 0; i + 1 < m.nu; ++i)
        for (int32_t j = 0; j + 1 < m.nv; ++j) {
            const MeshGrid& g = m.Grid(i, j);
            for (const MeshPoint* c : g.corner)
                for (int k = 0; k < 3; ++k) {
                    // The corner's position in cells from the box minimum. One cell of slack
                    // allows for rounding: at x = 32767.5 the integer minimum may reach 32768.5
                    // and the maximum may drop to 32766.5.
                    const double x = (c->p[k] - m.box[k]) / m.cell[k];
                    EXPECT_LE(g.box[k], x + 1);
                    EXPECT_GE(g.box[k + 3], x - 1);
                }
            NF_SURFACE* pzPiece = nullptr;
            ASSERT_EQ(0, st_GetPartSurface(kTol3, &m, i, j, &pzPiece));
            // The returned piece is the pointer stored in the grid, so it is borrowed: it goes
            // with the mesh and must not be freed here.
            EXPECT_EQ(pzPiece, g.piece);
        }
    st_FreeMeshedSurfData(&m);
    EXPECT_EQ(nullptr, m.surf);
}

TEST(SelfIntMesh, RepeatedSamplesAreRemoved)
{
    SurfacePtr s = FlatSheet();
    double adU[4] = {0.0, 0.0, 0.5, 1.0}, adV[3] = {0.0, 0.5, 1.0};
    int32_t nu = 4, nv = 3;
    // Counts and arrays are changed in place. The second 0.0 in U is dropped and the later values
    // move down, so nu goes from 4 to 3 and 0.5 lands at index 1; V has no repeats and keeps its
    // three.
    ASSERT_EQ(0, st_RemoveNarrowGrid(kTol3, kDist, s.get(), &nu, adU, &nv, adV));
    EXPECT_EQ(3, nu);
    EXPECT_EQ(0.0, adU[0]);
    EXPECT_EQ(0.5, adU[1]);
    EXPECT_EQ(3, nv);
}

TEST(SelfIntMesh, DecomposedSurfaceIsRefusedOverThePointLimit)
{
    SurfacePtr s = GentleBicubic();
    MeshedSurfData m{};
    ASSERT_EQ(0, st_SetMeshedSurfData(kTol3, kDist, s.get(), 0, &m));
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, st_MakeModifiedSurf(nullptr, kTol3, &m, &pz));
    ASSERT_NE(nullptr, pz);
    // Every grid is one Bezier patch of the decomposed surface.
    NF_SURFACE* pzPiece = nullptr;
    ASSERT_EQ(0, st_ExtractBezierSurf(kTol3, &m, pz, 1, 1, &pzPiece));
    // As many control points as the order means a single span in that direction, which is what
    // makes the piece a Bezier patch.
    EXPECT_EQ(pzPiece->uord, pzPiece->ucpnt);
    EXPECT_EQ(pzPiece->vord, pzPiece->vcpnt);
    nfFreNbf(&pz);
    GrgGeometryRoutines zCtx(nullptr);
    // The same mesh was decomposed above without a context, so it is the limit of 10 that turns
    // this call down. The result is then -1 with a null output.
    zCtx.MaxPointForCheckSelfIntSurf = 10;
    EXPECT_EQ(-1, st_MakeModifiedSurf(&zCtx, kTol3, &m, &pz));
    EXPECT_EQ(nullptr, pz);
    st_FreeMeshedSurfData(&m);
}

TEST(SelfIntCorner, CleanAndAnalyticSurfacesAreNotReported)
{
    for (const Fixture& f : kFixtures) {
        SurfacePtr s = f.make();
        int bFound = -1;
        double ad[4];
        ASSERT_EQ(0, st_CheckReversedNormalVectorAtCorner(nullptr, kTol3, kDist, s.get(), &bFound, ad, nullptr))
            << f.name;
        // A crossing fixture may be reported or not: this test looks at the corners, and sheets
        // can cross elsewhere.
        if (!f.crosses) {
            EXPECT_EQ(0, bFound) << f.name;
        }
        // A surface with an analytic type is never examined.
        ASSERT_EQ(0, ac_SetNbfType(s.get(), NF_TYPE_TORUS));
        ASSERT_EQ(0, st_CheckReversedNormalVectorAtCorner(nullptr, kTol3, kDist, s.get(), &bFound, ad, nullptr))
            << f.name;
        EXPECT_EQ(0, bFound) << f.name;
    }
}

} // namespace

namespace {

// The analytic shortcut answers 0 for a cylinder sweep that cannot overlap
// itself, whatever the control net; an overlapping sweep goes on to the
// geometry (here a net that crosses itself).
TEST(CheckSelfIntSurf, CylinderSweepDecidesTheShortcut)
{
    const double kPi = 3.14159265358979323846;
    // The radius is 1, so the overlap angle equals its arc length. An overlap of 0.1 exceeds 0.01
    // and goes on to the geometry, but stays within 0.2 and is answered 0. At 3 pi + 0.1 the
    // overlap is about 3.24, well beyond 0.2.
    struct {
        const char* name;
        double sweep, dist;
        int want;
    } const aCase[] = {
        {"full turn", 2 * kPi, kDist, 0},
        {"overlap longer than the distance", 2 * kPi + 0.1, kDist, 1},
        {"overlap within the distance", 2 * kPi + 0.1, 0.2, 0},
        {"more than one and a half turns", 3 * kPi + 0.1, 0.2, 1},
    };
    for (const auto& c : aCase) {
        // The net crosses itself in each case, so 0 shows that the shortcut answered and 1 that
        // the geometry was examined.
        SurfacePtr s = LoopingSweep();
        auto* pc = static_cast<NF_CYLINDER*>(nfNewGeo(NF_TYPE_CYLINDER));
        pc->rad = 1.0, pc->bgnang = 0.0, pc->endang = c.sweep, pc->botheight = 0.0, pc->topheight = 2.0;
        pc->n_vec[2] = pc->u_vec[0] = pc->v_vec[1] = 1.0;
        ASSERT_EQ(0, ac_SetNbfType(s.get(), NF_TYPE_CYLINDER));
        ASSERT_EQ(0, ac_SetNbfCylinder(s.get(), pc));
        int bFound = -1;
        // The place is optional: a null pointer is accepted even when a crossing is found.
        ASSERT_EQ(0, gr_CheckSelfIntSurf2(nullptr, kTol3, 1e-3, 1.0, c.dist, s.get(), &bFound, nullptr)) << c.name;
        EXPECT_EQ(c.want, bFound) << c.name;
    }
    erClear();
}

} // namespace

namespace {

// Checks of different surfaces in parallel threads give the answers of a
// single thread: the check keeps no shared state.
TEST(CheckSelfIntSurf, ParallelChecksAgree)
{
    constexpr int kThreads = 4;
    // A thread writes just its own row, so no lock is needed; the rows are read after the joins.
    int aFound[kThreads][2] = {};
    std::vector<std::thread> vThread;
    for (int t = 0; t < kThreads; ++t)
        vThread.emplace_back([&aFound, t] {
            // A crossing surface is followed by a clean one in the same thread, so a result
            // carried over from the first would show in the second.
            for (int k = 0; k < 2; ++k) {
                SurfacePtr s = k == 0 ? Trochoid(2.0) : GentleBicubic();
                int bFound = -1;
                double ad[4];
                const int iRc =
                    gr_CheckSelfIntSurf2_opt(nullptr, kTol3, 1e-3, 1.0, kDist, s.get(), 0, 0, 0, &bFound, ad);
                // A failed call is stored as -1, which matches neither expected answer.
                aFound[t][k] = iRc == 0 ? bFound : -1;
                erClear();
            }
        });
    for (std::thread& th : vThread)
        th.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(1, aFound[t][0]) << t;
        EXPECT_EQ(0, aFound[t][1]) << t;
    }
}

} // namespace
