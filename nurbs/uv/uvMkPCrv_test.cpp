// Parameter curves through the normalised surface: boundary curves, spans
// that collapse, and the result mapped back into the surface's ranges.
#include "nurbs/uv/uvMkPCrv.h"

#include "nurbs/uv/UvCurveTestSupport.h"
#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/uvUv3dc.h"

#include <gtest/gtest.h>

namespace {

using namespace uvcurvetest;

class NormalisedBuilder : public FitTest {};

struct Out {
    CurvePtr uv;
    double accuracy = -1.0;
    int32_t pole = -1, seam = -1;
    int code = -1;
};

Out Build(NF_SURFACE* pzS, const NW_CURVE* pzC, int32_t iBnd)
{
    Out o;
    NW_CURVE* pz = nullptr;
    o.code = uvMkPCrv(pzS, pzC, iBnd, &pz, &o.accuracy, &o.pole, &o.seam);
    o.uv.reset(pz);
    return o;
}

// Ranges [2, 4] x [10, 20] over the square [0, 4] x [0, 2] of z = 0.
SurfacePtr OffsetPlane()
{
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}, {4, 2, 0, 1}}, {2, 2, 4, 4},
                       {10, 10, 20, 20});
}

TEST_F(NormalisedBuilder, CurveOnBoundaryIsTheBoundaryLine)
{
    SurfacePtr pz = OffsetPlane();
    CurvePtr c = Line({0, 0.5, 0}, {0, 1.5, 0});  // on u = 2 (x = 0)
    const Out o = Build(pz.get(), c.get(), 1);
    ASSERT_EQ(0, o.code);
    EXPECT_EQ(0, o.pole);
    EXPECT_EQ(0, o.seam);
    EXPECT_EQ(0.0, o.accuracy);
    ASSERT_EQ(2, o.uv->ncpnt);
    EXPECT_DOUBLE_EQ(2.0, o.uv->cpnt[0]);
    EXPECT_DOUBLE_EQ(2.0, o.uv->cpnt[2]);
    EXPECT_LT(ImageGap(pz.get(), o.uv.get(), c.get()), 1e-9);
}

// A cubic of two spans maps back into the surface's own ranges.
TEST_F(NormalisedBuilder, ResultLiesInTheSurfaceRanges)
{
    SurfacePtr pz = OffsetPlane();
    CurvePtr c = MakeCurve(4, {{0.5, 0.2, 0, 1}, {1, 1.8, 0, 1}, {2, 0.4, 0, 1}, {3, 1.5, 0, 1}, {3.6, 1.2, 0, 1}},
                           Clamped(4, {0.5}));
    const Out o = Build(pz.get(), c.get(), 0);
    ASSERT_EQ(0, o.code);
    EXPECT_EQ(0.0, o.accuracy);
    const double a = RangeStart(o.uv.get()), b = RangeEnd(o.uv.get());
    for (int k = 0; k <= 100; ++k) {
        const Uv q = UvAt(o.uv.get(), a + (b - a) * k / 100);
        EXPECT_GE(q[0], 2.0 - 1e-9) << k;
        EXPECT_LE(q[0], 4.0 + 1e-9) << k;
        EXPECT_GE(q[1], 10.0 - 1e-9) << k;
        EXPECT_LE(q[1], 20.0 + 1e-9) << k;
        EXPECT_LT(DistToCurve(c.get(), EvalSurface(pz.get(), q[0], q[1]), 400), 1e-5) << k;
    }
}

// A span of zero length between two knots is dropped and the spans around
// it joined; a curve that is all such spans fails.
TEST_F(NormalisedBuilder, DegenerateSpansAreDropped)
{
    SurfacePtr pz = OffsetPlane();
    // Order 2: (1, 0.5) to (2, 1), stays there over [1, 2], then to (3, 0.5).
    CurvePtr c = MakeCurve(2, {{1, 0.5, 0, 1}, {2, 1, 0, 1}, {2, 1, 0, 1}, {3, 0.5, 0, 1}}, {0, 0, 1, 2, 3, 3});
    const Out o = Build(pz.get(), c.get(), 0);
    ASSERT_EQ(0, o.code);
    const double a = RangeStart(o.uv.get()), b = RangeEnd(o.uv.get());
    const Uv s = UvAt(o.uv.get(), a), e = UvAt(o.uv.get(), b);
    EXPECT_LT(Dist(EvalSurface(pz.get(), s[0], s[1]), {1, 0.5, 0}), 1e-5);
    EXPECT_LT(Dist(EvalSurface(pz.get(), e[0], e[1]), {3, 0.5, 0}), 1e-5);

    CurvePtr dot = MakeCurve(2, {{1, 0.5, 0, 1}, {1, 0.5, 0, 1}, {1, 0.5, 0, 1}}, {0, 0, 1, 2, 2});
    EXPECT_EQ(10, Build(pz.get(), dot.get(), 0).code);
    EXPECT_EQ("all segments degenerated?", TopError().comment);
}

// A curve that runs down the seam of a cylinder and then leaves it: the
// spans along the seam end on the side of the span that leaves it, and
// the result lies on the 3D curve.
TEST_F(NormalisedBuilder, SpansAlongTheSeamAreAligned)
{
    SurfacePtr pzCyl = uvtest::Cylinder(2.0, 3.0);  // closed in u, v the height
    CurvePtr uvPath = UvCurve(2, {{0.0, 0.2}, {0.0, 0.5}, {0.2, 0.8}}, {0, 0, 0.5, 1, 1});
    const double adPair[2] = {kTol.pnttol, kTol.undflw};
    NW_CURVE* pz3D = nullptr;
    ASSERT_EQ(0, uvUv3dc(adPair, kTol.fittol, pzCyl.get(), uvPath.get(), 1, &pz3D));
    CurvePtr c3D(pz3D);
    const Out o = Build(pzCyl.get(), pz3D, 0);
    ASSERT_EQ(0, o.code);
    const double a = RangeStart(o.uv.get()), b = RangeEnd(o.uv.get());
    for (int k = 0; k <= 200; ++k) {
        const Uv q = UvAt(o.uv.get(), a + (b - a) * k / 200);
        EXPECT_LT(DistToCurve(pz3D, EvalSurface(pzCyl.get(), q[0], q[1]), 400), 2e-5) << k;
    }
    const Uv s = UvAt(o.uv.get(), a), e = UvAt(o.uv.get(), b);
    EXPECT_NEAR(0.0, s[0], 1e-6) << "starts on the side it leaves by";
    EXPECT_NEAR(0.2, e[0], 1e-5);
}

TEST_F(NormalisedBuilder, RefusesBadInput)
{
    SurfacePtr pz = OffsetPlane();
    CurvePtr c = Line({0, 0.5, 0}, {0, 1.5, 0});
    EXPECT_EQ(1, Build(nullptr, c.get(), 0).code);
    EXPECT_EQ(2, Build(pz.get(), nullptr, 0).code);
    EXPECT_EQ(3, Build(pz.get(), c.get(), -1).code);
}

} // namespace
