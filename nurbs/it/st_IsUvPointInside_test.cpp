/*
 * Checks each routine against results that can be worked out by hand on a flat unit square, where
 * a parameter point (u, v) and its space point (u, v, 0) share coordinates. Trim builds faces
 * whose loops are polygons or one closed curve, and the tests then edit the direction and
 * degeneracy flags of the segments in place to reach further cases. ZCurve makes curves whose
 * control points have chosen heights over the plane z = 0. Result variables start at values such
 * as -1 or 9, so a routine that leaves its output unwritten is noticed.
 */
#include "nurbs/it/st_IsUvPointInside.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/it/IntersectTestSupport.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace ittest;

const double kTriple[3] = {kTol.pnttol, kTol.undflw, kTol.fittol};

// The plane S(u, v) = (u, v, 0) over [0, 1]^2.
SurfacePtr Flat()
{
    // The control points run with v fastest: (0, 0), (0, 1), (1, 0), (1, 1). Changing this order
    // would swap u and v and break the equality of parameter and space coordinates that the
    // expected values rest on.
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

// Trimmed surface of polygon loops in (u, v), each side a line segment.
struct Trim {
    NF_TRIM_SF* t = nullptr;
    // Side i runs from vertex i to vertex i + 1, and the modulo closes the loop, so a square needs
    // four points and not five. The order of the points gives the loop direction: the outer
    // squares here run counterclockwise and the hole clockwise.
    explicit Trim(const std::vector<std::vector<std::array<double, 2>>>& loops)
    {
        EXPECT_EQ(0, nfAllocTrimSf(static_cast<int32_t>(loops.size()), &t));
        // release() hands the surface, and below the curves, to the trimmed surface, whose
        // destructor frees them through nfFreeTrimSf. Keeping a smart pointer to them as well
        // would free them twice.
        t->srf = Flat().release();
        for (size_t l = 0; l < loops.size(); ++l) {
            const auto& c = loops[l];
            const int32_t n = static_cast<int32_t>(c.size());
            EXPECT_EQ(0, nfAllocTrimSfLoop(t, static_cast<int32_t>(l), n));
            for (int32_t i = 0; i < n; ++i) {
                const auto& a = c[i];
                const auto& b = c[(i + 1) % n];
                NF_TRIM_EDGE& e = t->loops[l].edges[i];
                e.uvcrv = Line({a[0], a[1], 0}, {b[0], b[1], 0}, 2).release();
                e.crv3d = Line({a[0], a[1], 0}, {b[0], b[1], 0}).release();
            }
        }
    }
    // One loop of one closed curve.
    explicit Trim(CurvePtr loop)
    {
        EXPECT_EQ(0, nfAllocTrimSf(1, &t));
        t->srf = Flat().release();
        EXPECT_EQ(0, nfAllocTrimSfLoop(t, 0, 1));
        // Only the parameter curve is set here, so this face suits tests that do not read the
        // segment's space curve.
        t->loops[0].edges[0].uvcrv = loop.release();
    }
    ~Trim() { nfFreeTrimSf(&t); }
};

IT_PLANE_DATA PlaneZ0()
{
    // All fields but the normal's z are zero, so the signed distance of a point to this plane is
    // simply its z.
    IT_PLANE_DATA d{};
    d.normal[2] = 1.0;
    return d;
}

class TrimTestsTest : public IntersectTest {};

TEST_F(TrimTestsTest, PointsAgainstAFaceWithAHole)
{
    // Traced for two points: from (0.45, 0.3) the nearest side is v = 0 and the ray meets only the
    // outer loop at v = 0.1, one crossing, inside. From (0.5, 0.5) it meets the hole and then the
    // outer loop, two crossings, outside.
    Trim face({{{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}}, {{0.4, 0.4}, {0.4, 0.6}, {0.6, 0.6}, {0.6, 0.4}}});
    const struct {
        double u, v;
        int inside;
    } cases[] = {{0.2, 0.2, 1}, {0.45, 0.3, 1}, {0.5, 0.5, 0}, {0.55, 0.45, 0}, {0.05, 0.5, 0}, {0.95, 0.3, 0},
                 {0.8, 0.7, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.u << ", " << c.v << ")");
        const double uv[2] = {c.u, c.v};
        int inside = -1;
        ASSERT_EQ(0, st_IsUvPointInside(face.t, uv, kTriple, kTol.pnttol, &inside));
        EXPECT_EQ(c.inside, inside);
    }
}

// A one-segment circular loop: the rays of these points meet the circle at
// the ends of its quarter arcs, where it is halved, and at its own start and
// end; each such double crossing counts once.
TEST_F(TrimTestsTest, PointsAgainstACircularLoop)
{
    // The circle spans 0.2 to 0.8. From (0.5, 0.25) the ray runs down and leaves at (0.5, 0.2), a
    // joint of two arcs, while (0.3, 0.6) goes left and meets the circle near u = 0.217, inside an
    // arc. The ray of (0.5, 0.85) runs up, away from the circle, with no crossing.
    Trim face(Circle({0.5, 0.5, 0}, 0.3, 2));
    const struct {
        double u, v;
        int inside;
    } cases[] = {{0.5, 0.5, 1}, {0.5, 0.25, 1}, {0.75, 0.5, 1}, {0.3, 0.6, 1}, {0.1, 0.1, 0}, {0.9, 0.5, 0},
                 {0.5, 0.85, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.u << ", " << c.v << ")");
        const double uv[2] = {c.u, c.v};
        int inside = -1;
        ASSERT_EQ(0, st_IsUvPointInside(face.t, uv, kTriple, kTol.pnttol, &inside));
        EXPECT_EQ(c.inside, inside);
    }
}

TEST_F(TrimTestsTest, RayThroughASharedVertexCountsOnce)
{
    // The corner belongs to two segments. Counting it once for each would give an even number and
    // report these inner points as outside.
    Trim diamond({{{0.05, 0.5}, {0.5, 0.05}, {0.95, 0.5}, {0.5, 0.95}}});
    // Straight down to (0.5, 0) and straight up to (0.5, 1): through a corner.
    for (double v : {0.3, 0.7}) {
        const double uv[2] = {0.5, v};
        int inside = -1;
        ASSERT_EQ(0, st_IsUvPointInside(diamond.t, uv, kTriple, kTol.pnttol, &inside));
        EXPECT_EQ(1, inside) << "v " << v;
    }
}

TEST_F(TrimTestsTest, SideOfACrossing)
{
    Trim face({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    CurvePtr across = Line({0.5, -1, 0}, {0.5, 1, 0}, 2);
    CurvePtr along = Line({0, 0, 0}, {1, 1e-4, 0}, 2);
    // The crossing is on segment 0 of loop 0, at parameter 0.5 on both curves. The segment's
    // tangent is (1, 0) and the curve's (0, 1), so the cross product is 1; setting dirflg reverses
    // the segment and gives -1.
    IT_LOOP_CROSSING x{0, 0, 0.5, 0.5, {0.5, 0}, 0};
    int side = 9;
    ASSERT_EQ(0, st_CrossingSide(kTriple, face.t, across.get(), &x, &side));
    EXPECT_EQ(1, side);
    face.t->loops[0].edges[0].dirflg = 1;
    ASSERT_EQ(0, st_CrossingSide(kTriple, face.t, across.get(), &x, &side));
    EXPECT_EQ(-1, side);
    // The tangents (1, 0) and about (1, 1e-4) have a cross product near 1e-4, below the limit of
    // 5e-4, so the side is 0 whatever the direction flag says.
    ASSERT_EQ(0, st_CrossingSide(kTriple, face.t, along.get(), &x, &side));
    EXPECT_EQ(0, side);
    EXPECT_EQ(1, st_CrossingSide(kTriple, face.t, along.get(), &x, nullptr));
    // The loop has four segments, so index 7 has to be refused as a segment that cannot be
    // evaluated.
    x.seg = 7;
    EXPECT_EQ(2, st_CrossingSide(kTriple, face.t, along.get(), &x, &side));
}

TEST_F(TrimTestsTest, CurveEndAtAParameterOrAPoint)
{
    SurfacePtr s = Flat();
    // The knots run from 0.2 to 0.8, not from 0 to 1, so a routine that assumed a unit range would
    // fail here. Each end is tried by its parameter alone, by its point alone and with neither
    // matching.
    CurvePtr c = MakeCurve(2, {{0.1, 0.1, 0, 1}, {0.7, 0.4, 0, 1}}, {0.2, 0.2, 0.8, 0.8}, 2);
    const double far[2] = {0.5, 0.5}, start[2] = {0.1, 0.1}, end[2] = {0.7, 0.4};
    EXPECT_EQ(1, st_IsCurveEndAt(s.get(), c.get(), 1, 0.2, far, kTriple));
    EXPECT_EQ(0, st_IsCurveEndAt(s.get(), c.get(), 1, 0.5, far, kTriple));
    EXPECT_EQ(1, st_IsCurveEndAt(s.get(), c.get(), 1, 0.5, start, kTriple));
    EXPECT_EQ(1, st_IsCurveEndAt(s.get(), c.get(), 0, 0.8, far, kTriple));
    EXPECT_EQ(0, st_IsCurveEndAt(s.get(), c.get(), 0, 0.5, far, kTriple));
    EXPECT_EQ(1, st_IsCurveEndAt(s.get(), c.get(), 0, 0.5, end, kTriple));
}

TEST_F(TrimTestsTest, SplitOfACurvePair)
{
    SurfacePtr s = Flat();
    CurvePtr uv = Line({0, 0, 0}, {1, 1, 0}, 2);
    CurvePtr xyz = Line({0, 0, 0}, {1, 1, 0});
    uv->type = xyz->type = NW_TYPE_LINE;
    double adPair0[2], dFit0;
    nfGetTol(adPair0, &dFit0);
    {
        NW_CURVE* hu[2] = {nullptr, nullptr};
        NW_CURVE* hx[2] = {nullptr, nullptr};
        const double at[2] = {0.25, 0.25};
        ASSERT_EQ(0, st_SplitCurvePairAt(s.get(), uv.get(), xyz.get(), 0.25, at, kTriple, 1e-3, hu, hx));
        CurvePtr a(hu[0]), b(hu[1]), c(hx[0]), d(hx[1]);
        // knot[ncpnt] is the last parameter of a curve and knot[mord - 1] its first, so these
        // lines check that both halves meet at the cut. The CurvePtr objects above own the halves,
        // which belong to the caller.
        ExpectNear3({0.25, 0.25, 0}, At(a.get(), a->knot[a->ncpnt]).data(), 1e-12);
        ExpectNear3({0.25, 0.25, 0}, At(b.get(), b->knot[b->mord - 1]).data(), 1e-12);
        ExpectNear3({0.25, 0.25, 0}, At(c.get(), c->knot[c->ncpnt]).data(), 1e-9);
        ExpectNear3({1, 1, 0}, At(d.get(), d->knot[d->ncpnt]).data(), 1e-12);
        EXPECT_EQ(NW_TYPE_LINE, a->type);
        EXPECT_EQ(NW_TYPE_LINE, d->type);
    }
    {
        // The foot at the start of the space curve: an empty first half.
        NW_CURVE* hu[2] = {nullptr, nullptr};
        NW_CURVE* hx[2] = {nullptr, nullptr};
        // The parameter curve is still cut at 0.25, but the point (0, 0) has its foot at the start
        // of the space curve. The first space half is then a line with both ends at the origin,
        // and the second keeps all control points.
        const double at[2] = {0, 0};
        ASSERT_EQ(0, st_SplitCurvePairAt(s.get(), uv.get(), xyz.get(), 0.25, at, kTriple, 1e-3, hu, hx));
        CurvePtr a(hu[0]), b(hu[1]), c(hx[0]), d(hx[1]);
        ASSERT_EQ(2, c->ncpnt);
        ExpectNear3({0, 0, 0}, At(c.get(), 0).data(), 1e-12);
        ExpectNear3({0, 0, 0}, At(c.get(), 1).data(), 1e-12);
        EXPECT_EQ(xyz->ncpnt, d->ncpnt);
        ExpectNear3({1, 1, 0}, At(d.get(), 1).data(), 1e-12);
    }
    {
        NW_CURVE* hu[2] = {nullptr, nullptr};
        NW_CURVE* hx[2] = {nullptr, nullptr};
        const double at[2] = {0.5, 0.5};
        // Parameter 1.0 is the end of the curve, so there is nothing to cut off. The call must
        // fail and leave null halves, hence nothing is freed in this block.
        EXPECT_NE(0, st_SplitCurvePairAt(s.get(), uv.get(), xyz.get(), 1.0, at, kTriple, 1e-3, hu, hx));
        EXPECT_EQ(nullptr, hu[0]);
        EXPECT_EQ(nullptr, hx[1]);
    }
    // Read after the failing call too, so an early return that forgot to restore the tolerances
    // would show up. The comparison is exact because saved values are to be put back, not computed
    // again.
    double adPair1[2], dFit1;
    nfGetTol(adPair1, &dFit1);
    EXPECT_EQ(adPair0[0], adPair1[0]);
    EXPECT_EQ(dFit0, dFit1);
}

// The split sets its own thread tolerances for the call and gives back
// the ones it found exactly, also to a thread that had none, with nothing
// left on the error stack.
TEST_F(TrimTestsTest, SplitGivesBackTheThreadTolerancesItFound)
{
    SurfacePtr s = Flat();
    CurvePtr uv = Line({0, 0, 0}, {1, 1, 0}, 2);
    CurvePtr xyz = Line({0, 0, 0}, {1, 1, 0});
    na::ThreadTolScope zKeep;
    ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    const struct {
        const char* what;
        ZB_TOL zTol;
        double adMore[4];
    } aCase[] = {
        {"no tolerances", {0, 0, 0}, {0, 0, 0, 0}},
        {"derived ones of their own", {1e-5, 1e-11, 1e-4}, {3e-8, 2e-12, 5e-6, 7e-6}},
    };
    for (const auto& k : aCase) {
        pz->zTol = k.zTol;
        pz->prmtol = k.adMore[0], pz->zerotol = k.adMore[1], pz->poletol = k.adMore[2], pz->seamtol = k.adMore[3];
        // Cleared before the call so that the count read below belongs to the split alone.
        erClear();
        NW_CURVE* hu[2] = {nullptr, nullptr};
        NW_CURVE* hx[2] = {nullptr, nullptr};
        const double at[2] = {0.25, 0.25};
        ASSERT_EQ(0, st_SplitCurvePairAt(s.get(), uv.get(), xyz.get(), 0.25, at, kTriple, 1e-3, hu, hx)) << k.what;
        CurvePtr a(hu[0]), b(hu[1]), c(hx[0]), d(hx[1]);
        EXPECT_EQ(k.zTol.pnttol, pz->zTol.pnttol) << k.what;
        EXPECT_EQ(k.zTol.undflw, pz->zTol.undflw) << k.what;
        EXPECT_EQ(k.zTol.fittol, pz->zTol.fittol) << k.what;
        const double adNow[4] = {pz->prmtol, pz->zerotol, pz->poletol, pz->seamtol};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(k.adMore[i], adNow[i]) << k.what << " " << i;
        int32_t n = -1;
        erGetNum(&n);
        EXPECT_EQ(0, n) << k.what;
    }
}

TEST_F(TrimTestsTest, WalkToLiveSegments)
{
    Trim face({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    NF_TRIM_EDGE* e = face.t->loops[0].edges;
    // Segments 0 and 2 are live. Forward from 0 skips 1 and gives 2; backward from 0 wraps to 3,
    // skips it and gives 2 as well. The start may itself be degenerate, as in the walks from
    // segment 1.
    const int32_t aiDgn[4] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i)
        e[i].dgnflg = aiDgn[i];
    EXPECT_EQ(2, st_NextSegment(face.t, 0, 0));
    EXPECT_EQ(2, st_PrevSegment(face.t, 0, 0));
    EXPECT_EQ(0, st_NextSegment(face.t, 0, 2));
    EXPECT_EQ(2, st_NextLiveSegment(face.t, 0, 1, 1));
    EXPECT_EQ(0, st_NextLiveSegment(face.t, 0, 1, 0));
    for (int i = 0; i < 4; ++i)
        e[i].dgnflg = 1;
    EXPECT_EQ(3, st_NextSegment(face.t, 0, 3));
    EXPECT_EQ(1, st_PrevSegment(face.t, 0, 1));
    EXPECT_EQ(5, st_NextSegment(face.t, 4, 5));  // no such loop
}

CurvePtr ZCurve(const std::vector<double>& z, double w = 1.0)
{
    std::vector<V4> p;
    std::vector<double> k;
    for (size_t i = 0; i < z.size(); ++i)
        p.push_back({static_cast<double>(i), 0, z[i], w});
    // Builds a clamped knot vector with the order capped at 4. Three heights give order 3 and
    // knots 0, 0, 0, 1, 1, 1; five would give order 4, one inner knot at 1 and the end at 2, in
    // total points plus order knots.
    const int32_t ord = static_cast<int32_t>(std::min<size_t>(z.size(), 4));
    for (int32_t i = 0; i < ord; ++i)
        k.push_back(0);
    for (size_t i = 1; i + ord <= z.size(); ++i)
        k.push_back(static_cast<double>(i));
    for (int32_t i = 0; i < ord; ++i)
        k.push_back(static_cast<double>(z.size() - ord + 1));
    return MakeCurve(ord, p, k, 3, w != 1.0 ? 1 : 0);
}

TEST_F(TrimTestsTest, ControlPolygonsAgainstThePlane)
{
    const IT_PLANE_DATA pln = PlaneZ0();
    const double a = 1e-14, b = 1e-3;
    // "Flat first step" has two control points on the plane and still expects end code 1, so a
    // neighbour on the plane does not cancel the code. "Straight through the plane" has no point
    // within 1e-3 but counts as monotone, since its polygon passes the band between -0.1 and 0.1.
    const struct {
        const char* name;
        std::vector<double> z;
        int monotone, endcode, side;
    } cases[] = {
        {"rising from the plane", {0, 0.1, 0.3, 0.6}, 1, 1, 1},
        {"falling onto the plane", {0.6, 0.3, 0.1, 0}, 1, 2, 1},
        {"rising below the plane onto it", {-0.5, -0.2, 0}, 1, 2, -1},
        {"rising but away from the plane", {0.2, 0.3, 0.5}, 0, 0, 0},
        {"turning back", {0, 0.1, 0.05}, 0, 1, 1},
        {"flat first step", {0, 0, 0.1}, 0, 1, 1},
        {"both ends on the plane", {0, 0.1, 0}, 0, 0, 0},
        {"crossing the plane", {0, 0.1, -0.1, 0.2}, 0, 0, 0},
        {"straight through the plane", {-0.1, 0.1}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurvePtr cv = ZCurve(c.z);
        int flag = -1, code = -1, side = -9;
        ASSERT_EQ(0, st_IsCurveMonotoneToPlane(cv.get(), &pln, a, b, &flag));
        EXPECT_EQ(c.monotone, flag);
        ASSERT_EQ(0, st_CurveEndsOnPlane(cv.get(), &pln, a, b, &code, &side));
        EXPECT_EQ(c.endcode, code);
        EXPECT_EQ(c.side, side);
        ASSERT_EQ(0, st_CurveEndsOnPlane(cv.get(), &pln, a, b, &code, nullptr));
        EXPECT_EQ(c.endcode, code);
    }
    CurvePtr cv = ZCurve({0, 0.1, 0.2}, 2.0);
    // Each control point takes four doubles with the weight last, so this zeroes the weight of the
    // second point, below the limit of 1e-14.
    cv->cpnt[4 + 3] = 0.0;
    int flag = 0;
    EXPECT_EQ(2, st_IsCurveMonotoneToPlane(cv.get(), &pln, a, b, &flag));
    EXPECT_EQ(2, st_CurveEndsOnPlane(cv.get(), &pln, a, b, &flag, nullptr));
    EXPECT_EQ(1, st_IsCurveMonotoneToPlane(cv.get(), &pln, a, b, nullptr));
    EXPECT_EQ(1, st_CurveEndsOnPlane(cv.get(), &pln, a, b, nullptr, nullptr));
}

} // namespace
