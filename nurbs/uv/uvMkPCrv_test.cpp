// Parameter curves through the normalised surface: boundary curves, spans
// that collapse, and the result mapped back into the surface's ranges.
#include "nurbs/uv/uvMkPCrv.h"

#include "nurbs/uv/UvCurveTestSupport.h"
#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/uvUv3dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// The cylinder of the fixtures turned half a turn about its axis: its seam
// lies where the other's middle is.
SurfacePtr TurnedCylinder(double r, double h)
{
    SurfacePtr pz = uvtest::Cylinder(r, h);
    const int32_t n = pz->ucpnt * pz->vcpnt;
    for (int32_t k = 0; k < n; ++k)
        for (int c = 0; c < 2; ++c)
            pz->cpnt[4 * k + c] = -pz->cpnt[4 * k + c];
    return pz;
}

// Exact rational arc of radius r about the z axis at height z, angles a0 to a1.
CurvePtr HorizontalArc(double r, double a0, double a1, double z)
{
    const double am = 0.5 * (a0 + a1), w = std::cos(0.5 * (a1 - a0)), rc = r / w;
    return MakeCurve(3,
                     {{r * std::cos(a0), r * std::sin(a0), z, 1},
                      {rc * std::cos(am), rc * std::sin(am), z, w},
                      {r * std::cos(a1), r * std::sin(a1), z, 1}},
                     {0, 0, 0, 1, 1, 1}, 3, 1);
}

// Largest jump of a sampled parameter curve and the range of one of its coordinates.
void Sweep(const NW_CURVE* pzUv, int iCoord, double* pdJump, double* pdLo, double* pdHi)
{
    const double a = RangeStart(pzUv), b = RangeEnd(pzUv);
    Uv q0 = UvAt(pzUv, a);
    *pdJump = 0.0;
    *pdLo = *pdHi = q0[iCoord];
    for (int k = 1; k <= 400; ++k) {
        const Uv q = UvAt(pzUv, a + (b - a) * k / 400);
        *pdJump = std::max(*pdJump, std::fabs(q[iCoord] - q0[iCoord]));
        *pdLo = std::min(*pdLo, q[iCoord]);
        *pdHi = std::max(*pdHi, q[iCoord]);
        q0 = q;
    }
}

// ImageGap on a surface closed in coordinate iCoord over [0, 1]: points a
// period outside are evaluated where they repeat.
double WrappedImageGap(const NF_SURFACE* pzS, const NW_CURVE* pzUv, const NW_CURVE* pz3D, int iCoord)
{
    double d = 0.0;
    const double a = RangeStart(pzUv), b = RangeEnd(pzUv), c = RangeStart(pz3D), e = RangeEnd(pz3D);
    for (int i = 0; i <= 400; ++i) {
        Uv p = UvAt(pzUv, a + (b - a) * i / 400);
        p[iCoord] -= std::floor(p[iCoord]);
        d = std::max(d, Dist(EvalSurface(pzS, p[0], p[1]), Eval(pz3D, c + (e - c) * i / 400)));
    }
    return d;
}

// Curves across the seam of closed surfaces: the parameter curve runs on
// across it (leaving the range by a period rather than jumping), starts
// inside the range, follows the 3D curve at its own parameter and reports
// both seam sides met.
TEST_F(NormalisedBuilder, CurvesAcrossTheSeamRunOnAcrossIt)
{
    const double adPair[2] = {kTol.pnttol, kTol.undflw};
    SurfacePtr pzCyl = uvtest::Cylinder(2.0, 3.0);  // u the angle over [0, 1], closed
    SurfacePtr pzTurned = TurnedCylinder(2.0, 3.0);
    // A wavy path through the turned cylinder's middle crosses the other's seam.
    CurvePtr uvPath = UvCurve(4, {{0.3, 0.2}, {0.4, 0.7}, {0.5, 0.3}, {0.6, 0.8}, {0.7, 0.4}}, Clamped(4, {0.5}));
    NW_CURVE* pzWave = nullptr;
    ASSERT_EQ(0, uvUv3dc(adPair, 0.1 * kTol.fittol, pzTurned.get(), uvPath.get(), 1, &pzWave));
    CurvePtr wave(pzWave);
    // An exact circle arc of the cylinder at height 1.5 from -60 to 30 degrees.
    CurvePtr arc = HorizontalArc(2.0, -uvtest::kPi / 3, uvtest::kPi / 6, 1.5);
    // The sphere of the fixtures is closed in v; a tilted circle across its seam.
    SurfacePtr pzSphere = uvtest::Sphere(1.5);
    CurvePtr uvTilt = UvCurve(4, {{0.4, 0.2}, {0.6, 0.4}, {0.45, 0.6}, {0.55, 0.8}}, Clamped(4, {}));
    SurfacePtr pzTurnedSphere = uvtest::Sphere(1.5);
    for (int32_t k = 0; k < pzTurnedSphere->ucpnt * pzTurnedSphere->vcpnt; ++k)
        for (int c = 0; c < 2; ++c)
            pzTurnedSphere->cpnt[4 * k + c] = -pzTurnedSphere->cpnt[4 * k + c];
    NW_CURVE* pzTilt = nullptr;
    ASSERT_EQ(0, uvUv3dc(adPair, 0.1 * kTol.fittol, pzTurnedSphere.get(), uvTilt.get(), 1, &pzTilt));
    CurvePtr tilt(pzTilt);

    const struct {
        const char* name;
        NF_SURFACE* surface;
        const NW_CURVE* curve;
        int coord;     // the closed coordinate
        double sweep;  // its extent
        int32_t seam;
    } aCase[] = {
        {"wave on the cylinder", pzCyl.get(), wave.get(), 0, 0.4, 14},
        {"arc on the cylinder", pzCyl.get(), arc.get(), 0, 0.25, 14},
        {"tilted circle on the sphere", pzSphere.get(), tilt.get(), 1, 0.6, 24},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.name);
        const Out o = Build(c.surface, c.curve, 0);
        ASSERT_EQ(0, o.code);
        EXPECT_EQ(0.0, o.accuracy);
        EXPECT_EQ(c.seam, o.seam);
        EXPECT_LT(WrappedImageGap(c.surface, o.uv.get(), c.curve, c.coord), kTol.fittol);
        double dJump, lo, hi;
        Sweep(o.uv.get(), c.coord, &dJump, &lo, &hi);
        EXPECT_LT(dJump, 0.01) << "no jump at the seam";
        EXPECT_NEAR(c.sweep, hi - lo, 0.02);
        const Uv s = UvAt(o.uv.get(), RangeStart(o.uv.get()));
        EXPECT_GE(s[c.coord], 0.0);
        EXPECT_LE(s[c.coord], 1.0);
        EXPECT_TRUE(lo < 0.0 || hi > 1.0) << "crosses by leaving the range, lo " << lo << " hi " << hi;
    }
}

// A closed surface of no recognised form (an elliptic cylinder) goes the
// general way; pieces on either side of the seam are joined a period apart.
TEST_F(NormalisedBuilder, GeneralPiecesAcrossTheSeamAreJoinedAPeriodApart)
{
    const auto Elliptic = [](double dSign) {
        SurfacePtr pz = uvtest::Cylinder(2.0, 3.0);
        for (int32_t k = 0; k < pz->ucpnt * pz->vcpnt; ++k) {
            pz->cpnt[4 * k] *= 1.3 * dSign;
            pz->cpnt[4 * k + 1] *= dSign;
        }
        return pz;
    };
    SurfacePtr pzS = Elliptic(1.0), pzTurned = Elliptic(-1.0);
    CurvePtr uvPath = UvCurve(4, {{0.3, 0.2}, {0.4, 0.7}, {0.6, 0.3}, {0.7, 0.8}}, Clamped(4, {}));
    const double adPair[2] = {kTol.pnttol, kTol.undflw};
    NW_CURVE* pz3D = nullptr;
    ASSERT_EQ(0, uvUv3dc(adPair, 0.1 * kTol.fittol, pzTurned.get(), uvPath.get(), 1, &pz3D));
    CurvePtr c3D(pz3D);
    const Out o = Build(pzS.get(), pz3D, 0);
    for (int32_t i = 0; i < ErrorCount(); ++i)
        ADD_FAILURE() << ErrorAt(i).name << " " << ErrorAt(i).code << " " << ErrorAt(i).comment;
    ASSERT_EQ(0, o.code);
    double dJump, lo, hi;
    Sweep(o.uv.get(), 0, &dJump, &lo, &hi);
    EXPECT_LT(dJump, 0.02) << "no jump at the seam";
    EXPECT_NEAR(0.4, hi - lo, 0.02);
    const double a = RangeStart(o.uv.get()), b = RangeEnd(o.uv.get());
    for (int k = 0; k <= 100; ++k) {
        Uv q = UvAt(o.uv.get(), a + (b - a) * k / 100);
        q[0] -= std::floor(q[0]);
        const double d = DistToCurve(pz3D, EvalSurface(pzS.get(), q[0], q[1]), 400);
        EXPECT_TRUE(d <= kTol.fittol || d <= o.accuracy) << k << ": " << d << " reported " << o.accuracy;
    }
}

// Affine patches: the parameter curve is the 3D curve's control points
// mapped through the inverse map, exact, with the curve's knots and weights.
TEST_F(NormalisedBuilder, OnAnAffinePatchTheCurveIsExact)
{
    // A sheared parallelogram in a tilted plane, ranges [2, 4] x [10, 20].
    SurfacePtr pz = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {1, 2, 1, 1}, {4, 0, 2, 1}, {5, 2, 3, 1}}, {2, 2, 4, 4},
                                {10, 10, 20, 20});
    const auto On = [&](double u, double v) {
        const V3 p = EvalSurface(pz.get(), u, v);
        return V4{p[0], p[1], p[2], 1.0};
    };
    V4 q1 = On(3.0, 19.0);
    q1[3] = 0.5;
    CurvePtr c = MakeCurve(3, {On(2.2, 11.0), q1, On(3.9, 12.0), On(3.5, 18.0)}, Clamped(3, {0.4}), 3, 1);
    const Out o = Build(pz.get(), c.get(), 0);
    ASSERT_EQ(0, o.code);
    EXPECT_EQ(0.0, o.accuracy);
    ASSERT_EQ(c->ncpnt, o.uv->ncpnt);
    EXPECT_EQ(1, o.uv->ratflg);
    for (int32_t i = 0; i < c->mord + c->ncpnt; ++i)
        EXPECT_EQ(c->knot[i], o.uv->knot[i]);
    EXPECT_LT(ImageGap(pz.get(), o.uv.get(), c.get(), 400), 1e-12);
    const Uv s = UvAt(o.uv.get(), RangeStart(o.uv.get()));
    EXPECT_NEAR(2.2, s[0], 1e-12);
    EXPECT_NEAR(11.0, s[1], 1e-12);

    // A twisted bilinear patch is no affine map: the general construction
    // answers, within the tolerance.
    SurfacePtr pzTwist = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}, {4, 2, 1, 1}}, {0, 0, 1, 1},
                                     {0, 0, 1, 1});
    CurvePtr uvSeg = UvLine({0.2, 0.3}, {0.8, 0.7});
    const double adPair[2] = {kTol.pnttol, kTol.undflw};
    NW_CURVE* pzSeg = nullptr;
    ASSERT_EQ(0, uvUv3dc(adPair, 0.1 * kTol.fittol, pzTwist.get(), uvSeg.get(), 1, &pzSeg));
    CurvePtr seg(pzSeg);
    const Out t = Build(pzTwist.get(), seg.get(), 0);
    ASSERT_EQ(0, t.code);
    EXPECT_EQ(0.0, t.accuracy);
    const double a = RangeStart(t.uv.get()), b = RangeEnd(t.uv.get());
    for (int k = 0; k <= 50; ++k) {
        const Uv q = UvAt(t.uv.get(), a + (b - a) * k / 50);
        EXPECT_LT(DistToCurve(seg.get(), EvalSurface(pzTwist.get(), q[0], q[1]), 400), kTol.fittol) << k;
    }
}

// A 3D curve off the surface by more than the tolerance: the accuracy is
// the deviation measured densely, not the builder's own lower figure, and
// the parameter curve is the closest it can be.
TEST_F(NormalisedBuilder, AccuracyBeyondTheToleranceIsTheMeasuredDeviation)
{
    SurfacePtr pzTwist = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}, {4, 2, 1, 1}}, {0, 0, 1, 1},
                                     {0, 0, 1, 1});
    CurvePtr chord = Line(EvalSurface(pzTwist.get(), 0.2, 0.3), EvalSurface(pzTwist.get(), 0.8, 0.7));
    // A circle arc 4e-5 outside the cylinder (the tolerance is 1e-5).
    SurfacePtr pzCyl = uvtest::Cylinder(2.0, 3.0);
    CurvePtr arc = HorizontalArc(2.00004, 0.4, 1.6, 1.0);
    const struct {
        const char* name;
        NF_SURFACE* surface;
        const NW_CURVE* curve;
    } aCase[] = {{"chord off a twisted patch", pzTwist.get(), chord.get()},
                 {"arc outside a cylinder", pzCyl.get(), arc.get()}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.name);
        const Out o = Build(c.surface, c.curve, 0);
        ASSERT_EQ(0, o.code);
        const double a = RangeStart(o.uv.get()), b = RangeEnd(o.uv.get());
        double dMax = 0.0;
        for (int k = 0; k <= 200; ++k) {
            const Uv q = UvAt(o.uv.get(), a + (b - a) * k / 200);
            dMax = std::max(dMax, DistToCurve(c.curve, EvalSurface(c.surface, q[0], q[1]), 2000));
        }
        EXPECT_GT(dMax, kTol.fittol);
        EXPECT_GE(o.accuracy, 0.99 * dMax);
        EXPECT_LE(o.accuracy, 1.5 * dMax);
    }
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
