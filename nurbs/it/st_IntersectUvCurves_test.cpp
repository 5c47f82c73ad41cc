/*
 * Checks the crossing search for two parameter-space curves, and the helpers it is exported with,
 * against answers worked out by hand or by dense sampling. The curves lie on a flat surface whose
 * parameters equal its coordinates, so a recorded (u, v) can be compared directly with a curve
 * point. Whole searches go through Intersect, which fills a Recs that owns the returned array, and
 * ExpectRecordsOnBothCurves then evaluates both curves at the recorded parameters. The chord,
 * flatness, duplication and refinement helpers are called on their own, mostly with small tables
 * of cases.
 */
#include "nurbs/it/st_IntersectUvCurves.h"

#include "nurbs/it/IntersectTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace ittest;

// The order is point, underflow, fitting, as the tested functions read it by index.
const double kTriple[3] = {kTol.pnttol, kTol.undflw, kTol.fittol};
const double kMargin[2] = {1e-6, 1e-6};

// The plane S(u, v) = (u, v, 0) over [lo, hi]^2.
SurfacePtr FlatSurface(double lo, double hi)
{
    // The knots repeat the corner values lo and hi, which makes parameter and position agree. The
    // v index runs fastest in the point list: (lo, lo), (lo, hi), (hi, lo), (hi, hi).
    return MakeSurface(2, 2, 2, 2, {{lo, lo, 0, 1}, {lo, hi, 0, 1}, {hi, lo, 0, 1}, {hi, hi, 0, 1}},
                       {lo, lo, hi, hi}, {lo, lo, hi, hi});
}

CurvePtr Line2(double u0, double v0, double u1, double v1)
{
    return Line({u0, v0, 0}, {u1, v1, 0}, 2);
}

// Owns the array that the search grows, hence the free in the destructor. Hand it on by reference,
// since a copy would hold the same pointer and free it again. A Recs used for two searches keeps
// the records of the first, because the search appends.
struct Recs {
    int32_t n = 0;
    IT_UV_INT_REC* p = nullptr;
    ~Recs() { std::free(p); }
    // Records come in the order of the subdivision, so tests that compare by index sort first.
    void SortByT1() { std::sort(p, p + n, [](const IT_UV_INT_REC& a, const IT_UV_INT_REC& b) { return a.t1 < b.t1; }); }
};

// Runs the search with no boxes given and both straightness flags at 0, which leaves the search to
// work them out. The angle of -1 turns the angle test off, and iClamp serves all four curve ends
// alike.
int Intersect(const NF_SURFACE* s, const NW_CURVE* a, const NW_CURVE* b, Recs& r, int iOverlap = 0,
              int iClamp = 0)
{
    int s1 = 0, s2 = 0;
    return st_IntersectUvCurves(s, a, b, &s1, &s2, nullptr, nullptr, kTriple, kMargin, -1.0, iClamp, iClamp, iClamp,
                                iClamp, iOverlap, &r.n, &r.p);
}

// Each record's parameters put both curves on the recorded point.
void ExpectRecordsOnBothCurves(const NW_CURVE* a, const NW_CURVE* b, const Recs& r, double dTol)
{
    // Both curves are evaluated because a wrong t2 could go unnoticed if just curve 1 were
    // compared with the recorded point.
    for (int32_t i = 0; i < r.n; ++i) {
        const V3 pa = At(a, r.p[i].t1), pb = At(b, r.p[i].t2);
        EXPECT_NEAR(pa[0], r.p[i].u, dTol) << "record " << i;
        EXPECT_NEAR(pa[1], r.p[i].v, dTol) << "record " << i;
        EXPECT_NEAR(pb[0], r.p[i].u, dTol) << "record " << i;
        EXPECT_NEAR(pb[1], r.p[i].v, dTol) << "record " << i;
    }
}

class IntersectUvCurvesTest : public IntersectTest {};

TEST_F(IntersectUvCurvesTest, TwoLinesCrossOnce)
{
    SurfacePtr s = FlatSurface(0, 1);
    CurvePtr a = Line2(0.1, 0.2, 0.9, 0.6), b = Line2(0.2, 0.8, 0.7, 0.1);
    Recs r;
    ASSERT_EQ(0, Intersect(s.get(), a.get(), b.get(), r));
    ASSERT_EQ(1, r.n);
    // 0.1 + 0.8 s = 0.2 + 0.5 t, 0.2 + 0.4 s = 0.8 - 0.7 t.
    const double t = 0.55 / 0.95, sp = (0.1 + 0.5 * t) / 0.8;
    // Putting s = (0.1 + 0.5 t) / 0.8 into the second equation gives 0.25 + 0.25 t = 0.8 - 0.7 t.
    // So t = 0.55 / 0.95, about 0.579, and s is about 0.487, which puts the point near (0.489,
    // 0.395).
    EXPECT_NEAR(sp, r.p[0].t1, 1e-12);
    EXPECT_NEAR(t, r.p[0].t2, 1e-12);
    EXPECT_NEAR(0.1 + 0.8 * sp, r.p[0].u, 1e-12);
    EXPECT_NEAR(0.2 + 0.4 * sp, r.p[0].v, 1e-12);
    // Parallel and far lines do not cross.
    CurvePtr c = Line2(0.1, 0.3, 0.9, 0.7);
    // A fresh Recs is needed: the search would append to r, whose count is already 1.
    Recs r2;
    ASSERT_EQ(0, Intersect(s.get(), a.get(), c.get(), r2));
    EXPECT_EQ(0, r2.n);
}

TEST_F(IntersectUvCurvesTest, CircleAndLineCrossTwice)
{
    SurfacePtr s = FlatSurface(0, 1);
    CurvePtr circle = Circle({0.5, 0.5, 0}, 0.3, 2);
    CurvePtr line = Line2(0.05, 0.6, 0.95, 0.6);
    Recs r;
    ASSERT_EQ(0, Intersect(s.get(), circle.get(), line.get(), r));
    ASSERT_EQ(2, r.n);
    r.SortByT1();
    const double h = std::sqrt(0.09 - 0.01);
    EXPECT_NEAR(0.5 + h, r.p[0].u, 1e-9);  // first quadrant comes first on the circle
    EXPECT_NEAR(0.5 - h, r.p[1].u, 1e-9);
    EXPECT_NEAR(0.6, r.p[0].v, 1e-9);
    ExpectRecordsOnBothCurves(circle.get(), line.get(), r, 1e-9);
}

// Crossings of a random cubic with a long line against a dense sampling of
// the cubic's signed distance from the line.
TEST_F(IntersectUvCurvesTest, RandomCubicAgainstSampling)
{
    SurfacePtr s = FlatSurface(-2, 2);
    const double a0[2] = {-1.5, -1.3}, a1[2] = {1.5, 1.1};
    CurvePtr line = Line2(a0[0], a0[1], a1[0], a1[1]);
    const double d[2] = {a1[0] - a0[0], a1[1] - a0[1]};
    for (unsigned seed : {3u, 11u, 29u, 47u}) {
        SCOPED_TRACE(seed);
        CurvePtr cv = RandomCurve(seed, seed % 2 == 1, 2);
        // Cross product of the line's direction with the vector from its start to the curve point.
        // It is not divided by the line's length, which does no harm as the sign alone is used.
        auto Side = [&](double t) {
            const V3 p = At(cv.get(), t);
            return (p[0] - a0[0]) * d[1] - (p[1] - a0[1]) * d[0];
        };
        std::vector<double> vRef;
        // The range [0, 3] is walked in steps of 1.5e-4. Two crossings inside one step would leave
        // the sign unchanged and be missing from the reference.
        const int N = 20000;
        double fPrev = Side(0.0);
        for (int i = 1; i <= N; ++i) {
            const double t = 3.0 * i / N, f = Side(t);
            // Zero counts as not negative, so a sample falling exactly on the line gives one sign
            // change and not two.
            if ((fPrev < 0) != (f < 0)) {
                double lo = 3.0 * (i - 1) / N, hi = t;
                // Sixty halvings shrink the 1.5e-4 step below double precision, so the reference
                // adds no visible error to the 1e-7 comparison.
                for (int k = 0; k < 60; ++k) {
                    const double m = 0.5 * (lo + hi);
                    ((Side(m) < 0) == (fPrev < 0) ? lo : hi) = m;
                }
                vRef.push_back(0.5 * (lo + hi));
            }
            fPrev = f;
        }
        Recs r;
        ASSERT_EQ(0, Intersect(s.get(), cv.get(), line.get(), r));
        r.SortByT1();
        // Must stop the test on a mismatch, since the loop below indexes vRef with the record
        // count. vRef is already ascending, which is why the records are sorted by t1.
        ASSERT_EQ(static_cast<int32_t>(vRef.size()), r.n);
        for (int32_t i = 0; i < r.n; ++i)
            EXPECT_NEAR(vRef[i], r.p[i].t1, 1e-7);
        ExpectRecordsOnBothCurves(cv.get(), line.get(), r, 1e-9);
    }
}

TEST_F(IntersectUvCurvesTest, CrossingAtTheSplitPointIsFoundInBothHalves)
{
    SurfacePtr s = FlatSurface(0, 1);
    // The middle of the arc, (0.5, 0.5), is where it is halved.
    CurvePtr arc = MakeCurve(3, {{0, 0, 0, 1}, {0.5, 1, 0, 1}, {1, 0, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2);
    // The line's own middle is also (0.5, 0.5), so both recorded parameters are 0.5. The arc's
    // halves share that point and each reports it. Callers that count crossings have to merge such
    // repeats, as st_IsUvPointInside does.
    CurvePtr line = Line2(0.5, 0.25, 0.5, 0.75);
    Recs r;
    ASSERT_EQ(0, Intersect(s.get(), arc.get(), line.get(), r));
    ASSERT_EQ(2, r.n);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(0.5, r.p[i].t1, 1e-12);
        EXPECT_NEAR(0.5, r.p[i].t2, 1e-12);
        EXPECT_NEAR(0.5, r.p[i].u, 1e-12);
        EXPECT_NEAR(0.5, r.p[i].v, 1e-12);
    }
}

TEST_F(IntersectUvCurvesTest, NullCurveOrFarBoxGivesNothing)
{
    SurfacePtr s = FlatSurface(0, 1);
    CurvePtr a = Line2(0.1, 0.1, 0.2, 0.2);
    CurvePtr b = Line2(0.5, 0.1, 0.5, 0.9);
    Recs r;
    EXPECT_EQ(0, Intersect(s.get(), a.get(), nullptr, r));
    // Curve a ends at u = 0.2 and b stays at u = 0.5, a gap far wider than the 1e-6 margin.
    EXPECT_EQ(0, Intersect(s.get(), a.get(), b.get(), r));
    EXPECT_EQ(0, r.n);
    // A given box is taken as it is: one that misses the other curve's box
    // ends the search.
    const double box[4] = {0.0, 0.0, 0.1, 0.1};
    // This line does cross b, at (0.5, 0.5), so an empty result can come from the given box alone:
    // it ends at u = 0.1, short of b.
    CurvePtr c = Line2(0.1, 0.9, 0.9, 0.1);
    int s1 = 0, s2 = 0;
    EXPECT_EQ(0, st_IntersectUvCurves(s.get(), c.get(), b.get(), &s1, &s2, box, nullptr, kTriple, kMargin, -1.0, 0, 0,
                                      0, 0, 0, &r.n, &r.p));
    EXPECT_EQ(0, r.n);
}

// A point curve lying on the other curve ends the search at once.
TEST_F(IntersectUvCurvesTest, PointCurveIsNotHalved)
{
    SurfacePtr s = FlatSurface(0, 1);
    CurvePtr point = MakeCurve(3, {{0.5, 0.5, 0, 1}, {0.5, 0.5, 0, 1}, {0.5, 0.5, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2);
    CurvePtr line = Line2(0.1, 0.5, 0.9, 0.5);
    Recs r;
    // Clamping and overlap are all switched on, the setting most inclined to report something, and
    // still no record is expected. The point curve's flag has to come back as 1, since halving a
    // point gives two more points and makes no progress.
    int s1 = 0, s2 = 1;
    ASSERT_EQ(0, st_IntersectUvCurves(s.get(), point.get(), line.get(), &s1, &s2, nullptr, nullptr, kTriple, kMargin,
                                      -1.0, 1, 1, 1, 1, 1, &r.n, &r.p));
    EXPECT_EQ(0, r.n);
    EXPECT_EQ(1, s1);
}

// One row of the chord table. The expected u and v are compared only when result is 1.
struct SegCase {
    const char* name;
    double a0[2], a1[2], b0[2], b1[2];
    int clamp[4];  // start 1, end 1, start 2, end 2
    int overlap;
    int result;
    double u, v;  // point when result is 1
};

TEST_F(IntersectUvCurvesTest, SegmentCases)
{
    // The margin of 0.01 is ten times the chord tolerance of 1e-3 passed below. A chord end at
    // 1.0001 misses by 1e-4, within the tolerance, and may be clamped to 1, while 1.5 is too far.
    // For the chord starting at (0.5, 0.005) the gap is inside the margin, and the expected point
    // (0.5, 0) lies on chord 1.
    const double m[2] = {0.01, 0.01};
    const SegCase cases[] = {
        {"interior crossing", {0, 0}, {1, 0}, {0.5, -1}, {0.5, 1}, {0, 0, 0, 0}, 0, 1, 0.5, 0},
        {"just beyond the end of chord 1, not clampable", {0, 0}, {1, 0}, {1.0001, -1}, {1.0001, 1}, {0, 0, 0, 0}, 0,
         0, 0, 0},
        {"just beyond the end of chord 1, clamped", {0, 0}, {1, 0}, {1.0001, -1}, {1.0001, 1}, {0, 1, 0, 0}, 0, 1, 1, 0},
        // Clamping moves crossings within the chord tolerance only.
        {"far beyond the end, clamped", {0, 0}, {1, 0}, {1.5, -1}, {1.5, 1}, {1, 1, 1, 1}, 0, 0, 0, 0},
        {"exactly at the end, not clampable", {0, 0}, {1, 0}, {1, -1}, {1, 1}, {0, 0, 0, 0}, 0, 1, 1, 0},
        {"parallel", {0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 0, 0, 0}, 0, 0, 0, 0},
        {"on top of each other", {0, 0}, {1, 0}, {0.2, 0.001}, {0.6, -0.001}, {0, 0, 0, 0}, 1, -1, 0, 0},
        {"on top, crossing away from the clampable ends", {0, 0}, {1, 0}, {0.2, 0.001}, {0.6, -0.001}, {0, 0, 1, 1}, 1,
         -1, 0, 0},
        {"on top, crossing at the clampable end", {0, 0}, {1, 0}, {0.2, 0.002}, {0.6, 0.0}, {0, 0, 0, 1}, 1, 1, 0.6,
         0},
        {"chord 2 shorter than the band", {0, 0}, {1, 0}, {0.5, -0.001}, {0.5, 0.001}, {0, 0, 0, 0}, 1, -1, 0, 0},
        {"chord 2 ends on chord 1 running along it", {0, 0}, {1, 0}, {0.5, 0.005}, {0.9, 0.02}, {0, 0, 0, 0}, 0, 1,
         0.5, 0},
        {"degenerate chord", {0, 0}, {0, 0}, {0.5, -1}, {0.5, 1}, {1, 1, 1, 1}, 0, 0, 0, 0},
    };
    for (const SegCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The value -9 is outside [0, 1], so a result of 1 that leaves s or t unset fails the
        // range checks.
        double s = -9, t = -9, pnt[2] = {-9, -9};
        const int rc = st_IntersectUvSegments(c.a0, c.a1, c.b0, c.b1, 1e-3, 1e-3, kTriple, m, 1, c.clamp[0],
                                              c.clamp[1], c.clamp[2], c.clamp[3], c.overlap, &s, &t, pnt);
        EXPECT_EQ(c.result, rc);
        if (rc == 1) {
            EXPECT_NEAR(c.u, pnt[0], 1e-12);
            EXPECT_NEAR(c.v, pnt[1], 1e-12);
            EXPECT_GE(s, 0.0);
            EXPECT_LE(s, 1.0);
            EXPECT_GE(t, 0.0);
            EXPECT_LE(t, 1.0);
        }
    }
}

TEST_F(IntersectUvCurvesTest, FlatnessOfControlPolygons)
{
    CurvePtr line = Line2(0, 0, 1, 1);
    // The middle point is off the centre of the chord but on its line, so uneven spacing must not
    // count as bending.
    CurvePtr straight3 = MakeCurve(3, {{0, 0, 0, 1}, {0.3, 0.3, 0, 1}, {1, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2);
    // The middle point lies 0.001 / sqrt(2), about 0.0007, from the diagonal, and that is already
    // too much to pass as straight.
    CurvePtr bent = MakeCurve(3, {{0, 0, 0, 1}, {0.5, 0.501, 0, 1}, {1, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2);
    CurvePtr loop = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {0, 0, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2);
    CurvePtr circle = Circle({0.5, 0.5, 0}, 0.3, 2);
    EXPECT_EQ(1, st_IsUvCurveFlat(line.get(), kTriple));
    EXPECT_EQ(1, st_IsUvCurveFlat(straight3.get(), kTriple));
    EXPECT_EQ(0, st_IsUvCurveFlat(bent.get(), kTriple));
    EXPECT_EQ(0, st_IsUvCurveFlat(loop.get(), kTriple));  // chord degenerate
    circle->clsflg = 1;
    EXPECT_EQ(0, st_IsUvCurveFlat(circle.get(), kTriple));
}

TEST_F(IntersectUvCurvesTest, DuplicationCheckOfPolygonLegs)
{
    CurvePtr ref = Line2(0, 0, 1, 0);
    // The reference runs along the u axis, so a leg's rise or fall in v tells its side. The leg
    // from (0, 0.1) to (0.5, 0.12) climbs 0.02 over 0.5, about 0.04 radians. It is flagged under
    // the limit of 0.1 and passes once the limit is negative.
    struct {
        const char* name;
        std::vector<V4> pts;
        double angle;
        int flag;
    } cases[] = {
        {"legs on one side, no angle test", {{0, 0.1, 0, 1}, {0.5, 0.5, 0, 1}, {1, 0.2, 0, 1}}, -1.0, 1},
        {"arc rising steadily", {{0, 0.1, 0, 1}, {0.5, 0.5, 0, 1}, {0.6, 0.9, 0, 1}}, -1.0, 0},
        {"leg nearly parallel within the angle", {{0, 0.1, 0, 1}, {0.5, 0.12, 0, 1}, {0.6, 0.9, 0, 1}}, 0.1, 1},
        {"same leg, negative angle", {{0, 0.1, 0, 1}, {0.5, 0.12, 0, 1}, {0.6, 0.9, 0, 1}}, -1.0, 0},
        {"degenerate leg", {{0, 0.1, 0, 1}, {0, 0.1, 0, 1}, {0.6, 0.9, 0, 1}}, -1.0, 1},
    };
    // The first case turns from rising to falling: the side of the leg changes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurvePtr other = MakeCurve(3, c.pts, {0, 0, 0, 1, 1, 1}, 2);
        int flag = -1;
        ASSERT_EQ(0, st_IsDuplicationChecked(kTriple, c.angle, ref.get(), other.get(), 1, 0, &flag));
        EXPECT_EQ(c.flag, flag);
        flag = -1;
        // Swapping the curves together with their flags must not change the answer.
        ASSERT_EQ(0, st_IsDuplicationChecked(kTriple, c.angle, other.get(), ref.get(), 0, 1, &flag));
        EXPECT_EQ(c.flag, flag);
    }
    int flag = 0;
    // Exactly one of the pair has to be straight, so two straight curves are refused as input and
    // not answered with a flag.
    EXPECT_EQ(2, st_IsDuplicationChecked(kTriple, -1.0, ref.get(), ref.get(), 1, 1, &flag));
    EXPECT_EQ("st_IsDuplicationChecked", TopError().name);
    EXPECT_EQ("illegal input", TopError().comment);
    EXPECT_EQ(1, st_IsDuplicationChecked(kTriple, -1.0, ref.get(), ref.get(), 1, 0, nullptr));
    EXPECT_EQ("null pointer", TopError().comment);
}

TEST_F(IntersectUvCurvesTest, RefinementConvergesFromARoughStart)
{
    CurvePtr circle = Circle({0.5, 0.5, 0}, 0.3, 2);
    CurvePtr line = Line2(0.05, 0.6, 0.95, 0.6);
    // The line's parameter 0.8 means u = 0.05 + 0.9 * 0.8 = 0.77, while the crossing is near u =
    // 0.783, so the polish has a real distance to close.
    double t1 = 0.3, t2 = 0.8, pnt[2] = {0, 0};
    ASSERT_EQ(0, st_RefineUvCrossing(circle.get(), line.get(), kTriple, &t1, &t2, pnt));
    EXPECT_NEAR(0.5 + std::sqrt(0.08), pnt[0], 1e-12);
    EXPECT_NEAR(0.6, pnt[1], 1e-12);
    // The returned point is taken from curve 1, so t2 has to be checked separately by evaluating
    // the line.
    const V3 q = At(line.get(), t2);
    EXPECT_NEAR(pnt[0], q[0], 1e-12);
}

} // namespace
