// Pole points, outgoing vectors and out-of-boundary tests of surfaces.
#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_BoundaryPointTests.h"
#include "gr_geometry/routines/intersection/gr_CheckPntOutOfBnd.h"
#include "gr_geometry/routines/intersection/gr_GetOutGoingVector.h"
#include "gr_geometry/routines/intersection/gr_GetSurfaceDegenPoints2.h"

using namespace grtest;

namespace {

// The unit square in the xy plane: Su along x, Sv along y.
SurfacePtr Plane()
{
    // Points at 0, 0.5 and 1 make x = u and y = v, so expected results can be read off directly.
    return GridSurface(3, 3, [](int i, int j) { return V4{0.5 * i, 0.5 * j, 0.0, 1.0}; });
}

// A fan: the row u = 0 collapses to the apex (0, 0, 1).
SurfacePtr Fan()
{
    return GridSurface(3, 3, [](int i, int j) {
        if (i == 0)
            return V4{0.0, 0.0, 1.0, 1.0};
        // The opposite row, i = 2, runs from (1, -1, 0) to (1, 1, 0) and does not collapse.
        return V4{0.5 * i, 0.5 * i * (j - 1.0), 1.0 - 0.5 * i, 1.0};
    });
}

class SurfaceBoundaryPoints : public EvalTest {};

TEST_F(SurfaceBoundaryPoints, OutgoingVectorsOfAPlanePointAwayFromEachBoundary)
{
    const SurfacePtr s = Plane();
    // With both pole flags at 0 the four boundaries count as regular.
    s->upolflg = s->vpolflg = 0;
    // Codes 1 to 4 are v-start, v-end, u-start and u-end. Opposite boundaries flip the outward
    // vector but share the tangent, which follows the rising parameter.
    const struct {
        int fBnd;
        V3 out, tangent;
    } aCase[] = {{1, {0, -1, 0}, {1, 0, 0}}, {2, {0, 1, 0}, {1, 0, 0}},
                 {3, {-1, 0, 0}, {0, 1, 0}}, {4, {1, 0, 0}, {0, 1, 0}}};
    for (const auto& c : aCase) {
        double n[3], t[3];
        ASSERT_EQ(0, gr_GetOutGoingVector(kTol3, s.get(), c.fBnd, 0.3, n, t)) << c.fBnd;
        ExpectNear3(c.out, n, 1e-12, "outward");
        ExpectNear3(c.tangent, t, 1e-12, "tangent");
    }
    double n[3];
    // 5 names no boundary and gives 2, while a missing vector output gives 1.
    EXPECT_EQ(2, gr_GetOutGoingVector(kTol3, s.get(), 5, 0.3, n, nullptr));
    EXPECT_EQ(1, gr_GetOutGoingVector(kTol3, s.get(), 1, 0.3, nullptr, nullptr));
}

TEST_F(SurfaceBoundaryPoints, PoleGivesItsNegativeCodeWithoutVectors)
{
    const SurfacePtr s = Fan();
    s->upolflg = 1;
    s->vpolflg = 0;
    // The sevens show that the pole return leaves the vector unwritten.
    double n[3] = {7, 7, 7};
    const int nBefore = ErrorCount();
    EXPECT_EQ(-11, gr_GetOutGoingVector(kTol3, s.get(), 3, 0.5, n, nullptr));
    EXPECT_EQ(7.0, n[0]);
    EXPECT_EQ(nBefore, ErrorCount()); // a degenerate place is not a failure
    // v-start passes the pole only at its own u = 0 end.
    EXPECT_EQ(-11, gr_GetOutGoingVector(kTol3, s.get(), 1, 0.0, n, nullptr));
    // Halfway along, the same boundary is regular again; the call also succeeds without a tangent
    // output.
    EXPECT_EQ(0, gr_GetOutGoingVector(kTol3, s.get(), 1, 0.5, n, nullptr));
}

TEST_F(SurfaceBoundaryPoints, DegenPointsCarryTheirBoundaryFlags)
{
    const SurfacePtr s = Fan();
    int32_t n = -1, aiFlag[4];
    double aad[4][3];
    ASSERT_EQ(0, gr_GetSurfaceDegenPoints2(nullptr, kTol3, 1e-6, 1e-3, s.get(), 1, 0, 0, &n, aiFlag, aad));
    ASSERT_EQ(1, n);
    // 13 is 10 plus boundary code 3, the u start.
    EXPECT_EQ(13, aiFlag[0]);
    ExpectNear3({0, 0, 1}, aad[0], 1e-12);

    // Both u ends and the v start: u points first, then v.
    ASSERT_EQ(0, gr_GetSurfaceDegenPoints(nullptr, kTol3, 1e-6, 1e-3, s.get(), 3, 1, &n, aiFlag, aad));
    // The flags passed in decide, not the geometry: the u end of the fan is not collapsed, yet it
    // yields a point.
    ASSERT_EQ(3, n);
    EXPECT_EQ(13, aiFlag[0]);
    EXPECT_EQ(14, aiFlag[1]);
    EXPECT_EQ(11, aiFlag[2]);
    ExpectNear3({1, -1, 0}, aad[1], 1e-12);

    // A u flag of 4 is refused and leaves the count at 0.
    EXPECT_EQ(1, gr_GetSurfaceDegenPoints2(nullptr, kTol3, 1e-6, 1e-3, s.get(), 4, 0, 0, &n, aiFlag, aad));
    EXPECT_EQ(0, n);
    EXPECT_EQ(1, gr_GetSurfaceDegenPoints2(nullptr, kTol3, 1e-6, 1e-3, s.get(), 1, 7, 0, &n, aiFlag, aad));
    EXPECT_EQ(1, n); // the u point read before the bad v flag
}

TEST_F(SurfaceBoundaryPoints, PointBeyondABoundaryOrAtItsFootIsOut)
{
    const SurfacePtr s = Plane();
    const double adFoot[3] = {0.4, 0.0, 0.0}; // on v-start at u = 0.4
    // The signed distance is the offset from the foot along the outward vector (0, -1, 0): y =
    // -0.2 gives 0.2 and y = 0.2 gives -0.2. At 0.0005 from the foot the point counts as out
    // despite its negative sign, because it lies within the 1e-3 passed in.
    const struct {
        const char* name;
        V3 point;
        int out;
        double signedDist;
    } aCase[] = {{"beyond", {0.4, -0.2, 0.0}, 1, 0.2},
                 {"inside", {0.4, 0.2, 0.0}, 0, -0.2},
                 {"at foot", {0.4, 0.0, 0.0}, 1, 0.0},
                 {"inside, close", {0.4, 0.0005, 0.0}, 1, -0.0005}};
    for (const auto& c : aCase) {
        int32_t iOut = -1;
        double d = 9;
        ASSERT_EQ(0, gr_CheckPntOutOfBnd(nullptr, kTol3, 1e-6, 1e-3, 1e-3, c.point.data(), adFoot, 0.4, 1, s.get(),
                                         &iOut, &d))
            << c.name;
        EXPECT_EQ(c.out, iOut) << c.name;
        EXPECT_NEAR(c.signedDist, d, 1e-12) << c.name;
    }
    EXPECT_EQ(1, gr_CheckPntOutOfBnd(nullptr, kTol3, 1e-6, 1e-3, 1e-3, adFoot, adFoot, 0.4, 1, s.get(), nullptr));
}

TEST_F(SurfaceBoundaryPoints, ClosedDirectionIsNeverOutOfBound)
{
    // A tube closed in v: the rows j = 0 and j = 4 coincide.
    const double ax[5] = {1, 1, -1, -1, 1}, ay[5] = {0, 1, 1, -1, -1};
    // Row j = 4 reuses index 0, so the two seam rows are exactly equal.
    SurfacePtr s = GridSurface(3, 5, [&](int i, int j) {
        const int k = j == 4 ? 0 : j;
        return V4{ax[k], ay[k], 0.5 * i, 1.0};
    });
    const double adFoot[3] = {1.0, 0.0, 0.5};
    // Seen from v-start this point lies 0.3 beyond the boundary in y, which would be out on an
    // open surface. On a closed one the surface simply continues across the seam, so the expected
    // answer is 0.
    const double adPoint[3] = {1.5, -0.3, 0.5};
    int32_t iOut = -1;
    ASSERT_EQ(0, gr_CheckPntOutOfBnd(nullptr, kTol3, 1e-6, 1e-3, 1e-3, adPoint, adFoot, 0.5, 1, s.get(), &iOut));
    EXPECT_EQ(0, iOut);
}

TEST_F(SurfaceBoundaryPoints, PointOnSurfaceNearABoundary)
{
    const SurfacePtr s = Plane();
    const double adOn[3] = {0.3, 0.0, 0.0}, adOff[3] = {0.3, 0.0, 0.1};
    int32_t iOn = -1;
    // The parameter passed is 0.2 although the point sits at u = 0.3, so the point must be found
    // away from the given value.
    ASSERT_EQ(0, st_IsPointOnSurface(kTol3, 1e-4, adOn, s.get(), 1, 0.2, &iOn));
    EXPECT_EQ(1, iOn);
    // The second point is 0.1 above the plane, far more than the 1e-4 allowed.
    ASSERT_EQ(0, st_IsPointOnSurface(kTol3, 1e-4, adOff, s.get(), 1, 0.2, &iOn));
    EXPECT_EQ(0, iOn);
    // 0 is not one of the boundary codes 1 to 4, so the call is refused.
    EXPECT_EQ(1, st_IsPointOnSurface(kTol3, 1e-4, adOn, s.get(), 0, 0.2, &iOn));
}

} // namespace
