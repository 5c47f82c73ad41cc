// Boundary flags of curves on a surface.
#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_CrvIsOnSrfBoundary2.h"
#include "gr_geometry/routines/intersection/gr_mcCkBdTl2.h"

#include "nurbs/zb/zb_tolerance.h"

using namespace grtest;

namespace {

// A unit square in z = 0, with points 0.5 apart. The v boundaries are the edges y = 0 and y = 1,
// the u boundaries x = 0 and x = 1. Both pole flags are 0, so no edge is marked as collapsed.
SurfacePtr Plane()
{
    SurfacePtr s = GridSurface(3, 3, [](int i, int j) { return V4{0.5 * i, 0.5 * j, 0.0, 1.0}; });
    s->upolflg = s->vpolflg = 0;
    return s;
}

// Tests that set the thread's tolerances get the caller's back.
class CurveOnBoundary : public EvalTest {
protected:
    na::ThreadTolScope m_zKeep;
};

TEST_F(CurveOnBoundary, FlagsOfCurvesOnAnOpenPlane)
{
    // The inner parallel line is 0.002 from its edge, beyond the tolerance of 0.001 passed below.
    // The corner line has the same distance to x = 0 and y = 0, both within the tolerance, so
    // neither edge wins and -1 is expected.
    const struct {
        const char* name;
        V3 a, b;
        int flag;
    } aCase[] = {
        {"whole v-start", {0, 0, 0}, {1, 0, 0}, 1},
        {"whole v-start, reversed", {1, 0, 0}, {0, 0, 0}, 1},
        {"half v-start", {0, 0, 0}, {0.5, 0, 0}, 11},
        {"middle of v-end", {0.2, 1, 0}, {0.7, 1, 0}, 12},
        {"whole u-start", {0, 0, 0}, {0, 1, 0}, 3},
        {"part of u-end", {1, 0.3, 0}, {1, 0.6, 0}, 14},
        {"inside", {0.2, 0.2, 0}, {0.8, 0.3, 0}, 0},
        {"parallel, just inside", {0, 0.002, 0}, {1, 0.002, 0}, 0},
        // Beyond the boundary, within the far distance: still on it.
        {"just outside v-start", {0, -0.002, 0}, {1, -0.002, 0}, 1},
        {"at the corner", {0.0002, 0.0002, 0}, {0.0006, 0.0006, 0}, -1},
    };
    const SurfacePtr s = Plane();
    for (const auto& c : aCase) {
        const CurvePtr crv = Line(c.a, c.b, 4);
        // 99 is not a valid flag, so an output left unwritten fails the comparison.
        int32_t iFlag = 99;
        ASSERT_EQ(0, mcCkBdTl2(nullptr, kTol3, 1e-6, 1e-3, 1e-3, s.get(), crv.get(), &iFlag)) << c.name;
        EXPECT_EQ(c.flag, iFlag) << c.name;
    }
}

TEST_F(CurveOnBoundary, ThreadTolerancesAreRestored)
{
    // Stands for the caller's own settings, which the call must replace while it works.
    const double adPair[2] = {2e-6, 1e-12};
    ASSERT_EQ(0, nfSetTol(adPair, 3e-5));
    const SurfacePtr s = Plane();
    const CurvePtr crv = Line({0, 0, 0}, {1, 0, 0}, 3);
    int32_t iFlag = 0;
    ASSERT_EQ(0, mcCkBdTl2(nullptr, kTol3, 1e-6, 1e-3, s.get(), crv.get(), &iFlag));
    EXPECT_EQ(1, iFlag);
    double adNow[2], dFit = 0;
    ASSERT_EQ(0, nfGetTol(adNow, &dFit));
    // Exact comparison is right here because the values are stored and set back, not recomputed.
    EXPECT_EQ(2e-6, adNow[0]);
    EXPECT_EQ(1e-12, adNow[1]);
    EXPECT_EQ(3e-5, dFit);
}

TEST_F(CurveOnBoundary, PoleBoundaryIsNeverTested)
{
    // The row u = 0 collapses: a short curve at the apex lies on no boundary.
    SurfacePtr s = GridSurface(3, 3, [](int i, int j) {
        // All three points of this row coincide at (0, 0, 1), which makes the boundary u = 0 a
        // single point.
        if (i == 0)
            return V4{0.0, 0.0, 1.0, 1.0};
        return V4{0.5 * i, 0.5 * i * (j - 1.0), 1.0 - 0.5 * i, 1.0};
    });
    const CurvePtr crv = Line({0, 0, 1}, {1e-7, 0, 1}, 2);
    // Starts at a nonzero value so that the 0 expected below must have been written by the call.
    int32_t iCover = 7;
    // Passes no knots, end points or corners, unlike mcCkBdTl2, which supplies them ready made.
    ASSERT_EQ(0, gr_CrvIsOnSrfBoundary2(nullptr, kTol3, 1e-6, 1e-3, 1e-3, -1.0, crv.get(), 0, nullptr, 0, nullptr,
                                        nullptr, s.get(), 1, nullptr, nullptr, &iCover, nullptr));
    EXPECT_EQ(0, iCover);
}

TEST_F(CurveOnBoundary, BadArgumentsGiveTheirCodes)
{
    const SurfacePtr s = Plane();
    const CurvePtr crv = Line({0, 0, 0}, {1, 0, 0}, 2);
    int32_t iCover = 0;
    // Boundary numbers run from 1 to 4, so 5 is rejected with 2.
    EXPECT_EQ(2, gr_CrvIsOnSrfBoundary2(nullptr, kTol3, 1e-6, 1e-3, 1e-3, -1.0, crv.get(), 0, nullptr, 0, nullptr,
                                        nullptr, s.get(), 5, nullptr, nullptr, &iCover, nullptr));
    // The boundary number is valid this time; the missing cover output alone gives 1.
    EXPECT_EQ(1, gr_CrvIsOnSrfBoundary2(nullptr, kTol3, 1e-6, 1e-3, 1e-3, -1.0, crv.get(), 0, nullptr, 0, nullptr,
                                        nullptr, s.get(), 3, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, mcCkBdTl2(nullptr, kTol3, 1e-6, 1e-3, 1e-3, s.get(), crv.get(), nullptr));
}

} // namespace
