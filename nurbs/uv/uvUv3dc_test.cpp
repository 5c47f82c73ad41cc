// UV3D curves against their hand-worked images: iso lines are the surface's
// own iso-curves, an iso line round a cylinder is its circle, a diagonal
// line is the helix on it.
#include "nurbs/uv/uvUv3dc.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/uv/UvCurveTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace uvcurvetest;

const double kPair[2] = {1e-6, 1e-12};
const double kFit = 1e-5;

class Uv3dCurve : public FitTest {};

// The caller owns the result. A failure is recorded but does not stop the test, so callers check
// for null before using the curve.
NW_CURVE* Image(const NF_SURFACE* pzS, const NW_CURVE* pzUv, int32_t iNoIso)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, uvUv3dc(kPair, kFit, pzS, pzUv, iNoIso, &pz));
    return pz;
}

TEST_F(Uv3dCurve, IsoLineGivesTheTrimmedIsoCurve)
{
    SurfacePtr pzBowl = natest::Bicubic();
    natest::NormaliseSurface(pzBowl.get());
    for (const bool bReversed : {false, true}) {
        CurvePtr uv = bReversed ? UvLine({0.3, 0.9}, {0.3, 0.1}) : UvLine({0.3, 0.1}, {0.3, 0.9});
        CurvePtr c(Image(pzBowl.get(), uv.get(), 0));
        ASSERT_NE(nullptr, c.get());
        EXPECT_EQ(4, c->mord) << "the bicubic's own degree";
        EXPECT_DOUBLE_EQ(0.0, RangeStart(c.get()));
        EXPECT_DOUBLE_EQ(1.0, RangeEnd(c.get()));
        for (int i = 0; i <= 50; ++i) {
            const double s = i / 50.0;
            // The curve must follow the line's direction: at s = 0.25 the forward line is at v =
            // 0.3, the reversed one at 0.7.
            const double v = bReversed ? 0.9 - 0.8 * s : 0.1 + 0.8 * s;
            // Compared at equal parameters and far tighter than kFit, which suits the surface's
            // own iso-curve rather than a fitted one.
            EXPECT_LT(Dist(EvalSurface(pzBowl.get(), 0.3, v), Eval(c.get(), s)), 1e-9) << bReversed << " " << s;
        }
    }
}

TEST_F(Uv3dCurve, CircleRoundTheCylinderWithAndWithoutIso)
{
    SurfacePtr pzCyl = Cylinder();
    // Once round at half height. The image closes on itself, so without the shortcut its chord is
    // zero and the span's length comes from the eight-chord walk.
    CurvePtr uv = UvLine({0.5, 0.0}, {0.5, 1.0});
    for (const int32_t iNoIso : {0, 1}) {
        CurvePtr c(Image(pzCyl.get(), uv.get(), iNoIso));
        ASSERT_NE(nullptr, c.get());
        if (iNoIso == 1) {
            EXPECT_EQ(4, c->mord) << "segments";
        }
        for (int i = 0; i <= 400; ++i) {
            const V3 p = Eval(c.get(), RangeStart(c.get()) + (RangeEnd(c.get()) - RangeStart(c.get())) * i / 400);
            // The radius is held only to the fit tolerance, since a polynomial cubic cannot follow
            // a circle exactly; the height is constant and can be held much closer.
            EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), kFit) << iNoIso << " " << i;
            EXPECT_NEAR(1.5, p[2], 1e-9) << iNoIso << " " << i;
        }
        EXPECT_LT(Dist(Eval(c.get(), RangeStart(c.get())), {2, 0, 1.5}), 1e-9);
    }
}

// A diagonal line is no iso line: the segment path gives the helix, which
// climbs z = 3 u(t) on the radius-2 cylinder.
TEST_F(Uv3dCurve, DiagonalLineIsTheHelix)
{
    SurfacePtr pzCyl = Cylinder();
    CurvePtr uv = UvLine({0.0, 0.0}, {1.0, 1.0});
    CurvePtr c(Image(pzCyl.get(), uv.get(), 0));
    ASSERT_NE(nullptr, c.get());
    EXPECT_EQ(4, c->mord);
    for (int i = 0; i <= 100; ++i) {
        const double t = i / 100.0;
        const V3 p = Eval(c.get(), t);
        EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), kFit) << t;
        const Uv q = UvAt(uv.get(), t);
        // Measured to the nearest point of the curve, because the fitted segments need not run at
        // the same speed as the parameter line.
        EXPECT_LT(DistToCurve(c.get(), EvalSurface(pzCyl.get(), q[0], q[1]), 400), kFit) << t;
    }
    // The ends are checked by parameter: u = 0 gives height 0 and u = 1 gives height 3, both at
    // the seam point (2, 0).
    ExpectNear3({2, 0, 0}, Eval(c.get(), 0.0).data(), 1e-9);
    ExpectNear3({2, 0, 3}, Eval(c.get(), 1.0).data(), 1e-9);
}

TEST_F(Uv3dCurve, ZeroWidthSpanIsSkipped)
{
    SurfacePtr pzBowl = natest::Bicubic();
    natest::NormaliseSurface(pzBowl.get());
    // The doubled knot and point make three spans, [0, .5], [.5, .5] and [.5, 1]; the middle one
    // has no width and no length.
    CurvePtr uv = UvCurve(2, {{0.1, 0.1}, {0.4, 0.2}, {0.4, 0.2}, {0.8, 0.7}}, {0, 0, 0.5, 0.5, 1, 1});
    CurvePtr c(Image(pzBowl.get(), uv.get(), 0));
    ASSERT_NE(nullptr, c.get());
    for (int i = 0; i <= 60; ++i) {
        const Uv q = UvAt(uv.get(), i / 60.0);
        EXPECT_LT(DistToCurve(c.get(), EvalSurface(pzBowl.get(), q[0], q[1]), 400), kFit) << i;
    }
    // Skipping a span is normal work and leaves nothing on the error stack.
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(Uv3dCurve, CreaseInsideTheBoxRaisesTheCapacity)
{
    // Order 3 in u with a double knot at 0.5: a crease along u = 0.5.
    std::vector<V4> v;
    // The control points are flat except for the middle row, i = 2, raised to height 1, so the
    // surface really bends at the double knot.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
            v.push_back({double(i), double(j), i == 2 ? 1.0 : 0.0, 1});
    SurfacePtr pz = MakeSurface(3, 3, 5, 3, v, {0, 0, 0, 0.5, 0.5, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
    // The first line's box spans u from 0.4 to 0.6 and holds the knot 0.5; the second ends at 0.3
    // and does not.
    struct Case {
        const char* name;
        Uv a, b;
        int32_t bend;
    } aCase[] = {{"across the crease", {0.4, 0.2}, {0.6, 0.8}, 1}, {"beside it", {0.1, 0.2}, {0.3, 0.8}, 0}};
    for (const Case& c : aCase) {
        CurvePtr uv = UvLine(c.a, c.b);
        // Starts at -1 so that a flag left unwritten cannot pass for 0.
        int32_t iBend = -1;
        ASSERT_EQ(0, st_IsSurfaceBendingWithinUv(kPair, pz.get(), uv.get(), &iBend)) << c.name;
        EXPECT_EQ(c.bend, iBend) << c.name;
        // The image across the crease is still within tolerance.
        CurvePtr img(Image(pz.get(), uv.get(), 1));
        ASSERT_NE(nullptr, img.get()) << c.name;
        EXPECT_LT(Dist(Eval(img.get(), 1.0), EvalSurface(pz.get(), c.b[0], c.b[1])), 1e-9) << c.name;
    }
    EXPECT_EQ(1, st_IsSurfaceBendingWithinUv(kPair, pz.get(), nullptr, nullptr));
}

TEST_F(Uv3dCurve, LengthOfSpanAndRefusals)
{
    SurfacePtr pzPlane = natest::Plane();
    const ZB_TOL zTol = {1e-6, 1e-12, 1e-5};
    // A closed parameter curve: chord zero, eight-chord polyline instead.
    CurvePtr loop = UvCurve(2, {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.25}}, {0, 0, 0.5, 1, 1});
    double dLen = 0.0, adS[3], adE[3];
    ASSERT_EQ(0, st_CheckLenPolyOn3D(&zTol, loop.get(), pzPlane.get(), 0.0, 1.0, 0, &dLen, adS, adE));
    EXPECT_NEAR(4.0, dLen, 1e-12);  // there and back along x, 2 + 2
    // The loop ends where it began, at (0.25, 0.25), which is (1, 0.5) on the 4 by 2 plane.
    ExpectNear3({1, 0.5, 0}, adE, 1e-12);
    CurvePtr uv = UvLine({0.25, 0.25}, {0.75, 0.75});
    ASSERT_EQ(0, st_CheckLenPolyOn3D(&zTol, uv.get(), pzPlane.get(), 0.0, 1.0, 0, &dLen, nullptr, nullptr));
    // Half of each side, 2 along x and 1 along y. This chord is well above pnttol, so it is taken
    // as it is.
    EXPECT_NEAR(std::sqrt(5.0), dLen, 1e-12);

    // Any address that is not null will do: the call refuses before it looks at what the pointer
    // leads to.
    NW_CURVE* pzKept = reinterpret_cast<NW_CURVE*>(&dLen);
    EXPECT_EQ(1, uvUv3dc(kPair, kFit, pzPlane.get(), uv.get(), 0, &pzKept)) << "the output must be empty";
    NW_CURVE* pz = nullptr;
    // The copy of the null curve fails with 1 at step 5, hence 10 * 1 + 5.
    EXPECT_EQ(15, uvUv3dc(kPair, kFit, pzPlane.get(), nullptr, 0, &pz));
    EXPECT_EQ(nullptr, pz);
}

// UV3D curves of many parameter curves of one shared surface on several
// threads: the surface is only read, and every thread gets what one gets.
TEST(Uv3dCurveThread, SharedSurfaceOnSeveralThreads)
{
    na::ThreadTolScope zKeep; // Run sets this thread's tolerances too
    SurfacePtr pzCyl = Cylinder();
    const int nCurve = 8;
    std::vector<CurvePtr> vUv;
    for (int i = 0; i < nCurve; ++i)
        vUv.push_back(UvLine({0.1 * i, 0.05}, {0.1 * i + 0.2, 0.95}));
    // Each curve adds four numbers, its end point and its count of control points, or a single -1
    // on failure. The tolerances are set inside because they belong to the thread that runs this.
    auto Run = [&](std::vector<double>* pvEnd) {
        const double adPair[2] = {1e-6, 1e-12};
        nfSetTol(adPair, 1e-5);
        for (int i = 0; i < nCurve; ++i) {
            NW_CURVE* pz = nullptr;
            if (uvUv3dc(kPair, kFit, pzCyl.get(), vUv[static_cast<size_t>(i)].get(), 0, &pz) != 0) {
                pvEnd->push_back(-1.0);
                continue;
            }
            CurvePtr c(pz);
            double adP[3];
            nwCvVect(pz, RangeEnd(pz), 0, adP, nullptr);
            pvEnd->insert(pvEnd->end(), adP, adP + 3);
            pvEnd->push_back(static_cast<double>(pz->ncpnt));
        }
    };
    std::vector<double> vOne;
    // The run on one thread comes first and is the reference for the others.
    Run(&vOne);
    // Sized before the threads start, so the address each thread writes to stays valid and no two
    // threads share a vector.
    std::vector<std::vector<double>> vThread(4);
    std::vector<std::thread> vWorker;
    for (int k = 0; k < 4; ++k)
        vWorker.emplace_back(Run, &vThread[static_cast<size_t>(k)]);
    for (std::thread& t : vWorker)
        t.join();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(vOne, vThread[static_cast<size_t>(k)]) << "thread " << k;
    // The shared surface still carries no cached data, as evaluation attached it to the private
    // copies.
    EXPECT_EQ(nullptr, pzCyl->deBoorCox);
    EXPECT_EQ(nullptr, pzCyl->plsurf);
}

} // namespace
