// The per-face surface extension command: trimming, the length scaling,
// the acceptance of new boundaries and parallel runs over one context.
#include "gr_geometry/extension_vertex/GrgCalcExtendedSurfaceCommand.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace evaltest;

// Point coincidence, underflow and fitting tolerance, in the order of the context's adTol.
const double kCalc[3] = {1e-6, 1e-12, 1e-5};

// Bilinear patch with corners (0, 0, 0), (0, w0, z0) at u = 0 and (4, 0, 0),
// (4, w1, 0) at u = 1; planar for z0 = 0.
SurfacePtr Strip(double w0, double w1, double z0 = 0.0)
{
    // The control points are listed with v running fastest: the two points at u = 0 come first,
    // then the two at u = 1.
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, w0, z0, 1}, {4, 0, 0, 1}, {4, w1, 0, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

// Smallest or largest value of one coordinate (0 is x, 1 is y) over the control points. The
// corners of a bilinear patch are its control points, so for these patches this is the true
// extent.
double Extreme(const NF_SURFACE* pz, int iCoord, bool bMax)
{
    double d = bMax ? -1e300 : 1e300;
    for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i) {
        // Control points are stored multiplied by their weight, hence the division by the fourth
        // component.
        const double x = pz->cpnt[4 * i + iCoord] / pz->cpnt[4 * i + 3];
        d = bMax ? std::max(d, x) : std::min(d, x);
    }
    return d;
}

TEST(CalcExtendedSurfaceCommand, LengthGrowsWithUnevenControlPolygons)
{
    SurfacePtr pzEven = Strip(2, 2);
    // Lines across u of lengths 4 and 4: the base; across v of lengths 2
    // and 0.5: (5 - 4 * 0.25) = 4 times the base.
    SurfacePtr pzTaper = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}, {4, 0.5, 0, 1}},
                                     {0, 0, 1, 1}, {0, 0, 1, 1});
    // A collapsed line: nearly five times.
    SurfacePtr pzPole = Strip(2, 1e-9);
    struct Case {
        const NF_SURFACE* pz;
        int iBnd;
        double dLength;
    };
    // In the last case the lines across u are 4 and sqrt(16 + 2.25) = 4.272 long, giving a factor
    // of about 1.255 and a length of about 0.1255. The pole has lines of 2 and 1e-9, so the factor
    // is 5 - 2e-9.
    const Case aCase[] = {
        {pzEven.get(), 1, 0.1}, {pzEven.get(), 4, 0.1}, {pzTaper.get(), 3, 0.4},
        {pzPole.get(), 3, 0.5 - 2e-10},
        {pzTaper.get(), 2, 0.1 * (5.0 - 16.0 / std::sqrt(18.25))},
    };
    for (const Case& c : aCase) {
        // Starts at a value no case expects, so an output left unwritten would show.
        double d = -1.0;
        ASSERT_EQ(0, st_GetLengthOfExtension(kCalc, c.iBnd, c.pz, 0.1, &d));
        EXPECT_NEAR(c.dLength, d, 1e-9) << c.iBnd;
    }
    double d = -1.0;
    EXPECT_EQ(3, st_GetLengthOfExtension(kCalc, 5, pzEven.get(), 0.1, &d));
}

TEST(CalcExtendedSurfaceCommand, TrimKeepsThePartAwayFromTheBoundary)
{
    SurfacePtr pz = Strip(2, 2);
    struct Case {
        int iBnd;
        double dParam;
        int iCoord;
        double dMin, dMax;
    };
    // The strip is 4 by 2 over the unit square, so u = 0.25 lies at x = 1 and v = 0.75 at y = 1.5.
    // Boundaries 1 and 2 share one cut and keep opposite halves, as do 3 and 4.
    const Case aCase[] = {
        {1, 0.25, 0, 1.0, 4.0},
        {2, 0.25, 0, 0.0, 1.0},
        {3, 0.75, 1, 1.5, 2.0},
        {4, 0.75, 1, 0.0, 1.5},
    };
    for (const Case& c : aCase) {
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, st_TrimSurfaceCloseToBoundaryPrecisely(kCalc, pz.get(), c.iBnd, c.dParam, &pzOut));
        ASSERT_NE(nullptr, pzOut) << c.iBnd;
        // Hands the raw result to an owner, so it is freed at the end of each pass.
        SurfacePtr pzHeld(pzOut);
        EXPECT_NEAR(c.dMin, Extreme(pzOut, c.iCoord, false), 1e-9) << c.iBnd;
        EXPECT_NEAR(c.dMax, Extreme(pzOut, c.iCoord, true), 1e-9) << c.iBnd;
    }
    NF_SURFACE* pzOut = nullptr;
    // A break outside the range is refused quietly.
    EXPECT_EQ(0, st_TrimSurfaceCloseToBoundaryPrecisely(kCalc, pz.get(), 1, 7.0, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(2, st_TrimSurfaceCloseToBoundaryPrecisely(kCalc, pz.get(), 0, 0.5, &pzOut));
    EXPECT_EQ(1, st_TrimSurfaceCloseToBoundaryPrecisely(kCalc, pz.get(), 1, 0.5, nullptr));
}

// Holds one context for all commands of a test. The commands store its address, so they must not
// be executed after the fixture is gone.
class ExecuteTest : public ::testing::Test {
protected:
    ExecuteTest() : m_zRoutines(nullptr)
    {
        m_zCtx.pzRoutines = &m_zRoutines;
        std::copy(kCalc, kCalc + 3, m_zCtx.adTol);
        // Puts the two length limits for a new boundary at 0.015 and 0.1.
        m_zCtx.dTol0 = 0.01;
        m_zCtx.dTol3 = 0.5;
    }
    std::unique_ptr<GrgCalcExtendedSurfaceCommand> Command(SurfacePtr pz, double dBase, std::vector<int> vBnd)
    {
        auto p = std::make_unique<GrgCalcExtendedSurfaceCommand>();
        // The command takes over the surface and frees it in its destructor.
        p->m_pzSurface = pz.release();
        p->m_dBaseLength = dBase;
        // Boundaries are named 1 to 4 while the array starts at 0. Trim parameters stay 0 unless
        // the test sets them.
        for (int b : vBnd)
            p->m_abBoundary[b - 1] = true;
        p->m_pzContext = &m_zCtx;
        return p;
    }
    const GrgGeometryRoutines m_zRoutines;
    GrgCalcExtendedSurfaceContext m_zCtx;
};

TEST_F(ExecuteTest, ExtendsAcceptsAndDrops)
{
    struct Case {
        const char* what;
        double w1, z0;
        double dBase;
        std::vector<int> vBnd;
        double adTrim[4];
        int nExtended;
        double dMinX, dMaxX;
    };
    // In the third case the cut at u = 0.25 leaves x from 1 to 4, and extending by 0.5 brings the
    // start back to 0.5. In the last, the lines across u are 4 and about 4.495 long, so the base
    // of 0.005 grows to about 0.0072, and an end 0.012 long is already under the limit of 0.015.
    const Case aCase[] = {
        {"no boundary switched", 2, 0, 1.0, {}, {0, 0, 0, 0}, 0, 0.0, 4.0},
        // The plane grows by the length exactly.
        {"u end", 2, 0, 0.5, {2}, {0, 1, 0, 0}, 1, 0.0, 4.5},
        {"trimmed at u start, then extended", 2, 0, 0.5, {1}, {0.25, 0, 0, 0}, 1, 0.5, 4.0},
        // A twisted patch whose u-end boundary is 0.012 long and shrinks
        // further: shorter than 1.5 times model tolerance 0, the extension
        // is dropped.
        {"new boundary too short", 0.012, 0.5, 0.005, {2}, {0, 1, 0, 0}, 0, 0.0, 4.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        auto p = Command(Strip(2, c.w1, c.z0), c.dBase, c.vBnd);
        std::copy(c.adTrim, c.adTrim + 4, p->m_adTrimParam);
        ASSERT_EQ(0, p->Execute());
        // A refused extension still leaves a surface, so the extent is checked in every case,
        // including those that expect no extension.
        ASSERT_NE(nullptr, p->m_pzSurface);
        EXPECT_EQ(c.nExtended, p->m_nExtended);
        EXPECT_NEAR(c.dMinX, Extreme(p->m_pzSurface, 0, false), 1e-6);
        EXPECT_NEAR(c.dMaxX, Extreme(p->m_pzSurface, 0, true), 1e-6);
    }
    // No context or no surface: nothing to do.
    GrgCalcExtendedSurfaceCommand zEmpty;
    EXPECT_EQ(0, zEmpty.Execute());
    EXPECT_EQ(nullptr, zEmpty.m_pzSurface);
}

TEST_F(ExecuteTest, ParallelRunsShareOneContext)
{
    std::vector<std::unique_ptr<GrgCalcExtendedSurfaceCommand>> v;
    // The far end is 1 to 2.75 wide, so the commands have different work. Boundary 2 is handled
    // before 4, which makes the second extension depend on the first.
    for (int i = 0; i < 8; ++i)
        v.push_back(Command(Strip(2, 1.0 + 0.25 * i), 0.5, {2, 4}));
    // Starting from -1 makes a command that never ran fail the comparison with 0 below.
    std::vector<int> vRc(v.size(), -1);
#pragma omp parallel for
    // Each pass writes only its own command and its own slot of vRc, and the context is shared for
    // reading, so no lock is taken.
    for (int i = 0; i < static_cast<int>(v.size()); ++i)
        vRc[i] = v[i]->Execute();
    for (size_t i = 0; i < v.size(); ++i) {
        // The serial run needs a fresh command with the same input, because Execute has already
        // replaced or altered the surface in v[i].
        auto pzSerial = Command(Strip(2, 1.0 + 0.25 * i), 0.5, {2, 4});
        ASSERT_EQ(0, pzSerial->Execute());
        EXPECT_EQ(0, vRc[i]);
        EXPECT_EQ(pzSerial->m_nExtended, v[i]->m_nExtended);
        ASSERT_NE(nullptr, v[i]->m_pzSurface);
        // Compares the resulting surfaces themselves, since equal codes and counts alone would not
        // reveal a disturbed computation.
        EXPECT_TRUE(grtest::SameNet(pzSerial->m_pzSurface, v[i]->m_pzSurface)) << i;
    }
}

} // namespace
