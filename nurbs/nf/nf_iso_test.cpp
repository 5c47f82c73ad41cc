/*
 * Checks the iso-parameter curves against the surface they are cut from. Points on the curve are
 * compared with surface points at the same parameters, so no expected coordinates are written
 * down. The other cases cover snapping and clamping of the fixed value, the rational flag, the
 * type and closed marks, and the range errors with their stack entries. Both routes, the tolerant
 * nfNbsUvv pair and the exact nfUisoCv pair, run on the same small nets.
 */
#include "nurbs/nf/nf_iso.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace evaltest;

namespace {

// Biquadratic-by-cubic net over u [0, 0.4, 1] and v [0, 0.5, 1], rational
// when asked (weights varying in both directions).
SurfacePtr Net(bool bRational)
{
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j)
            v.push_back({i + 0.25 * j, j - 0.1 * i * i, std::sin(i + 0.5 * j), bRational ? 1.0 + 0.1 * ((i + j) % 3) : 1.0});
    SurfacePtr s = MakeSurface(3, 4, 4, 5, v, {0, 0, 0, 0.4, 1, 1, 1}, {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    s->uratflg = s->vratflg = bRational ? 1 : 0;
    return s;
}

// The curve keeps the knots of its running direction, so its parameter t is also the surface's
// free parameter. Eleven samples cover both spans and the knot between them at 0.4 or 0.5.
void ExpectCurveOnSurface(const NW_CURVE* c, const NF_SURFACE* s, bool bAlongU, double dFixed)
{
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        double a[3], b[3];
        ASSERT_EQ(0, ap_GtPtVc(&kTol, 0, t, c, a, nullptr, nullptr));
        ASSERT_EQ(0, ap_GtPtVc(&kTol, 0, bAlongU ? t : dFixed, bAlongU ? dFixed : t, s, b, nullptr, nullptr));
        ExpectNear3({b[0], b[1], b[2]}, a, 1e-13);
    }
}

using IsoTest = EvalTest;

} // namespace

TEST_F(IsoTest, IsoCurvesLieOnTheSurface)
{
    for (bool bRat : {false, true}) {
        SurfacePtr s = Net(bRat);
        NW_CURVE* pz = nullptr;
        // The v argument is ignored when u is fixed.
        ASSERT_EQ(0, nfNbsUvv(&kTol, 1, 0.3, 0.0, s.get(), &pz));
        // The smart pointer takes the curve over, which is why pz can be cleared and reused.
        CurvePtr c1(pz);
        // A curve along v takes order 4 and five points from the v direction.
        EXPECT_EQ(4, c1->mord);
        EXPECT_EQ(5, c1->ncpnt);
        ExpectCurveOnSurface(c1.get(), s.get(), false, 0.3);
        pz = nullptr;
        ASSERT_EQ(0, nfcNbsUvv(&kTol, 2, 0.0, 0.7, s.get(), &pz));
        CurvePtr c2(pz);
        EXPECT_EQ(3, c2->mord);
        ExpectCurveOnSurface(c2.get(), s.get(), true, 0.7);
        EXPECT_EQ(bRat ? 1 : 0, c2->ratflg);
        pz = nullptr;
        ASSERT_EQ(0, nfUisoCv(s.get(), 0.7, &pz));
        CurvePtr c3(pz);
        ExpectCurveOnSurface(c3.get(), s.get(), true, 0.7);
        pz = nullptr;
        ASSERT_EQ(0, nfVisoCv(s.get(), 0.3, &pz));
        CurvePtr c4(pz);
        ExpectCurveOnSurface(c4.get(), s.get(), false, 0.3);
        // The net carries no analytic type and is no 2 by 2 case, so no type is marked.
        EXPECT_EQ(-1, c4->type);
    }
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(IsoTest, FixedValueSnapsToKnotsAndBoundary)
{
    SurfacePtr s = Net(false);
    NW_CURVE* pz = nullptr;
    // Snapping makes both calls evaluate at exactly 0.4, so the points are compared for equality,
    // not nearness.
    ASSERT_EQ(0, nfNbsUvv(&kTol, 1, 0.4 - 5e-13, 0.0, s.get(), &pz));
    CurvePtr a(pz);
    pz = nullptr;
    ASSERT_EQ(0, nfNbsUvv(&kTol, 1, 0.4, 0.0, s.get(), &pz));
    CurvePtr b(pz);
    for (int k = 0; k < 4 * 5; ++k)
        EXPECT_EQ(b->cpnt[k], a->cpnt[k]);
    // Slightly beyond the u range: the boundary column itself.
    pz = nullptr;
    ASSERT_EQ(0, nfNbsUvv(&kTol, 1, 1.0 + 5e-13, 0.0, s.get(), &pz));
    CurvePtr e(pz);
    for (int j = 0; j < 5; ++j)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(s->cpnt[(3 + j * 4) * 4 + c], e->cpnt[j * 4 + c], 1e-15);

    struct Case {
        int dir;
        double u, v;
        int code;
        const char* comment;
    };
    // -1e-11 is already outside the tolerance, while 5e-13 beyond the end was accepted above;
    // together they bracket undflw.
    const Case aCase[] = {{1, -1e-11, 0, 11, "u parameter out of range (<u0)"},
                          {1, 1.1, 0, 12, "u parameter out of range (>u1)"},
                          {2, 0, -0.5, 13, "v parameter out of range (<v0)"},
                          {2, 0, 1.5, 14, "v parameter out of range (>v1)"},
                          {3, 0, 0, 2, "direction flag (should be 1 or 2)"}};
    for (const Case& k : aCase) {
        erClear();
        // A non-null marker shows that the function itself clears the out pointer. It must never
        // be freed or followed.
        pz = reinterpret_cast<NW_CURVE*>(8);
        EXPECT_EQ(2, nfNbsUvv(&kTol, k.dir, k.u, k.v, s.get(), &pz));
        EXPECT_EQ(nullptr, pz);
        // The first entry carries the detailed code from the shared body; the public function adds
        // its own entry on top and returns 2.
        EXPECT_EQ(k.code, ErrorAt(0).code);
        EXPECT_EQ(k.comment, ErrorAt(0).comment);
        EXPECT_EQ("st_nfNbsUvv", TopError().comment);
    }
}

TEST_F(IsoTest, RationalFlagFromBlendedWeights)
{
    // Weights depending on the u index only: a v-fixed curve blends them to
    // one weight per point, the u-fixed curve sees them vary.
    std::vector<V4> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            v.push_back({double(i), double(j), 0, i == 1 ? 2.0 : 1.0});
    SurfacePtr s = MakeSurface(3, 3, 3, 3, v, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
    // Both flags start at 0, so a 1 on a curve can come only from its blended weights.
    s->uratflg = 0;
    s->vratflg = 0;
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nfNbsUvv(&kTol, 1, 0.5, 0, s.get(), &pz));
    CurvePtr along_v(pz);
    EXPECT_EQ(0, along_v->ratflg);
    // The common weight is divided out, so exactly 1 remains.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(1.0, along_v->cpnt[4 * k + 3]);
    ExpectCurveOnSurface(along_v.get(), s.get(), false, 0.5);
    pz = nullptr;
    ASSERT_EQ(0, nfNbsUvv(&kTol, 2, 0, 0.5, s.get(), &pz));
    CurvePtr along_u(pz);
    EXPECT_EQ(1, along_u->ratflg);
    ExpectCurveOnSurface(along_u.get(), s.get(), true, 0.5);
}

TEST_F(IsoTest, TypeAndClosedFlagMarkedFromTheSurface)
{
    SurfacePtr bilinear = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}}, {0, 0, 1, 1},
                                      {0, 0, 1, 1});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nfUisoCv(bilinear.get(), 0.5, &pz));
    CurvePtr line(pz);
    EXPECT_EQ(NW_TYPE_LINE, line->type);

    SurfacePtr s = Net(false);
    // The net is no real sphere. The mark alone decides the type, which is what this case checks.
    s->type = NF_TYPE_SPHERE;
    s->uclsflg = 2;
    pz = nullptr;
    ASSERT_EQ(0, nfUisoCv(s.get(), 0.2, &pz));
    CurvePtr circ(pz);
    EXPECT_EQ(NW_TYPE_CIRCLE, circ->type);
    // A closed flag of 2 is copied from u, the direction the curve runs along.
    EXPECT_EQ(2, circ->clsflg);
    EXPECT_EQ(0, circ->ratflg);

    // Cylinder: quadratic around, linear along the axis.
    std::vector<V4> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({double(i), double(i * i), double(j), 1});
    SurfacePtr cyl = MakeSurface(3, 2, 3, 2, v, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    cyl->type = NF_TYPE_CYLINDER;
    pz = nullptr;
    ASSERT_EQ(0, nfUisoCv(cyl.get(), 0.5, &pz));
    CurvePtr ring(pz);
    // Around the cylinder the curve has order 3 and the other direction is order 2 with two
    // points, which meets the circle rule.
    EXPECT_EQ(NW_TYPE_CIRCLE, ring->type);
    EXPECT_EQ(-1, ring->clsflg);
    pz = nullptr;
    ASSERT_EQ(0, nfVisoCv(cyl.get(), 0.5, &pz));
    CurvePtr ruling(pz);
    // Along the axis the curve has order 2 and two points, and the line rule is tested before the
    // cylinder rule.
    EXPECT_EQ(NW_TYPE_LINE, ruling->type);
}

TEST_F(IsoTest, ExactRangeWithoutTolerance)
{
    SurfacePtr s = Net(false);
    NW_CURVE* pz = nullptr;
    // One undflw beyond the end is refused here, whereas nfNbsUvv clamps such small overshoots.
    EXPECT_EQ(2, nfUisoCv(s.get(), 1.0 + kTol.undflw, &pz));
    EXPECT_EQ("v parameter out of range", TopError().comment);
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(2, nfVisoCv(s.get(), -kTol.undflw, &pz));
    EXPECT_EQ("=u parameter out of range", TopError().comment);
    EXPECT_EQ("nfVisoCv", TopError().name);
    EXPECT_EQ(1, nfUisoCv(nullptr, 0.5, &pz));
    EXPECT_EQ("illegal inputs ( srfp == NULL )", TopError().comment);
    // The end value itself is valid and must be evaluated in the last span.
    ASSERT_EQ(0, nfUisoCv(s.get(), 1.0, &pz));
    CurvePtr end(pz);
    ExpectCurveOnSurface(end.get(), s.get(), true, 1.0);
}
