/*
 * Checks the working surface made by st_CalcTrimmedSurf and the span selection of
 * st_ExtractBezierPatches on cubic surfaces over [0, 3] x [0, 3]. Base supplies the surface, Trim
 * wraps it in a record with one loop, and the tests fill in the edges as curves or as surface
 * sides. ExpectRange then compares the parameter range that is left, and ExpectSamePoints compares
 * the points with the base surface. On this range the 1% margin is 0.03, which explains limits
 * such as 1.07 and 1.93.
 */
#include "nurbs/it/st_CalcTrimmedSurf.h"

#include "nurbs/it/IntersectTestSupport.h"

#include <cmath>

namespace {

using namespace ittest;

const double kTriple[3] = {kTol.pnttol, kTol.undflw, kTol.fittol};

// Cubic surface over [0, 3]^2: three Bezier spans per direction, or simple
// inner knots.
SurfacePtr Base(bool bBezier)
{
    // Threefold inner knots separate the cubic spans completely and give 10 control points per
    // direction; the simple inner knots give 6 and make the surface count as not Bezier.
    const std::vector<double> k = bBezier ? std::vector<double>{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3}
                                          : std::vector<double>{0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
    const int32_t n = static_cast<int32_t>(k.size()) - 4;
    std::vector<V4> v;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            v.push_back({3.0 * i / (n - 1), 3.0 * j / (n - 1), 0.2 * std::cos(i - 0.5 * j), 1.0});
    return MakeSurface(4, 4, n, n, v, k, k);
}

// Owns a trimmed surface record with one loop of nEdge edges. The surface pointer is released into
// the record, so it no longer belongs to the caller's smart pointer.
struct Trim {
    NF_TRIM_SF* t = nullptr;
    explicit Trim(SurfacePtr s, int32_t nEdge)
    {
        EXPECT_EQ(0, nfAllocTrimSf(1, &t));
        EXPECT_EQ(0, nfAllocTrimSfLoop(t, 0, nEdge));
        t->srf = s.release();
    }
    NF_TRIM_EDGE& Edge(int32_t i) { return t->loops[0].edges[i]; }
    // Inner square loop of (u, v) lines.
    void Square(double lo, double hi)
    {
        // The first corner is repeated to close the loop. Edge 0 runs at v = lo, edge 1 at u = hi,
        // edge 2 at v = hi and edge 3 at u = lo; the tests below replace edges by these numbers.
        // The loop needs at least four edges.
        const double c[5][2] = {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}, {lo, lo}};
        for (int i = 0; i < 4; ++i)
            Edge(i).uvcrv = Line({c[i][0], c[i][1], 0}, {c[i + 1][0], c[i + 1][1], 0}, 2).release();
    }
    ~Trim() { nfFreeTrimSf(&t); }
};

struct Range {
    double u0, u1, v0, v1;
};

Range RangeOf(const NF_SURFACE* s)
{
    // The valid range runs from knot ord - 1 to knot cpnt, which holds even if the outer knots are
    // not clamped.
    return {s->uknot[s->uord - 1], s->uknot[s->ucpnt], s->vknot[s->vord - 1], s->vknot[s->vcpnt]};
}

// The working surface covers its range with the base surface's points.
void ExpectSamePoints(const NF_SURFACE* base, const NF_SURFACE* work)
{
    // Both surfaces are evaluated at the same (u, v), so a reduction that moved the parameters
    // would fail as well as one that changed the shape.
    const Range r = RangeOf(work);
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j) {
            const double u = r.u0 + (r.u1 - r.u0) * i / 6.0, v = r.v0 + (r.v1 - r.v0) * j / 6.0;
            V3 a{0, 0, 0}, b{0, 0, 0};
            ASSERT_EQ(0, nfSfVect(base, u, v, 0, a.data(), nullptr, nullptr));
            ASSERT_EQ(0, nfSfVect(work, u, v, 0, b.data(), nullptr, nullptr));
            ExpectNear3(a, b.data(), 1e-12);
        }
}

void ExpectRange(const Range& want, const NF_SURFACE* s, double dTol = 1e-12)
{
    const Range r = RangeOf(s);
    EXPECT_NEAR(want.u0, r.u0, dTol);
    EXPECT_NEAR(want.u1, r.u1, dTol);
    EXPECT_NEAR(want.v0, r.v0, dTol);
    EXPECT_NEAR(want.v1, r.v1, dTol);
}

class CalcTrimmedSurfTest : public IntersectTest {};

TEST_F(CalcTrimmedSurfTest, WithoutLoopsOrWithTheFullBoundaryACopy)
{
    {
        // With iLoops 0 the loop is not looked at, so it needs no edges.
        Trim t(Base(true), 0);
        NF_SURFACE* w = nullptr;
        ASSERT_EQ(0, st_CalcTrimmedSurf(kTriple, t.t, 0, &w));
        // Takes ownership at once, so the surface is freed even if a later assertion leaves the
        // test.
        SurfacePtr h(w);
        EXPECT_NE(t.t->srf, w);
        EXPECT_EQ(10, w->ucpnt);
        ExpectRange({0, 3, 0, 3}, w);
    }
    {
        // Each edge lies on one of the four surface sides and has no curve; the side numbers alone
        // have to yield the full rectangle.
        Trim t(Base(true), 4);
        for (int i = 0; i < 4; ++i) {
            t.Edge(i).bndkind = 2;
            t.Edge(i).bndside = i + 1;
        }
        NF_SURFACE* w = nullptr;
        ASSERT_EQ(0, st_CalcTrimmedSurf(kTriple, t.t, 1, &w));
        SurfacePtr h(w);
        EXPECT_EQ(10, w->ucpnt);
        EXPECT_EQ(10, w->vcpnt);
        ExpectRange({0, 3, 0, 3}, w);
    }
}

TEST_F(CalcTrimmedSurfTest, MiddleOfABezierSurfaceTakesItsSpans)
{
    Trim t(Base(true), 4);
    // With the margin the square becomes [1.07, 1.93], which lies inside the middle span [1, 2] in
    // both directions.
    t.Square(1.1, 1.9);
    NF_SURFACE* w = nullptr;
    ASSERT_EQ(0, st_CalcTrimmedSurf(kTriple, t.t, 1, &w));
    SurfacePtr h(w);
    // Four control points per direction are exactly one cubic span, so whole spans were taken and
    // nothing was cut at 1.07.
    EXPECT_EQ(4, w->ucpnt);
    EXPECT_EQ(4, w->vcpnt);
    ExpectRange({1, 2, 1, 2}, w);
    ExpectSamePoints(t.t->srf, w);
}

TEST_F(CalcTrimmedSurfTest, MiddleOfAnOrdinarySurfaceIsCut)
{
    Trim t(Base(false), 4);
    t.Square(1.1, 1.9);
    NF_SURFACE* w = nullptr;
    ASSERT_EQ(0, st_CalcTrimmedSurf(kTriple, t.t, 1, &w));
    SurfacePtr h(w);
    // Without Bezier spans the cuts fall on the widened square itself, not on knots.
    ExpectRange({1.07, 1.93, 1.07, 1.93}, w);
    ExpectSamePoints(t.t->srf, w);
}

TEST_F(CalcTrimmedSurfTest, LoopOnOneSideCutsTheOtherSides)
{
    Trim t(Base(false), 4);
    t.Square(1.1, 1.9);
    nwFreNbs(&t.Edge(3).uvcrv);  // the side at u = 1.1 runs along the surface's u0 side
    t.Edge(3).bndkind = 2;
    // Side 1 sets the lower u limit to the surface's start, so only the other three sides are cut.
    t.Edge(3).bndside = 1;
    NF_SURFACE* w = nullptr;
    ASSERT_EQ(0, st_CalcTrimmedSurf(kTriple, t.t, 1, &w));
    SurfacePtr h(w);
    ExpectRange({0, 1.93, 1.07, 1.93}, w);
    ExpectSamePoints(t.t->srf, w);
}

TEST_F(CalcTrimmedSurfTest, ZeroWeightOrMissingCurveKeepsTheWholeSurface)
{
    // Both variants spoil edge 2 alone. The other three edges are sound, yet one unmeasurable edge
    // is enough to keep the full range.
    for (bool bMissing : {false, true}) {
        SCOPED_TRACE(bMissing ? "missing curve" : "zero weight");
        Trim t(Base(false), 4);
        t.Square(1.1, 1.9);
        nwFreNbs(&t.Edge(2).uvcrv);
        if (!bMissing) {
            // A rational quadratic from corner to corner replaces the straight edge, so that its
            // middle point can lose its weight while the ends stay valid.
            NW_CURVE* c =
                MakeCurve(3, {{1.9, 1.9, 0, 1}, {1.5, 2.5, 0, 1}, {1.1, 1.9, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2, 1)
                    .release();
            c->cpnt[3] = c->cpnt[4] = c->cpnt[5] = 0.0;  // (u w, v w, w) of the middle point
            t.Edge(2).uvcrv = c;
        }
        NF_SURFACE* w = nullptr;
        ASSERT_EQ(0, st_CalcTrimmedSurf(kTriple, t.t, 1, &w));
        SurfacePtr h(w);
        ExpectRange({0, 3, 0, 3}, w);
    }
}

TEST_F(CalcTrimmedSurfTest, ExtractionOfBezierSpans)
{
    SurfacePtr s = Base(true);
    NF_SURFACE* w = nullptr;
    // Covering every span: nothing to drop.
    ASSERT_EQ(0, st_ExtractBezierPatches(kTriple, 0.5, 2.5, 0.03, 0.5, 2.5, 0.03, s.get(), &w));
    EXPECT_EQ(nullptr, w);
    // The last span in u, the first two in v.
    ASSERT_EQ(0, st_ExtractBezierPatches(kTriple, 2.2, 2.8, 0.03, 0.2, 1.5, 0.03, s.get(), &w));
    SurfacePtr h(w);
    ASSERT_NE(nullptr, w);
    ExpectRange({2, 3, 0, 2}, w);
    ExpectSamePoints(s.get(), w);
    EXPECT_EQ(1, st_ExtractBezierPatches(kTriple, 0, 1, 0, 0, 1, 0, s.get(), nullptr));
    EXPECT_EQ("null pointer", TopError().comment);
    // A rectangle beyond the last knot has no u start.
    NF_SURFACE* w2 = nullptr;
    // The u search runs first and finds no knot above 5, hence code 11, and the output is left
    // null.
    EXPECT_EQ(11, st_ExtractBezierPatches(kTriple, 5, 6, 0, 0, 1, 0, s.get(), &w2));
    EXPECT_EQ(nullptr, w2);
    EXPECT_EQ("internal error", TopError().comment);
}

} // namespace
