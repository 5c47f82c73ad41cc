/*
 * Checks plane sections of trimmed surfaces on two shapes whose sections can be worked out by
 * hand, a flat unit square and a polynomial bump. Face and Plane build the inputs, Result owns the
 * curves handed back, and the shared helpers sample each piece against the plane and the trimmed
 * region. Some tests run the whole pipeline; others first take the untrimmed section and then trim
 * it, which isolates the trimming step. Further tests cover point entries, the nesting limit and
 * failures, where ownership of the lists matters. Random planes are compared with an independent
 * marching squares length.
 */
#include "nurbs/it/itTsfPln.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/it/IntersectTestSupport.h"
#include "nurbs/it/itTsfPlnCheck.h"
#include "nurbs/it/itTsfPlnSegment.h"
#include "nurbs/it/st_TrimSurfPlaneIntCurves.h"
#include "nurbs/zb/zb_forms.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ittest;

const ZB_TOL kCalc = {1e-6, 1e-12, 1e-5};

// Flat: S(u, v) = (u, v, 0); Bump: z = 4 u (1 - u) v (1 - v), top 0.25.
SurfacePtr Flat()
{
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

SurfacePtr Bump()
{
    // The control points are evenly spaced in x and y, so x = u and y = v exactly. The single
    // raised point has the weight 2u(1 - u) * 2v(1 - v), which is the height in BumpZ and 0.25 in
    // the middle.
    std::vector<V4> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            v.push_back({0.5 * i, 0.5 * j, (i == 1 && j == 1) ? 1.0 : 0.0, 1});
    return MakeSurface(3, 3, 3, 3, v, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
}

double BumpZ(double u, double v)
{
    return 4 * u * (1 - u) * v * (1 - v);
}

// Space image of a uv curve: its control points lifted onto the surface
// (exact on the flat surface, close enough on the bump for the plane tests).
CurvePtr Lift(const NW_CURVE* uv, bool bBump)
{
    std::vector<V4> p;
    std::vector<double> k(uv->knot, uv->knot + uv->mord + uv->ncpnt);
    const int32_t nc = uv->ratflg ? 3 : 2;
    for (int32_t i = 0; i < uv->ncpnt; ++i) {
        const double* q = uv->cpnt + i * nc;
        // The stored coordinates are multiplied by the weight, so they are divided before the
        // height is taken; the weight itself is carried over so that a circle stays a circle.
        const double w = uv->ratflg ? q[2] : 1.0;
        const double u = q[0] / w, v = q[1] / w;
        p.push_back({u, v, bBump ? BumpZ(u, v) : 0.0, w});
    }
    return MakeCurve(uv->mord, p, k, 3, uv->ratflg);
}

// Stored corner by corner, (u0, v0) then (u1, v1), unlike the boxes (u0, u1, v0, v1) that
// exit_direction takes.
struct Rect {
    double u0, v0, u1, v1;
};
const Rect kSquare = {0.1, 0.1, 0.9, 0.9};

// A rectangle (anticlockwise) with a round hole of radius r about (0.5,
// 0.5) (clockwise: the segment runs against its circle; none for r 0) and
// optionally an empty loop after them.
struct Face {
    NF_TRIM_SF* t = nullptr;
    Face(bool bBump, double r, const Rect& q = kSquare, bool bEmptyLoop = false)
    {
        const int32_t nHole = r > 0.0 ? 1 : 0;
        // Checks here are EXPECT, since the ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_EQ(0, nfAllocTrimSf(1 + nHole + (bEmptyLoop ? 1 : 0), &t));
        // release() hands the surface, and below the curves, to the trimmed surface, whose
        // destructor call frees them. Keeping a smart pointer as well would free them twice.
        t->srf = (bBump ? Bump() : Flat()).release();
        const double c[4][2] = {{q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1}};
        EXPECT_EQ(0, nfAllocTrimSfLoop(t, 0, 4));
        // Edge i runs from corner i to the next one: 0 is the lower side, 1 the right, 2 the
        // upper, 3 the left. Tests that look at segment numbers or remove an edge rely on this
        // order.
        for (int i = 0; i < 4; ++i) {
            const double* a = c[i];
            const double* b = c[(i + 1) % 4];
            NF_TRIM_EDGE& e = t->loops[0].edges[i];
            e.uvcrv = Line({a[0], a[1], 0}, {b[0], b[1], 0}, 2).release();
            e.crv3d = Lift(e.uvcrv, bBump).release();
        }
        if (nHole == 0)
            return;
        EXPECT_EQ(0, nfAllocTrimSfLoop(t, 1, 1));
        NF_TRIM_EDGE& h = t->loops[1].edges[0];
        h.dirflg = 1;
        h.uvcrv = Circle({0.5, 0.5, 0}, r, 2).release();
        h.crv3d = Lift(h.uvcrv, bBump).release();
    }
    ~Face() { nfFreeTrimSf(&t); }
};

// The plane n . x + d = 0. Normal and offset are divided by the same length, so Dist is a true
// distance and the plane stays put: (1, 1, 0) with -1 becomes (0.7071, 0.7071, 0) with -0.7071.
struct Plane {
    NF_PLANE* p = nullptr;
    V3 n;
    double d;
    Plane(V3 nn, double off) : n(nn), d(off)
    {
        const double l = std::sqrt(Dot3(n.data(), n.data()));
        for (double& x : n)
            x /= l;
        d /= l;
        // The foot of the perpendicular from the origin serves as the plane's origin, since n . o
        // = -d.
        const V3 o = {-d * n[0], -d * n[1], -d * n[2]};
        // The helper axis must not be nearly parallel to n, or the cross product for u would be
        // close to zero. u = a x n and v = n x u then form a right-handed frame with n.
        V3 a = std::fabs(n[0]) < 0.9 ? V3{1, 0, 0} : V3{0, 1, 0};
        V3 u = {a[1] * n[2] - a[2] * n[1], a[2] * n[0] - a[0] * n[2], a[0] * n[1] - a[1] * n[0]};
        const double lu = std::sqrt(Dot3(u.data(), u.data()));
        for (double& x : u)
            x /= lu;
        const V3 v = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
        EXPECT_EQ(0, ac_CreatePlane(o.data(), u.data(), v.data(), n.data(), -1, -1, -1, -1, &p));
    }
    ~Plane()
    {
        void* q = p;
        nfFreGeo(&q);
    }
    double Dist(const V3& x) const { return Dot3(n.data(), x.data()) + d; }
};

// Owns the list and frees it by count, so n and a have to be changed together. The empty start
// values let it be destroyed even when a test stops before filling it.
struct Result {
    int32_t n = 0;
    IT_PLANE_INT_CURVE* a = nullptr;
    ~Result() { st_FreeIntCurveList(n, &a); }
};

// Maps s in 0 to 1 to the curve's valid knot span. For a cubic with four points the span runs from
// knot[3] to knot[4], so any clamped or shifted knot vector can be sampled in the same way.
double Param(const NW_CURVE* c, double s)
{
    return c->knot[c->mord - 1] + s * (c->knot[c->ncpnt] - c->knot[c->mord - 1]);
}

// A positive e enlarges the rectangle and shrinks the hole, so points on a loop pass despite
// rounding. With e = 0 the test is strict, as the marching squares reference needs it.
bool InsideFace(double u, double v, double r, const Rect& q, double e)
{
    const bool bRect = u > q.u0 - e && u < q.u1 + e && v > q.v0 - e && v < q.v1 + e;
    return bRect && (r <= 0.0 || std::hypot(u - 0.5, v - 0.5) > r - e);
}

// Every piece lies on the plane (its space curve and the surface at its uv
// curve) and inside the face.
void ExpectOnPlaneAndInside(const Face& f, const Plane& pl, double r, const Rect& qr, const Result& res)
{
    for (int32_t i = 0; i < res.n; ++i) {
        const IT_PLANE_INT_CURVE& e = res.a[i];
        ASSERT_NE(nullptr, e.uvcv);
        ASSERT_NE(nullptr, e.xyzcv);
        for (int k = 0; k <= 10; ++k) {
            // Both curves are sampled over their own span and are not compared point by point,
            // because equal shares need not mean equal places on them.
            const V3 q = At(e.uvcv, Param(e.uvcv, 0.1 * k));
            const Rect& rect = qr;
            V3 S{0, 0, 0};
            ASSERT_EQ(0, nfSfVect(f.t->srf, q[0], q[1], 0, S.data(), nullptr, nullptr));
            EXPECT_NEAR(0.0, pl.Dist(S), 1e-4) << "piece " << i << " at " << k;
            EXPECT_NEAR(0.0, pl.Dist(At(e.xyzcv, Param(e.xyzcv, 0.1 * k))), 1e-4);
            EXPECT_TRUE(InsideFace(q[0], q[1], r, rect, 1e-4)) << "piece " << i << " (" << q[0] << ", " << q[1] << ")";
        }
    }
}

// The untrimmed section of the face's surface, for trimming by hand.
void Untrimmed(const Face& f, const Plane& pl, Result& res)
{
    ASSERT_EQ(0, itCalcIntSurfAndPlane(&kCalc, 1e-6, pl.p, f.t->srf, &res.n, &res.a));
    ASSERT_GT(res.n, 0);
}

class TsfPlnTrimTest : public IntersectTest {};

TEST_F(TsfPlnTrimTest, FaceWithAHoleCutByPlanes)
{
    const Rect kSmall = {0.3, 0.3, 0.7, 0.7}, kUpper = {0.2, 0.5, 0.9, 0.9}, kLower = {0.2, 0.1, 0.9, 0.5};
    const struct {
        const char* name;
        bool bump;
        double r;
        Rect rect;
        V3 n;
        double d;
        // Expected counts follow from the geometry. The plane x = 0.5 runs from v = 0.1 to 0.4 and
        // from 0.6 to 0.9 round the hole, hence 2 pieces. Touching a vertex, as u + v = 0.2 does
        // at (0.1, 0.1), yields no piece. At height 0.245 the closed curve has a radius of about
        // 0.07 and disappears in the hole of radius 0.1.
        int32_t nPieces;
        int32_t nOnLoops;  // pieces with both ends on a loop
    } cases[] = {
        {"crosses square and hole", false, 0.1, kSquare, {1, 0, 0}, -0.5, 2, 2},
        {"crosses square only", false, 0.1, kSquare, {0, 1, 0}, -0.2, 1, 1},
        {"oblique through two vertices and the hole", false, 0.1, kSquare, {1, 1, 0}, -1.0, 2, 2},
        {"touches the vertex at the loop start", false, 0.1, kSquare, {1, 1, 0}, -0.2, 0, 0},
        {"touches an inner vertex", false, 0.1, kSquare, {1, -1, 0}, -0.8, 0, 0},
        {"misses the face", false, 0.1, kSquare, {1, 0, 0}, -0.05, 0, 0},
        {"misses the surface", false, 0.1, kSquare, {1, 0, 0}, -2.0, 0, 0},
        {"closed section inside the face", true, 0.1, kSquare, {0, 0, 1}, -0.2, 1, 0},
        {"closed section inside the hole", true, 0.1, kSquare, {0, 0, 1}, -0.245, 0, 0},
        {"bump section crossing the hole", true, 0.1, kSquare, {1, 0, 0}, -0.5, 2, 2},
        // The closed section circles (0.5, 0.5) at radius 0.22 to 0.23.
        {"closed section leaving the square 8 times", true, 0.1, kSmall, {0, 0, 1}, -0.2, 4, 4},
        {"closed section starting on the loop, upper half", true, 0.0, kUpper, {0, 0, 1}, -0.2, 1, 1},
        {"closed section starting on the loop, lower half", true, 0.0, kLower, {0, 0, 1}, -0.2, 1, 1},
    };
    // The empty loop is added behind the others, so each case must give the same result with and
    // without it.
    for (const auto& c : cases)
        for (bool bEmptyLoop : {false, true}) {
        SCOPED_TRACE(::testing::Message() << c.name << (bEmptyLoop ? ", with an empty loop" : ""));
        Face f(c.bump, c.r, c.rect, bEmptyLoop);
        Plane pl(c.n, c.d);
        Result res;
        ASSERT_EQ(0, itTsfPln(&kCalc, 1e-6, pl.p, f.t, &res.n, &res.a));
        EXPECT_EQ(c.nPieces, res.n);
        // An empty result has to come with a null list, not with an allocated list of no entries.
        EXPECT_EQ(res.n == 0, res.a == nullptr);
        int32_t nOn = 0;
        for (int32_t i = 0; i < res.n; ++i) {
            const IT_PLANE_INT_CURVE& e = res.a[i];
            EXPECT_EQ(0, e.pntflg);
            if (e.bgnloop >= 0 && e.endloop >= 0)
                ++nOn;
            // A piece has either both ends on loops or neither: a closed section that meets no
            // loop reports a negative loop index at each end.
            EXPECT_EQ(e.bgnloop < 0, e.endloop < 0);
        }
        EXPECT_EQ(c.nOnLoops, nOn);
        ExpectOnPlaneAndInside(f, pl, c.r, c.rect, res);
    }
}

TEST_F(TsfPlnTrimTest, PiecesOfTheMiddleCutEndOnTheirLoops)
{
    Face f(false, 0.1);
    Plane pl({1, 0, 0}, -0.5);
    Result res;
    ASSERT_EQ(0, itTsfPln(&kCalc, 1e-6, pl.p, f.t, &res.n, &res.a));
    ASSERT_EQ(2, res.n);
    for (int32_t i = 0; i < 2; ++i) {
        const IT_PLANE_INT_CURVE& e = res.a[i];
        // One end on the square (loop 0), the other on the hole (loop 1).
        EXPECT_EQ(1, (e.bgnloop == 0) + (e.endloop == 0));
        EXPECT_EQ(1, (e.bgnloop == 1) + (e.endloop == 1));
        // The piece may run either way, so the end lying on the square is picked first. Its
        // recorded parameter is then put into the edge's own curve, which must give the crossing
        // (0.5, 0.1) or (0.5, 0.9).
        const int32_t iSeg = e.bgnloop == 0 ? e.bgnseg : e.endseg;
        const double dPrm = e.bgnloop == 0 ? e.bgnprm : e.endprm;
        const V3 q = At(f.t->loops[0].edges[iSeg].uvcrv, dPrm);
        EXPECT_NEAR(0.5, q[0], 1e-6);
        EXPECT_TRUE(std::fabs(q[1] - 0.1) < 1e-6 || std::fabs(q[1] - 0.9) < 1e-6);
        // Trimmed pieces are expected to have their knots brought back to 0 to 1, whatever part of
        // the section they were cut from.
        EXPECT_NEAR(0.0, e.uvcv->knot[0], 1e-12);
        EXPECT_NEAR(1.0, e.uvcv->knot[e.uvcv->mord + e.uvcv->ncpnt - 1], 1e-12);
    }
}

TEST_F(TsfPlnTrimTest, SurfaceInThePlaneGivesItsLoopSegments)
{
    Face f(false, 0.1);
    Plane pl({0, 0, 1}, 0.0);
    Result res;
    ASSERT_EQ(0, itTsfPln(&kCalc, 1e-6, pl.p, f.t, &res.n, &res.a));
    // The flat face lies in the plane, so there is no section line to trace; the four sides and
    // the circle come back as five pieces, each covering its whole segment.
    ASSERT_EQ(5, res.n);
    const int32_t loop[5] = {0, 0, 0, 0, 1}, seg[5] = {0, 1, 2, 3, 0};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(loop[i], res.a[i].bgnloop);
        EXPECT_EQ(seg[i], res.a[i].bgnseg);
        EXPECT_EQ(0.0, res.a[i].bgnprm);
        EXPECT_EQ(loop[i], res.a[i].endloop);
        EXPECT_EQ(1.0, res.a[i].endprm);
        // The curves must be copies, because the face and the result each free their own.
        EXPECT_NE(f.t->loops[loop[i]].edges[seg[i]].uvcrv, res.a[i].uvcv);
    }
}

TEST_F(TsfPlnTrimTest, UntrimmedSurfaceAndSectionBetweenTwoPoints)
{
    SurfacePtr s = Flat();
    Plane pl({1, 0, 0}, -0.5);
    {
        Result res;
        ASSERT_EQ(0, itCalcIntSurfAndPlane(&kCalc, 1e-6, pl.p, s.get(), &res.n, &res.a));
        ASSERT_EQ(1, res.n);
        EXPECT_EQ(-1, res.a[0].bgnloop);
        const V3 a = At(res.a[0].uvcv, Param(res.a[0].uvcv, 0)), b = At(res.a[0].uvcv, Param(res.a[0].uvcv, 1));
        // The direction of the section is left open, so only the length in v is compared.
        EXPECT_NEAR(1.0, std::fabs(a[1] - b[1]), 1e-6);
    }
    {
        Result res;
        const double a[2] = {0.5, 0.2}, b[2] = {0.5, 0.7};
        ASSERT_EQ(0, itFitIntCurveOntoSurfBetween2UvPoints(&kCalc, 1e-6, pl.p, s.get(), a, b, &res.n, &res.a));
        ASSERT_EQ(1, res.n);
        const V3 p = At(res.a[0].xyzcv, Param(res.a[0].xyzcv, 0)), q = At(res.a[0].xyzcv, Param(res.a[0].xyzcv, 1));
        EXPECT_NEAR(0.5, std::fabs(p[1] - q[1]), 1e-6);
        // The ends v = 0.2 and 0.7 have the middle 0.45; together with the length 0.5 this fixes
        // both ends without fixing their order.
        EXPECT_NEAR(0.45, 0.5 * (p[1] + q[1]), 1e-6);
    }
    int32_t n = 7;
    IT_PLANE_INT_CURVE* a = nullptr;
    // Null arguments must give a return code: 99 for a missing trimmed surface in itTsfPln, 1 for
    // a missing count or list in the other two calls.
    EXPECT_EQ(99, itTsfPln(&kCalc, 1e-6, pl.p, nullptr, &n, &a));
    EXPECT_EQ(1, itCalcIntSurfAndPlane(&kCalc, 1e-6, pl.p, s.get(), nullptr, &a));
    EXPECT_EQ(1, itTrimIntCurveByEdges(&kCalc, 1e-6, pl.p, nullptr, &n, nullptr));
}

TEST_F(TsfPlnTrimTest, FittingStopsAtTheNestingLimit)
{
    SurfacePtr s = Flat();
    Plane pl({1, 0, 0}, -0.5);
    IT_PLANE_DATA d{};
    ASSERT_EQ(0, st_AllocPlaneData(1e-6, pl.p, &d));
    IT_PATCH* p = alloc_patch(s.get());
    const double adWork[3] = {1e-6, 1e-12, 1e-5};
    const double a[3] = {0.5, 0.2, 0}, b[3] = {0.5, 0.7, 0}, P0[3] = {0.5, 0.2, 0}, P1[3] = {0.5, 0.7, 0};
    // On the flat surface the derivatives are the same everywhere, so one pair serves for both
    // ends of the section.
    const double Su[3] = {1, 0, 0}, Sv[3] = {0, 1, 0}, box[4] = {0, 0, 1, 1};
    // Tries the last permitted depth and the first refused one. The counter must come back
    // unchanged in both cases, and code 100 reports the limit.
    for (int iDepth : {IT_FIT_MAX_DEPTH - 1, IT_FIT_MAX_DEPTH}) {
        int iCounter = iDepth, iDir = IT_DIR_UNDECIDED;
        const int rc = st_fit_cv(p, &d, 1, 0, adWork, 2e-7, 1e-14, 1e-6, a, b, P0, P1, Su, Sv, Su, Sv, box,
                                 &iCounter, &iDir);
        EXPECT_EQ(iDepth, iCounter);
        EXPECT_EQ(iDepth < IT_FIT_MAX_DEPTH ? 0 : 100, rc) << iDepth;
    }
    // The patch holds the curve of the successful call alone; the refused call must not have added
    // one.
    EXPECT_EQ(1, p->ncv);
    // The surface belongs to s, so it is detached before the patch is freed.
    p->surf = nullptr;
    free_patch(p);
    st_FreePlaneData(&d);
}

// The section of the whole bump is one closed curve starting at (0.724,
// 0.5); the trimmed pipeline would cut the surface down to the loops first.
TEST_F(TsfPlnTrimTest, ClosedSectionCutByLoops)
{
    const struct {
        const char* name;
        Rect rect;
        int32_t nPieces;
        // At height 0.2 the curve is symmetric about u = 0.5 and v = 0.5, so a rectangle ending on
        // such a line keeps exactly half. Halves that contain the start point inside check that
        // the parts on both sides of the start are joined into one piece.
        double dShare;  // of the section's length, by symmetry; 0 not checked
    } cases[] = {
        {"leaves the square 8 times", {0.3, 0.3, 0.7, 0.7}, 4, 0.0},
        {"upper half, start on the loop", {0.2, 0.5, 0.9, 0.9}, 1, 0.5},
        {"lower half, start on the loop", {0.2, 0.1, 0.9, 0.5}, 1, 0.5},
        {"right half, start inside", {0.5, 0.1, 0.9, 0.9}, 1, 0.5},
        {"left half, start outside", {0.1, 0.1, 0.5, 0.9}, 1, 0.5},
        {"all inside", {0.1, 0.1, 0.9, 0.9}, 1, 1.0},
    };
    // Sums 400 chords for each piece. The whole and the trimmed curves are measured alike, so the
    // shares can be compared within 1e-3.
    auto Length = [](const Result& r) {
        double d = 0.0;
        for (int32_t i = 0; i < r.n; ++i) {
            const NW_CURVE* c = r.a[i].xyzcv;
            V3 a = At(c, Param(c, 0.0));
            for (int k = 1; k <= 400; ++k) {
                const V3 b = At(c, Param(c, k / 400.0));
                d += std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                               (a[2] - b[2]) * (a[2] - b[2]));
                a = b;
            }
        }
        return d;
    };
    Plane pl({0, 0, 1}, -0.2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Face f(true, 0.0, c.rect);
        Result res;
        Untrimmed(f, pl, res);
        ASSERT_EQ(1, res.n);
        // Measured before trimming, because the call below replaces the list in res.
        const double dWhole = Length(res);
        ASSERT_EQ(0, itTrimIntCurveByEdges(&kCalc, 1e-6, pl.p, f.t, &res.n, &res.a));
        EXPECT_EQ(c.nPieces, res.n);
        ExpectOnPlaneAndInside(f, pl, 0.0, c.rect, res);
        if (c.dShare > 0.0) {
            EXPECT_NEAR(c.dShare * dWhole, Length(res), 1e-3);
        }
    }
}

// Length of the part of {n . S(u, v) + d = 0} inside the face by marching
// squares over the exact bump S = (u, v, z(u, v)); each piece end loses up
// to one segment.
double ContourLengthInside(const Plane& pl, double r, int nGrid)
{
    const double h = 1.0 / nGrid;
    auto S = [](double u, double v) { return V3{u, v, BumpZ(u, v)}; };
    auto F = [&](double u, double v) { return pl.Dist(S(u, v)); };
    // Two rows of values suffice: the upper row of one strip is the lower row of the next, so they
    // are swapped instead of being evaluated again.
    std::vector<double> row0(nGrid + 1), row1(nGrid + 1);
    for (int i = 0; i <= nGrid; ++i)
        row0[i] = F(i * h, 0.0);
    double dLen = 0.0;
    for (int j = 0; j < nGrid; ++j) {
        for (int i = 0; i <= nGrid; ++i)
            row1[i] = F(i * h, (j + 1) * h);
        for (int i = 0; i < nGrid; ++i) {
            const double u0 = i * h, v0 = j * h;
            const double f[4] = {row0[i], row0[i + 1], row1[i + 1], row1[i]};
            // The corners go round the cell in the same order as the values in f, so side k joins
            // corner k to the next.
            const double c[4][2] = {{u0, v0}, {u0 + h, v0}, {u0 + h, v0 + h}, {u0, v0 + h}};
            std::vector<V3> x;
            for (int k = 0; k < 4; ++k) {
                const double a = f[k], b = f[(k + 1) % 4];
                // A value of exactly 0 counts as positive. Thus neighbouring cells agree on a
                // shared side and the number of sign changes round a cell is even, which lets the
                // crossings be taken in pairs.
                if ((a < 0.0) != (b < 0.0)) {
                    // Linear interpolation of the zero: a = -1 and b = 3 give s = 0.25. The signs
                    // differ, so a - b is not 0.
                    const double s = a / (a - b);
                    const double* p = c[k];
                    const double* q = c[(k + 1) % 4];
                    x.push_back({p[0] + s * (q[0] - p[0]), p[1] + s * (q[1] - p[1]), 0.0});
                }
            }
            for (size_t k = 0; k + 1 < x.size(); k += 2) {
                if (!InsideFace(x[k][0], x[k][1], r, kSquare, 0.0) ||
                    !InsideFace(x[k + 1][0], x[k + 1][1], r, kSquare, 0.0))
                    continue;
                // The crossings are lifted onto the bump before measuring, since the pieces'
                // length is taken in space and not in (u, v).
                const V3 A = S(x[k][0], x[k][1]), B = S(x[k + 1][0], x[k + 1][1]);
                dLen += std::sqrt((A[0] - B[0]) * (A[0] - B[0]) + (A[1] - B[1]) * (A[1] - B[1]) +
                                  (A[2] - B[2]) * (A[2] - B[2]));
            }
        }
        std::swap(row0, row1);
    }
    return dLen;
}

// Seeded planes through the bump face with a hole: the trimmed pieces lie
// on the plane and inside the face and are as long as the section that
// marching squares finds inside.
TEST_F(TsfPlnTrimTest, SeededPlanesAgainstMarchingSquares)
{
    const double r = 0.15;
    const int nGrid = 1000;
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> uni(-1.0, 1.0), pos(0.2, 0.8);
    int nCut = 0;
    for (int iCase = 0; iCase < 24; ++iCase) {
        // Braces evaluate their values from left to right, so the generator is read in a fixed
        // order and a failing case can be repeated with the same library.
        V3 n = {uni(gen), uni(gen), 2.0 * uni(gen)};
        const double u = pos(gen), v = pos(gen);
        // The offset makes the plane pass through the surface point at (u, v), so it meets the
        // surface. The point may still fall into the hole, so a case without pieces is possible.
        const double d = -(n[0] * u + n[1] * v + n[2] * BumpZ(u, v));
        SCOPED_TRACE(::testing::Message() << "case " << iCase);
        Face f(true, r);
        Plane pl(n, d);
        Result res;
        ASSERT_EQ(0, itTsfPln(&kCalc, 1e-6, pl.p, f.t, &res.n, &res.a));
        ExpectOnPlaneAndInside(f, pl, r, kSquare, res);
        double dPieces = 0.0;
        for (int32_t i = 0; i < res.n; ++i) {
            const NW_CURVE* c = res.a[i].xyzcv;
            V3 a = At(c, Param(c, 0.0));
            for (int k = 1; k <= 2000; ++k) {
                const V3 b = At(c, Param(c, k / 2000.0));
                dPieces += std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                     (a[2] - b[2]) * (a[2] - b[2]));
                a = b;
            }
        }
        const double dRef = ContourLengthInside(pl, r, nGrid);
        // The reference can lose a cell's segment at both ends of each piece. With 2 pieces the
        // allowance is 1e-4 + 0.004 * 2 = 0.0081.
        EXPECT_NEAR(dRef, dPieces, 1e-4 + 4.0 / nGrid * res.n);
        // The loss works in one direction, so the reference may exceed the pieces by no more than
        // the small tolerance.
        EXPECT_LE(dRef, dPieces + 1e-4);
        nCut += res.n > 0 ? 1 : 0;
    }
    // Guards against a run in which most planes miss the face and the comparison proves little.
    EXPECT_GT(nCut, 12);
}

TEST_F(TsfPlnTrimTest, FailedTrimmingLeavesTheCallersCurves)
{
    const struct {
        const char* name;
        std::function<void(Face&, Result&)> spoil;
    } cases[] = {
        {"segment without uv curve", [](Face& f, Result&) { nwFreNbs(&f.t->loops[1].edges[0].uvcrv); }},
        {"entry without space curve after a good one",
         [](Face&, Result& r) {
             // A copy of the good entry first, so that the failure comes after an append.
             IT_PLANE_INT_CURVE* a = static_cast<IT_PLANE_INT_CURVE*>(std::realloc(r.a, 2 * sizeof(*a)));
             ASSERT_NE(nullptr, a);
             // Stored at once, because realloc may have moved the list and the old address is then
             // no longer valid.
             r.a = a;
             // The plain copy shares both curve pointers with the first entry. The space curve is
             // cleared and the uv curve duplicated, otherwise freeing the list would free them
             // twice. The count is raised last, when the second entry is complete.
             a[1] = a[0];
             a[1].xyzcv = nullptr;
             ASSERT_EQ(0, nwCpyNbs(a[0].uvcv, &a[1].uvcv));
             r.n = 2;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Face f(false, 0.1);
        Plane pl({1, 0, 0}, -0.5);
        Result res;
        Untrimmed(f, pl, res);
        c.spoil(f, res);
        const int32_t n = res.n;
        IT_PLANE_INT_CURVE* a = res.a;
        // Copies the entries but not the curves behind them, which is enough to see whether a
        // pointer was exchanged.
        std::vector<IT_PLANE_INT_CURVE> before(a, a + n);
        const V3 mid = At(a[0].uvcv, Param(a[0].uvcv, 0.5));
        EXPECT_EQ(1, itTrimIntCurveByEdges(&kCalc, 1e-6, pl.p, f.t, &res.n, &res.a));
        EXPECT_EQ("itTrimIntCurveByEdges", TopError().name);
        ASSERT_EQ(n, res.n);
        ASSERT_EQ(a, res.a);
        for (int32_t i = 0; i < n; ++i) {
            EXPECT_EQ(before[i].uvcv, res.a[i].uvcv);
            EXPECT_EQ(before[i].xyzcv, res.a[i].xyzcv);
        }
        const V3 again = At(res.a[0].uvcv, Param(res.a[0].uvcv, 0.5));
        // Compared exactly: a failed call has to leave the caller's curve untouched, not merely
        // close to what it was.
        EXPECT_EQ(mid, again);
        // Clears the pushed error so that the next case starts with an empty stack.
        erClear();
    }
}

TEST_F(TsfPlnTrimTest, FailedTrimmingInsideTheSectionHandsOutNothing)
{
    Face f(false, 0.1);
    nwFreNbs(&f.t->loops[0].edges[2].uvcrv);
    Plane pl({1, 0, 0}, -0.5);
    int32_t n = 3;
    // Both outputs start with values that are plainly wrong, so the test shows that the failing
    // call resets them. The pointer only has to differ from null and must not be followed.
    IT_PLANE_INT_CURVE* a = reinterpret_cast<IT_PLANE_INT_CURVE*>(&n);
    EXPECT_EQ(5, itTsfPln(&kCalc, 1e-6, pl.p, f.t, &n, &a));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, a);
}

TEST_F(TsfPlnTrimTest, PointEntriesAndEmptyLists)
{
    Face f(false, 0.1);
    Plane pl({1, 0, 0}, -0.5);
    double adPair[2] = {0, 0}, dFit = 0;
    nfGetTol(adPair, &dFit);
    const double adWork[3] = {adPair[0], adPair[1], dFit};
    IT_PLANE_DATA d{};
    ASSERT_EQ(0, st_AllocPlaneData(1e-6, pl.p, &d));
    // Points at (0.3, 0.3) inside, (0.5, 0.5) in the hole, (0.05, 0.5) outside.
    const double uv[3][2] = {{0.3, 0.3}, {0.5, 0.5}, {0.05, 0.5}};
    Result res;
    int32_t nCap = 0;
    for (const auto& p : uv) {
        // A point entry is given as two lines of no length, one in (u, v) and one in space,
        // together with the point itself.
        NW_CURVE* c = Line({p[0], p[1], 0}, {p[0], p[1], 0}, 2).release();
        NW_CURVE* x = Line({p[0], p[1], 0}, {p[0], p[1], 0}).release();
        const double P[3] = {p[0], p[1], 0};
        ASSERT_EQ(0, st_AppendResultCurve(c, x, 0, 0, 0.0, 0, 0, 1.0, 1, P, &res.a, &nCap, &res.n));
    }
    ASSERT_EQ(0, st_TrimSurfPlaneIntCurves(f.t, &d, adWork, 2e-7, 1e-14, 1e-6, &res.n, &res.a));
    // The hole and the outside remove two points. The one kept, (0.3, 0.3), is not on the plane x
    // = 0.5, so position in the face alone decides here.
    ASSERT_EQ(1, res.n);
    EXPECT_EQ(1, res.a[0].pntflg);
    EXPECT_EQ(0.3, res.a[0].pnt[0]);
    // The surviving point comes back with no loop and the parameter -1, although other values were
    // passed when it was appended.
    EXPECT_EQ(-1, res.a[0].bgnloop);
    EXPECT_EQ(-1.0, res.a[0].endprm);
    // An empty list stays empty.
    int32_t n = 0;
    IT_PLANE_INT_CURVE* a = nullptr;
    EXPECT_EQ(0, st_TrimSurfPlaneIntCurves(f.t, &d, adWork, 2e-7, 1e-14, 1e-6, &n, &a));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, a);
    st_FreePlaneData(&d);
}

} // namespace
