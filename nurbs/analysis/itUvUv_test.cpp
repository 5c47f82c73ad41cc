/*
 * Checks the parameter-plane curve search and its chord-crossing step on small curves over a unit
 * square, where (u, v) equals (x, y), so the expected parameters can be worked out by hand. Most
 * cases build curves, run them through one helper that deals with capacity and array ownership,
 * and check the returned t1, t2 pairs. Where several hits are expected the parameters are sorted
 * first, since no order is assumed. The tree case builds two trees, lends them to several searches
 * and frees them only at the end.
 */
#include "nurbs/analysis/itUvUv.h"

#include "nurbs/analysis/ExtensionTestSupport.h"
#include "vecmath/hx_memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <vector>

namespace {

using namespace exttest;

class UvIntersection : public ProjectionTest {};

// The unit square of the plane z = 0, x = u and y = v.
SurfacePtr UnitSquare()
{
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1}, {0, 0, 1, 1});
}

CurvePtr UvLine(double u0, double v0, double u1, double v1)
{
    // Two points on knots 0, 0, 1, 1 make t the fraction of the way from start to end, so expected
    // parameters can be read off the coordinates.
    return MakeCurve(2, {{u0, v0, 0, 1}, {u1, v1, 0, 1}}, {0, 0, 1, 1}, 2, 0);
}

// Five legs crossing v = 0.5 at their middles, t = 0.1, 0.3, ..., 0.9.
CurvePtr Zigzag()
{
    // Each interior knot puts a corner on a control point. The first leg runs over t in [0, 0.2]
    // from (0.05, 0.3) to (0.15, 0.7), so its middle t = 0.1 is the point (0.1, 0.5).
    return MakeCurve(2,
                     {{0.05, 0.3, 0, 1}, {0.15, 0.7, 0, 1}, {0.25, 0.3, 0, 1}, {0.35, 0.7, 0, 1}, {0.45, 0.3, 0, 1},
                      {0.55, 0.7, 0, 1}},
                     {0, 0, 0.2, 0.4, 0.6, 0.8, 1, 1}, 2, 0);
}

// Circle about (0.5, 0.5) of radius 0.3, t = 0 at (0.8, 0.5), closed.
CurvePtr UvCircle()
{
    const double w = std::sqrt(0.5), r = 0.3;
    // Four quarter arcs joined at the double knots 1, 2 and 3. The corner points carry the weight
    // cos 45 degrees, which makes each arc exactly circular, so the knots fall on the circle's
    // right, top, left and bottom points.
    CurvePtr c = MakeCurve(3,
                           {{0.5 + r, 0.5, 0, 1}, {0.5 + r, 0.5 + r, 0, w}, {0.5, 0.5 + r, 0, 1},
                            {0.5 - r, 0.5 + r, 0, w}, {0.5 - r, 0.5, 0, 1}, {0.5 - r, 0.5 - r, 0, w},
                            {0.5, 0.5 - r, 0, 1}, {0.5 + r, 0.5 - r, 0, w}, {0.5 + r, 0.5, 0, 1}},
                           {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}, 2, 1);
    c->clsflg = 1;
    return c;
}

struct Pairs {
    int result = 0;
    std::vector<double> v;
};

// A positive nCapacity searches into a fixed array of that many pairs; 0 or less passes a null
// array, so the routine allocates its own.
Pairs Intersect(const NF_SURFACE* pzS, const NW_CURVE* a, const NW_CURVE* b, int32_t nCapacity, int iMode = 0,
                IT_UVTREE* pzT1 = nullptr, IT_UVTREE* pzT2 = nullptr)
{
    Pairs p;
    // At least one pair is reserved so the vector is never empty. The fill of -1 lies outside the
    // parameter ranges used here, so a pair counted but not written would show.
    std::vector<double> vdOwn(static_cast<size_t>(std::max(nCapacity, 1)) * 2, -1.0);
    double* pd = nCapacity > 0 ? vdOwn.data() : nullptr;
    int32_t n = nCapacity;
    p.result = itUvUv(pzS, a, b, nullptr, nullptr, &kTol, nullptr, iMode, &n, &pd, pzT1, pzT2);
    // A full array (-1) still holds valid pairs, so they are copied too. For other results v stays
    // empty.
    if (p.result == 0 || p.result == -1)
        p.v.assign(pd, pd + 2 * n);
    // The routine's own array is handed out only on success. It is freed here, after its pairs
    // have been copied into p.v.
    if (nCapacity <= 0 && p.result == 0)
        hxMemFre(reinterpret_cast<void**>(&pd));
    return p;
}

TEST_F(UvIntersection, CrossingLinesGiveOnePair)
{
    SurfacePtr s = UnitSquare();
    // The two diagonals mirror each other about v = 0.5, so they meet at (0.5, 0.5), halfway along
    // both.
    CurvePtr a = UvLine(0.1, 0.2, 0.9, 0.8), b = UvLine(0.1, 0.8, 0.9, 0.2);
    const Pairs p = Intersect(s.get(), a.get(), b.get(), 10);
    ASSERT_EQ(0, p.result);
    ASSERT_EQ(2u, p.v.size());
    EXPECT_NEAR(0.5, p.v[0], 1e-12);
    EXPECT_NEAR(0.5, p.v[1], 1e-12);
}

TEST_F(UvIntersection, DisjointAndCollinearCurvesTable)
{
    SurfacePtr s = UnitSquare();
    // The collinear rows share u from 0.4 to 0.6. The same overlap is reported as -2 with iMode
    // set and passes as success without pairs when it is 0. The parallel row, 0.02 apart, shows
    // that iMode alone does not cause -2.
    struct {
        const char* name;
        CurvePtr a, b;
        int iMode;
        int result;
    } aCase[] = {
        {"boxes apart", UvLine(0.1, 0.1, 0.3, 0.3), UvLine(0.6, 0.6, 0.9, 0.7), 0, 0},
        {"collinear overlap, mode", UvLine(0.1, 0.5, 0.6, 0.5), UvLine(0.4, 0.5, 0.9, 0.5), 1, -2},
        {"collinear overlap", UvLine(0.1, 0.5, 0.6, 0.5), UvLine(0.4, 0.5, 0.9, 0.5), 0, 0},
        {"parallel apart, mode", UvLine(0.1, 0.5, 0.6, 0.5), UvLine(0.1, 0.52, 0.6, 0.52), 1, 0},
    };
    for (auto& k : aCase) {
        SCOPED_TRACE(k.name);
        const Pairs p = Intersect(s.get(), k.a.get(), k.b.get(), 10, k.iMode);
        EXPECT_EQ(k.result, p.result);
        EXPECT_TRUE(p.v.empty());
    }
}

// A fixed array of capacity 3 fills up and stops with -1 at the fourth
// pair; the routine's own array grows and takes all five. An array of one
// takes the single crossing of two lines.
TEST_F(UvIntersection, CapacityAndGrowth)
{
    SurfacePtr s = UnitSquare();
    CurvePtr z = Zigzag(), l = UvLine(0, 0.5, 1, 0.5);
    const Pairs fixed = Intersect(s.get(), z.get(), l.get(), 3);
    EXPECT_EQ(-1, fixed.result);
    EXPECT_EQ(6u, fixed.v.size());
    CurvePtr a = UvLine(0.1, 0.2, 0.9, 0.8), b = UvLine(0.1, 0.8, 0.9, 0.2);
    const Pairs one = Intersect(s.get(), a.get(), b.get(), 1);
    EXPECT_EQ(0, one.result);
    EXPECT_EQ(2u, one.v.size());
    const Pairs grown = Intersect(s.get(), z.get(), l.get(), 0);
    ASSERT_EQ(0, grown.result);
    ASSERT_EQ(10u, grown.v.size());
    std::vector<double> vdT1;
    for (size_t i = 0; i < 5; ++i) {
        vdT1.push_back(grown.v[2 * i]);
        // The line's t2 equals u, and floor(t1 / 0.2) is the leg number. For t1 = 0.5 the leg is
        // 2, so t2 must be 0.1 + 0.2 = 0.3. Hits lie in mid-leg, so rounding cannot shift the
        // floor.
        EXPECT_NEAR(0.1 + 0.1 * std::floor(grown.v[2 * i] / 0.2), grown.v[2 * i + 1], 1e-9);
    }
    std::sort(vdT1.begin(), vdT1.end());
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(0.1 + 0.2 * i, vdT1[i], 1e-9);
}

// The closed circle's root is no chord; a vertical line meets it twice,
// at t = 1 (top) and t = 3 (bottom).
TEST_F(UvIntersection, ClosedCircleAgainstLine)
{
    SurfacePtr s = UnitSquare();
    CurvePtr c = UvCircle(), l = UvLine(0.5, 0.0, 0.5, 1.0);
    const Pairs p = Intersect(s.get(), c.get(), l.get(), 10);
    ASSERT_EQ(0, p.result);
    ASSERT_EQ(4u, p.v.size());
    std::vector<double> vdT = {p.v[0], p.v[2]};
    std::sort(vdT.begin(), vdT.end());
    EXPECT_NEAR(1.0, vdT[0], 1e-9);
    EXPECT_NEAR(3.0, vdT[1], 1e-9);
}

int CountSegments(const IT_UVSEG* pz)
{
    if (pz == nullptr)
        return 0;
    return 1 + CountSegments(pz->child[0]) + CountSegments(pz->child[1]);
}

// Trees kept by the caller: the second search gives the same pairs and
// splits nothing more.
TEST_F(UvIntersection, TreesAreReused)
{
    SurfacePtr s = UnitSquare();
    CurvePtr c = UvCircle(), z = Zigzag();
    IT_UVTREE *pzT1 = nullptr, *pzT2 = nullptr;
    ASSERT_EQ(0, itInitializeUVCrvBinaryTreeForItUvUv(&kTol, c.get(), &pzT1));
    ASSERT_EQ(0, itInitializeUVCrvBinaryTreeForItUvUv(&kTol, z.get(), &pzT2));
    const Pairs first = Intersect(s.get(), c.get(), z.get(), 0, 0, pzT1, pzT2);
    // Counted after the first search because the trees grow while searching; equal counts after
    // the second show that nothing more was split.
    const int n1 = CountSegments(&pzT1->root), n2 = CountSegments(&pzT2->root);
    const Pairs second = Intersect(s.get(), c.get(), z.get(), 0, 0, pzT1, pzT2);
    EXPECT_EQ(0, first.result);
    // An exact comparison of doubles, which also requires the pairs to come in the same order.
    EXPECT_EQ(first.v, second.v);
    EXPECT_FALSE(first.v.empty());
    EXPECT_EQ(n1, CountSegments(&pzT1->root));
    EXPECT_EQ(n2, CountSegments(&pzT2->root));
    // A tree of another curve is refused.
    EXPECT_EQ(4, Intersect(s.get(), z.get(), c.get(), 10, 0, pzT1, pzT2).result);
    // The searches leave passed trees alive, so the caller frees them, and only after the last
    // search that uses them.
    itFreeUVCrvBinaryTreeForItUvUv(&pzT1);
    itFreeUVCrvBinaryTreeForItUvUv(&pzT2);
    EXPECT_EQ(nullptr, pzT1);
    itFreeUVCrvBinaryTreeForItUvUv(nullptr);
}

// Curves of order 4 and 6 (the latter brought into Bezier form in the tree's
// working curve): each pair found is a meeting, checked on the curves.
TEST_F(UvIntersection, HigherOrderCurvesMeetAtTheirPairs)
{
    SurfacePtr s = UnitSquare();
    CurvePtr cubic = MakeCurve(4, {{0.1, 0.1, 0, 1}, {0.4, 0.9, 0, 1}, {0.6, 0.1, 0, 1}, {0.9, 0.9, 0, 1}},
                               {0, 0, 0, 0, 1, 1, 1, 1}, 2, 0);
    std::vector<V4> v;
    // u rises evenly from 0.1 to 0.9 while v alternates between 0.35 and 0.65, which makes the
    // curve wave about v = 0.5.
    for (int i = 0; i < 7; ++i)
        v.push_back({0.1 + 0.8 * i / 6.0, (i % 2 == 0) ? 0.35 : 0.65, 0, 1});
    CurvePtr sextic = MakeCurve(6, v, {0, 0, 0, 0, 0, 0, 0.5, 1, 1, 1, 1, 1, 1}, 2, 0);
    CurvePtr line = UvLine(0, 0.5, 1, 0.5);
    for (const NW_CURVE* pzOther : {sextic.get(), line.get()}) {
        const Pairs p = Intersect(s.get(), cubic.get(), pzOther, 0);
        ASSERT_EQ(0, p.result);
        ASSERT_FALSE(p.v.empty());
        for (size_t i = 0; i < p.v.size(); i += 2)
            EXPECT_LT(Dist(CurvePoint(cubic.get(), p.v[i]), CurvePoint(pzOther, p.v[i + 1])), 1e-9) << i;
    }
}

TEST_F(UvIntersection, ChordCrossingFractionsTable)
{
    // In "cross", B stands at u = 0.5 on a chord of length 2, giving fractions 0.25 and 0.5. In
    // the margin row B is 0.005 past A's end, inside the margin of 0.01, so it counts as a hit and
    // A's fraction is clamped to 1.
    struct {
        const char* name;
        double a[4], b[4];
        int iMode;
        int hit;
        double fa, fb;
    } aCase[] = {
        {"cross", {0, 0, 2, 0}, {0.5, -1, 0.5, 1}, 0, 1, 0.25, 0.5},
        {"miss beyond A", {0, 0, 1, 0}, {1.5, -1, 1.5, 1}, 0, 0, 0, 0},
        {"within margin, clamped", {0, 0, 1, 0}, {1.005, -1, 1.005, 1}, 0, 1, 1.0, 0.5},
        {"parallel", {0, 0, 1, 0}, {0, 1, 1, 1}, 1, 0, 0, 0},
        {"collinear", {0, 0, 1, 0}, {0.5, 0, 2, 0}, 1, -1, 0, 0},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.name);
        // The starting values are no valid results, so an output left unwritten fails the checks.
        double fa = -1, fb = -1, adP[2];
        int iHit = 7;
        ASSERT_EQ(0, st_IntersectUVSegLines(k.iMode, k.a, k.b, 0.01, 0.01, &kTol, &fa, &fb, adP, &iHit));
        EXPECT_EQ(k.hit, iHit);
        if (k.hit == 1) {
            EXPECT_NEAR(k.fa, fa, 1e-15);
            EXPECT_NEAR(k.fb, fb, 1e-15);
        }
    }
    double adA[4] = {0, 0, 1, 0};
    EXPECT_EQ(1, st_IntersectUVSegLines(0, adA, adA, 0, 0, &kTol, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(UvIntersection, BadArguments)
{
    SurfacePtr s = UnitSquare();
    CurvePtr a = UvLine(0.1, 0.2, 0.9, 0.8);
    int32_t n = 4;
    double* pd = nullptr;
    EXPECT_EQ(1, itUvUvSimple(nullptr, a.get(), a.get(), &kTol, &n, &pd));
    EXPECT_EQ(2, itUvUvSimple(s.get(), a.get(), a.get(), &kTol, nullptr, &pd));
    EXPECT_EQ(2, itUvUvSimple(s.get(), a.get(), a.get(), &kTol, &n, &pd));  // capacity 4 without an array
}

} // namespace
