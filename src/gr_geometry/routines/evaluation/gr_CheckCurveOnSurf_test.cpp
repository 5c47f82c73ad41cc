/*
 * Exercises gr_CheckCurveOnSurf3 on curves whose relation to the surface is known by construction:
 * curves drawn in a plane, circles on and beside a cylinder, an arc over the cylinder's seam and a
 * polyline lifted off a general surface. The geometric tests go through a small wrapper that fixes
 * the uv tolerances and collects the outputs, then compare verdict, sample count and arrays with
 * expected values. A return of 0 only says that the walk ran, so the verdict is checked apart from
 * it.
 */
#include "gr_geometry/routines/evaluation/GrGapTestSupport.h"
#include "gr_geometry/routines/evaluation/gr_CheckCurveOnSurf.h"

#include "nurbs/analysis/SurfaceProjectionTestSupport.h"

#include <gtest/gtest.h>

using namespace gaptest;

namespace {

// Outputs of one walk. The scalars start at -1, which is neither a verdict nor a count, so an
// output left unwritten shows up in the checks. Use a fresh one for each run.
struct Walk {
    int bOn = -1;
    int32_t iSpan = -1, n = -1;
    double adLast[2] = {-1, -1};
    TsArray<double> param, point, uv;

    // Takes a uv curve's point as reference only within distance 1e-3 and 5 degrees; dTol is the
    // on-surface distance under test. By default the walk finds its own start, may recover and has
    // no uv curve.
    int Run(NW_CURVE* c, NF_SURFACE* s, double dTol, const double* adStart = nullptr, int bNoRec = 0,
            const NW_CURVE* uvc = nullptr)
    {
        return gr_CheckCurveOnSurf3(kTol3, 1e-3, 5.0, dTol, c, s, uvc, adStart, bNoRec, &bOn, &iSpan, adLast, &n,
                                    param.Out(), point.Out(), uv.Out());
    }
};

} // namespace

TEST(GrCheckCurveOnSurf3, SampleCountsOnAPlane)
{
    SurfacePtr s = sptest::FlatPatch();
    // Unequal weights make the curve rational without lifting it from the plane, since z is 0 at
    // each control point.
    std::vector<V4> vr = {{0.2, 0.2, 0, 1}, {0.8, 1.5, 0, 0.5}, {1.4, 0.5, 0, 2}, {1.8, 2.5, 0, 1}};
    CurvePtr ratCubic = MakeCurve(4, vr, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 1);
    std::vector<V4> vc = {{0.2, 0.2, 0, 1}, {0.8, 1.5, 0, 1}, {1.4, 0.5, 0, 1}, {1.6, 2.0, 0, 1}, {1.8, 2.5, 0, 1}};
    CurvePtr cubic2 = MakeCurve(4, vc, {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    CurvePtr quad = Line({0.1, 0.1, 0}, {1.9, 2.9, 0}, 3);
    CurvePtr line = Line({0.1, 0.1, 0}, {1.9, 2.9, 0});
    // The expected counts are steps per span times spans, plus one for the closing end. The
    // quadratic takes 6 steps and the cubic 8, twice the order; two cubic spans give 2 * 8 + 1 =
    // 17. The rational cubic takes four times as many, 4 * 8 + 1 = 33, and the line takes 8.
    struct Case {
        const char* what;
        NW_CURVE* c;
        int32_t n;
    } aCase[] = {
        {"line, one span", line.get(), 9},
        {"quadratic, one span", quad.get(), 7},
        {"cubic, two spans", cubic2.get(), 17},
        {"rational cubic, one span", ratCubic.get(), 33},
    };
    for (const Case& k : aCase) {
        Walk w;
        ASSERT_EQ(0, w.Run(k.c, s.get(), 1e-6)) << k.what;
        EXPECT_EQ(1, w.bOn) << k.what;
        ASSERT_EQ(k.n, w.n) << k.what;
        // Compared exactly: the walk has to begin and end on the end knots themselves, not on
        // values accumulated by stepping.
        EXPECT_EQ(0.0, w.param.p[0]);
        EXPECT_EQ(1.0, w.param.p[w.n - 1]);
        for (int32_t i = 0; i < w.n; ++i) {
            // Checks the three arrays against each other: the stored point must be the curve at
            // the stored parameter, and the surface at the stored uv must meet it within the
            // walk's tolerance.
            double C[3];
            CurveAt(k.c, w.param.p[i], C);
            EXPECT_NEAR(0.0, Dist(C, w.point.p + 3 * i), 1e-12);
            double S[3];
            ASSERT_EQ(0, nfSfVect(s.get(), w.uv.p[2 * i], w.uv.p[2 * i + 1], 0, S, nullptr, nullptr));
            EXPECT_NEAR(0.0, Dist(C, S), 1e-6) << k.what << " " << i;
        }
    }
}

TEST(GrCheckCurveOnSurf3, CircleOnAndOffItsCylinder)
{
    SurfacePtr s = FullCylinder(2.0);
    CurvePtr on = Circle(2.0), off = Circle(2.1);
    // The 2.1 circle is 0.1 from the cylinder all the way round, so its verdict turns on the
    // tolerance alone: 0.01 rejects it, 0.11 accepts it. Switching recovery off must not change a
    // verdict here.
    struct Case {
        const char* what;
        NW_CURVE* c;
        double dTol;
        int bNoRec;
        int bOn;
    } aCase[] = {
        {"on", on.get(), 1e-6, 0, 1},
        {"on, no recovery", on.get(), 1e-6, 1, 1},
        {"off by 0.1, tolerance 0.01", off.get(), 0.01, 0, 0},
        {"off by 0.1, tolerance 0.01, no recovery", off.get(), 0.01, 1, 0},
        {"off by 0.1, tolerance 0.11", off.get(), 0.11, 0, 1},
    };
    for (const Case& k : aCase) {
        Walk w;
        ASSERT_EQ(0, w.Run(k.c, s.get(), k.dTol, nullptr, k.bNoRec)) << k.what;
        EXPECT_EQ(k.bOn, w.bOn) << k.what;
        // Count and span are only held to fixed values for a walk that ends on the surface. Span 3
        // is the last of the four, counted from 0.
        if (k.bOn == 1) {
            EXPECT_EQ(4 * 24 + 1, w.n) << k.what; // rational quadratic, 4 spans
            EXPECT_EQ(3, w.iSpan);
        }
    }
}

TEST(GrCheckCurveOnSurf3, ArcAcrossTheSeamWithItsUvCurve)
{
    SurfacePtr s = FullCylinder(2.0);
    // Runs from -90 to 90 degrees and so crosses angle 0, where v jumps between 1 and 0.
    CurvePtr arc = Arc(2.0, 0.3, -0.5 * M_PI, 0.5 * M_PI);
    Walk w;
    ASSERT_EQ(0, w.Run(arc.get(), s.get(), 1e-6));
    EXPECT_EQ(1, w.bOn);
    // A uv curve that runs the wrong way round must not spoil the walk:
    // its points lie far from the curve, so they are not taken.
    CurvePtr uvc = MakeCurve(2, {{0.65, 0.9, 0, 1}, {0.65, 0.1, 0, 1}}, {0, 0, 1, 1}, 2);
    // Halfway along, this guide gives v 0.5, the side of the cylinder opposite the seam, while the
    // arc is at the seam itself.
    Walk w2;
    ASSERT_EQ(0, w2.Run(arc.get(), s.get(), 1e-6, nullptr, 0, uvc.get()));
    EXPECT_EQ(1, w2.bOn);
    EXPECT_EQ(w.n, w2.n);
}

TEST(GrCheckCurveOnSurf3, OffsetCurveOnAGeneralSurface)
{
    SurfacePtr s = sptest::RandomRational(13);
    std::vector<V4> v;
    // A polyline of order 2: two end knots on each side and 38 interior ones make 42 for 40
    // points. The interior knots are i / 39, so the curve passes through each lifted point at its
    // own parameter.
    std::vector<double> k = {0, 0};
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        double P[3];
        const double a = double(i) / (n - 1);
        sptest::OffNormal(s.get(), 0.2 + 0.6 * a, 0.3 + 0.4 * a, 0.03, P);
        v.push_back({P[0], P[1], P[2], 1});
        if (i > 0 && i < n - 1)
            k.push_back(a);
    }
    k.push_back(1);
    k.push_back(1);
    CurvePtr c = MakeCurve(2, v, k);
    // The brute-force largest distance of the walked samples decides.
    Walk wide;
    ASSERT_EQ(0, wide.Run(c.get(), s.get(), 0.05));
    ASSERT_EQ(1, wide.bOn);
    double dMax = 0.0;
    // Uses the parameters of the accepted walk, but measures the distance by grid search,
    // independently of the projection under test.
    for (int32_t i = 0; i < wide.n; i += 4) {
        double C[3];
        CurveAt(c.get(), wide.param.p[i], C);
        dMax = std::max(dMax, GridDistance(s.get(), C, 150));
    }
    // Puts the largest distance between the two tolerances used, 0.02 and 0.05. The lower bound
    // stays 0.005 above 0.02 because a grid search can read slightly too far; without that margin
    // the rejection below would not be certain.
    EXPECT_GT(dMax, 0.025);
    EXPECT_LT(dMax, 0.05);
    Walk tight;
    ASSERT_EQ(0, tight.Run(c.get(), s.get(), 0.02));
    EXPECT_EQ(0, tight.bOn);
}

TEST(GrCheckCurveOnSurf3, NullOutputAndTolerancesRestored)
{
    SurfacePtr s = FullCylinder(2.0);
    CurvePtr c = Circle(2.0);
    // Read before the first call, so that the comparison at the end covers the refused call as
    // well as the successful one.
    double adPair[2], dFit;
    nfGetTol(adPair, &dFit);
    // The verdict pointer is required; leaving it out gives code 1.
    EXPECT_EQ(1, gr_CheckCurveOnSurf3(kTol3, 1e-3, 5.0, 1e-6, c.get(), s.get(), nullptr, nullptr, 0, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr));
    int bOn = -1;
    // Without a count no arrays are made.
    TsArray<double> p;
    ASSERT_EQ(0, gr_CheckCurveOnSurf3(kTol3, 1e-3, 5.0, 1e-6, c.get(), s.get(), nullptr, nullptr, 0, &bOn, nullptr,
                                      nullptr, nullptr, p.Out(), nullptr, nullptr));
    EXPECT_EQ(1, bOn);
    EXPECT_EQ(nullptr, p.p);
    double adPair2[2], dFit2;
    nfGetTol(adPair2, &dFit2);
    EXPECT_EQ(adPair[0], adPair2[0]);
    EXPECT_EQ(dFit, dFit2);
}
