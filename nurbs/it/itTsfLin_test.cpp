/*
 * Builds a flat square face with a round hole and runs the line intersection, the loop sampling
 * and the point classification on it. The surface is affine, so a vertical line over (u, v) must
 * come back with those same parameters, and the expected results can be worked out by hand. Output
 * pointers are often preset to a non-null dummy, which shows that the called function itself wrote
 * the null. Returned blocks are freed with free(), while the face releases its surface and curves
 * in its destructor.
 */
#include "nurbs/it/itTsfLin.h"

#include "nurbs/it/IntersectTestSupport.h"
#include "nurbs/sf/sf_boundary.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace ittest;

// S(u, v) = (100 u, 100 v, 0): the loops' space polygons are long enough to
// be sampled finely.
const double kScale = 100.0;

SurfacePtr Flat()
{
    const double s = kScale;
    // The poles run through v first: the second one, (0, 100, 0), belongs to u = 0, v = 1.
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, s, 0, 1}, {s, 0, 0, 1}, {s, s, 0, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

// Lifts a parameter curve into space by mapping its poles. Because S is affine, keeping knots and
// weights makes both curves agree at equal parameters. Rational poles are divided by their weight
// before scaling.
CurvePtr Scaled(const NW_CURVE* uv)
{
    std::vector<V4> p;
    const int32_t nc = uv->ratflg ? 3 : 2;
    for (int32_t i = 0; i < uv->ncpnt; ++i) {
        const double* q = uv->cpnt + i * nc;
        const double w = uv->ratflg ? q[2] : 1.0;
        p.push_back({kScale * q[0] / w, kScale * q[1] / w, 0.0, w});
    }
    return MakeCurve(uv->mord, p, std::vector<double>(uv->knot, uv->knot + uv->mord + uv->ncpnt), 3, uv->ratflg);
}

// Square [0.1, 0.9]^2 with a round hole of radius 0.1 about the centre
// (reversed segment), and an optional empty third loop.
struct Face {
    NF_TRIM_SF* t = nullptr;
    explicit Face(bool bEmptyLoop = false)
    {
        EXPECT_EQ(0, nfAllocTrimSf(bEmptyLoop ? 3 : 2, &t));
        // The face takes over the surface and the curves released below; nfFreeTrimSf in the
        // destructor frees them.
        t->srf = Flat().release();
        const double c[4][2] = {{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}};
        EXPECT_EQ(0, nfAllocTrimSfLoop(t, 0, 4));
        for (int i = 0; i < 4; ++i) {
            NF_TRIM_EDGE& e = t->loops[0].edges[i];
            e.uvcrv = Line({c[i][0], c[i][1], 0}, {c[(i + 1) % 4][0], c[(i + 1) % 4][1], 0}, 2).release();
            e.crv3d = Scaled(e.uvcrv).release();
        }
        EXPECT_EQ(0, nfAllocTrimSfLoop(t, 1, 1));
        NF_TRIM_EDGE& h = t->loops[1].edges[0];
        h.dirflg = 1;
        h.uvcrv = Circle({0.5, 0.5, 0}, 0.1, 2).release();
        h.crv3d = Scaled(h.uvcrv).release();
    }
    ~Face() { nfFreeTrimSf(&t); }
};

NW_LINE Vertical(double u, double v)
{
    NW_LINE l{};
    l.type = 1;
    l.origin[0] = kScale * u;
    l.origin[1] = kScale * v;
    // Starting at z = -1 with direction (0, 0, 1), the line meets the plane z = 0 at t = 1, the
    // middle of its range 0 to 2.
    l.origin[2] = -1.0;
    l.dirvec[2] = 1.0;
    l.tbgn = 0.0;
    l.tend = 2.0;
    return l;
}

class TsfLinTest : public IntersectTest {};

TEST_F(TsfLinTest, LinesThroughAFaceWithAHole)
{
    const struct {
        const char* name;
        double u, v;
        // Expected number of kept points. For example (0.5, 0.35) is 0.15 from the hole's centre,
        // outside its radius 0.1, so it stays.
        int32_t n;
    } cases[] = {
        {"inside", 0.3, 0.3, 1},     {"inside near the hole", 0.5, 0.35, 1}, {"in the hole", 0.5, 0.5, 0},
        {"outside", 0.05, 0.5, 0},   {"on the outer loop", 0.1, 0.5, 1},    {"beside the surface", 2.0, 0.5, 0},
    };
    for (bool bEmpty : {false, true}) {
        Face f(bEmpty);
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << (bEmpty ? " with an empty loop" : ""));
            const NW_LINE l = Vertical(c.u, c.v);
            int32_t n = -1;
            IT_SURF_LINE_POINT* p = reinterpret_cast<IT_SURF_LINE_POINT*>(&n);
            ASSERT_EQ(0, itTsfLin(&kTol, f.t, &l, &n, &p));
            EXPECT_EQ(c.n, n);
            EXPECT_EQ(n == 0, p == nullptr);
            if (n == 1) {
                EXPECT_NEAR(c.u, p[0].u, 1e-8);
                EXPECT_NEAR(c.v, p[0].v, 1e-8);
                EXPECT_NEAR(1.0, p[0].t, 1e-6);
            }
            std::free(p);
        }
    }
}

TEST_F(TsfLinTest, BadInputLeavesNullOutputs)
{
    Face f;
    const NW_LINE l = Vertical(0.3, 0.3);
    // Zero-initialised, so its surface pointer is null and the call must answer 6.
    NF_TRIM_SF zNoSurf{};
    const struct {
        const NF_TRIM_SF* t;
        const NW_LINE* l;
        int rc;
    } cases[] = {{nullptr, &l, 2}, {f.t, nullptr, 5}, {&zNoSurf, &l, 6}};
    for (const auto& c : cases) {
        int32_t n = 7;
        IT_SURF_LINE_POINT* p = reinterpret_cast<IT_SURF_LINE_POINT*>(&n);
        EXPECT_EQ(c.rc, itTsfLin(&kTol, c.t, c.l, &n, &p));
        EXPECT_EQ(0, n);
        EXPECT_EQ(nullptr, p);
        EXPECT_EQ("itTsfLin", TopError().name);
        EXPECT_EQ(c.rc, TopError().code);
        erClear();
    }
}

TEST_F(TsfLinTest, LoopPolygonsSampleEachSegmentFromItsLoopStart)
{
    Face f(true);
    // A short segment (polygon length below 2) and a very long one.
    NF_TRIM_EDGE& e0 = f.t->loops[0].edges[0];
    // Just the space curve is exchanged; the parameter curve stays. The count below therefore
    // follows the length in space, while the (u, v) positions still follow the square.
    nwFreNbs(&e0.crv3d);
    e0.crv3d = Line({0, 0, 0}, {1.5, 0, 0}).release();
    NF_TRIM_EDGE& e1 = f.t->loops[0].edges[1];
    nwFreNbs(&e1.crv3d);
    e1.crv3d = Line({0, 0, 0}, {5000, 0, 0}).release();
    int32_t nLoop = -1;
    int32_t* pn = nullptr;
    double* pd = nullptr;
    ASSERT_EQ(0, itCrUVPntAry(&kTol, f.t, &nLoop, &pn, &pd));
    ASSERT_EQ(3, nLoop);
    // Samples per segment: 3 for length 1.5, 2000 for length 5000 and 80 for each untouched side
    // of length 0.8 * 100; the last 1 is the repeated start point.
    EXPECT_EQ(3 + 2000 + 80 + 80 + 1, pn[0]);
    EXPECT_EQ(0, pn[2]);
    double dLen = 0.0;
    ASSERT_EQ(0, nwPolygonLength(f.t->loops[1].edges[0].crv3d, &dLen));
    EXPECT_EQ(static_cast<int32_t>(dLen) + 1, pn[1]);
    // The outer loop starts at (0.1, 0.1) and closes there; its second
    // segment starts at (0.9, 0.1) after the three samples of the first.
    EXPECT_EQ(0.1, pd[0]);
    EXPECT_EQ(0.1, pd[1]);
    // Three samples divide the side from u = 0.1 to 0.9 into steps of 0.8 / 3, so the second one
    // lies at about 0.367.
    EXPECT_NEAR(0.1 + 0.8 / 3, pd[2], 1e-12);
    EXPECT_NEAR(0.9, pd[6], 1e-12);
    EXPECT_EQ(pd[0], pd[2 * (pn[0] - 1)]);
    // The reversed circle runs from the end of its curve: clockwise.
    const double* h = pd + 2 * pn[0];
    EXPECT_NEAR(0.6, h[0], 1e-12);
    EXPECT_NEAR(0.5, h[1], 1e-12);
    // h[3] is the v of the second sample; a counter-clockwise run from (0.6, 0.5) would take it
    // above 0.5.
    EXPECT_LT(h[3], 0.5);
    std::free(pn);
    std::free(pd);

    NF_TRIM_SF* pzNone = nullptr;
    ASSERT_EQ(0, nfAllocTrimSf(0, &pzNone));
    pzNone->srf = Flat().release();
    nLoop = 5;
    pn = reinterpret_cast<int32_t*>(&nLoop);
    pd = reinterpret_cast<double*>(&nLoop);
    EXPECT_EQ(0, itCrUVPntAry(&kTol, pzNone, &nLoop, &pn, &pd));
    EXPECT_EQ(0, nLoop);
    EXPECT_EQ(nullptr, pn);
    EXPECT_EQ(nullptr, pd);
    nfFreeTrimSf(&pzNone);
}

TEST_F(TsfLinTest, ClassificationKeepsOrderAndSkipsEmptyLoops)
{
    // Outer square [0, 1]^2, an empty loop, a hole [0.4, 0.6]^2.
    const int32_t an[3] = {5, 0, 5};
    // The polygons lie back to back: the outer one fills the first 10 values, the empty loop takes
    // none, and the hole starts at ad + 10.
    const double ad[20] = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0.4, 0.4, 0.4, 0.6, 0.6, 0.6, 0.6, 0.4, 0.4, 0.4};
    IT_SURF_LINE_POINT pts[4] = {};
    // In turn: inside, in the hole, outside the square, on the hole's edge u = 0.4. Each t is set
    // to the index, so the kept points can be told apart.
    const double uv[4][2] = {{0.2, 0.2}, {0.5, 0.5}, {1.5, 0.5}, {0.4, 0.5}};
    for (int i = 0; i < 4; ++i) {
        pts[i].u = uv[i][0];
        pts[i].v = uv[i][1];
        pts[i].t = i;
    }
    const double adTol[2] = {1e-9, 1e-12};
    int32_t n = -1;
    IT_SURF_LINE_POINT* p = nullptr;
    ASSERT_EQ(0, itChkPntInOutN(adTol, 3, an, ad, 4, pts, &n, &p));
    ASSERT_EQ(2, n);
    EXPECT_EQ(0.0, p[0].t);
    EXPECT_EQ(3.0, p[1].t);  // on the hole's polygon
    std::free(p);
    p = reinterpret_cast<IT_SURF_LINE_POINT*>(&n);
    EXPECT_EQ(0, itChkPntInOutN(adTol, 3, an, ad, 0, pts, &n, &p));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, p);
    // Nothing kept: null.
    EXPECT_EQ(0, itChkPntInOutN(adTol, 3, an, ad, 1, pts + 1, &n, &p));
    EXPECT_EQ(nullptr, p);
}

} // namespace
