/*
 * Checks the initial sampling of a curve, its projection onto a surface and the gap table that
 * carries the samples from one run to the next. Shapes with known distances, such as a circle
 * around a cylinder, give exact expected gaps, and a freeform surface is compared with a
 * brute-force grid instead. Samples wraps one projection call with fixed tolerances and keeps its
 * arrays, while TableHolder owns a table that two runs share. Gaps are measured again from the
 * curve and the returned foot points, so a wrong foot shows even when the reported gap looks
 * right.
 */
#include "gr_geometry/routines/evaluation/GrGapTestSupport.h"
#include "gr_geometry/routines/evaluation/gr_ProjectPointsOnCrvOntoSrf.h"

#include "nurbs/analysis/SurfaceProjectionTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace gaptest;

namespace {

// The arrays of one projection, freed at the end of the test.
struct Samples {
    // These start values differ from what a successful run should leave: the count becomes
    // positive, and the -1 largest gap and index are replaced.
    int32_t n = 0;
    TsArray<int32_t> tag;
    TsArray<double> param, point, uv;
    double dLargest = -1.0;
    int32_t iLargest = -1;
    double dRunning = 0.0;

    // Runs with the default densities and without precise mode. The negative default for dStop
    // stands for never stopping early, and a null pp asks for no table.
    int Run(NW_CURVE* c, NF_SURFACE* s, double u0, double v0, double dStop = -1.0, GR_GAP_TABLE** pp = nullptr,
            const NW_CURVE* uvc = nullptr)
    {
        return gr_ProjectPointsOnCrvOntoSrf3(kTol3, 1e-3, 5.0, 1e-4, c, s, uvc, u0, v0, dStop, 0, pp, nullptr,
                                             &dRunning, &n, tag.Out(), param.Out(), point.Out(), uv.Out(), &dLargest,
                                             &iLargest);
    }
    // Gap of sample i measured again from the curve.
    double Gap(const NW_CURVE* c, int32_t i) const
    {
        // Evaluates the curve at the stored parameter rather than trusting a stored gap, so
        // parameter and foot point are checked as a matching pair.
        double C[3];
        CurveAt(c, param.p[i], C);
        return Dist(C, point.p + 3 * i);
    }
};

struct TableHolder {
    GR_GAP_TABLE* p = nullptr;
    ~TableHolder()
    {
        // gr_FreeGapTable releases the slots but not the record, so the record needs its own
        // ts_free afterwards. The other order would read a freed table.
        if (p != nullptr) {
            gr_FreeGapTable(p);
            void* pv = p;
            ts_free(&pv);
        }
    }
};

} // namespace

TEST(GrGetParametersByCurveComplexity, SampleCounts)
{
    ThreadTol zTol;
    SurfacePtr flat = sptest::FlatPatch();
    // The distinct knots 0, 0.5 and 1 give two intervals. At density 2 and order 4 that is 8 steps
    // each, so 2 x 8 + 1 = 17 samples with the end point.
    CurvePtr cubic = CubicWithKnots({0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    // The two lines differ in length alone, yet 9 and 5 samples are expected, so the count depends
    // on the size of the curve as well as on its order.
    CurvePtr longLine = Line({0, 0, 0}, {1, 0, 0});
    CurvePtr shortLine = Line({0, 0, 0}, {0.01, 0, 0});
    CurvePtr circle = Circle(1.0);
    std::vector<V4> v12;
    for (int i = 0; i < 12; ++i)
        v12.push_back({double(i), 0.0, 0.0, 1.0});
    // Twelve zeros and twelve ones leave a single knot interval for the twelve control points of
    // order 12.
    std::vector<double> k12(12, 0.0);
    k12.insert(k12.end(), 12, 1.0);
    CurvePtr order12 = MakeCurve(12, v12, k12);
    struct Case {
        const char* what;
        NW_CURVE* c;
        int32_t n;
    } aCase[] = {
        {"cubic, 3 knots", cubic.get(), 17},
        {"long line", longLine.get(), 9},
        {"short line", shortLine.get(), 5},
        {"rational quadratic circle, 5 knots", circle.get(), 4 * 48 + 1},
        {"order 12", order12.get(), 49},
    };
    for (const Case& c : aCase) {
        int32_t n = 0;
        TsArray<double> p;
        TsArray<int32_t> t;
        ASSERT_EQ(0, gr_GetParametersByCurveComplexity(kTol3, c.c, flat.get(), nullptr, &n, p.Out(), t.Out()))
            << c.what;
        EXPECT_EQ(c.n, n) << c.what;
        // Neighbours may be equal, so this asks for parameters and tags that never decrease, not
        // for distinct ones.
        for (int32_t i = 1; i < n; ++i) {
            EXPECT_LE(p.p[i - 1], p.p[i]) << c.what;
            EXPECT_LE(t.p[i - 1], t.p[i]) << c.what;
        }
    }
    // A rational cubic: 8 x 4 per interval.
    std::vector<V4> vr = {{0, 0, 0, 1}, {1, 1, 0, 0.5}, {2, 1, 0, 2}, {3, 0, 0, 1}};
    CurvePtr ratCubic = MakeCurve(4, vr, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 1);
    int32_t n = 0;
    TsArray<double> p;
    TsArray<int32_t> t;
    ASSERT_EQ(0, gr_GetParametersByCurveComplexity(kTol3, ratCubic.get(), flat.get(), nullptr, &n, p.Out(), t.Out()));
    EXPECT_EQ(33, n);
    const int32_t aiBad[2] = {0, 0};
    EXPECT_EQ(55, gr_GetParametersByCurveComplexity(kTol3, cubic.get(), flat.get(), aiBad, &n, p.Out(), t.Out()));
    // Densities from the input whose sample count leaves 32 bits fail
    // cleanly instead of wrapping round.
    const int32_t aiHuge[2] = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
    EXPECT_EQ(55, gr_GetParametersByCurveComplexity(kTol3, cubic.get(), flat.get(), aiHuge, &n, p.Out(), t.Out()));
    // A failed call must leave no count and no parameter array, even though p held the result of
    // an earlier success.
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, p.p);
    EXPECT_EQ(1, gr_GetParametersByCurveComplexity(kTol3, cubic.get(), flat.get(), nullptr, nullptr, p.Out(), t.Out()));
}

TEST(GrProjectPointsOnCrvOntoSrf, CircleOnAndOffItsCylinder)
{
    ThreadTol zTol;
    SurfacePtr s = FullCylinder(2.0);
    struct Case {
        double r, dGap;
    } aCase[] = {{2.0, 0.0}, {2.1, 0.1}, {1.9, 0.1}};
    // The expected gap is the difference of the radii: 2.1 and 1.9 both lie 0.1 from the cylinder
    // of radius 2, one outside and one inside.
    for (const Case& c : aCase) {
        CurvePtr circle = Circle(c.r);
        Samples z;
        ASSERT_EQ(0, z.Run(circle.get(), s.get(), 0.5, 0.0)) << c.r;
        ASSERT_GT(z.n, 8);
        EXPECT_NEAR(c.dGap, z.dLargest, 1e-6) << c.r;
        for (int32_t i = 0; i < z.n; ++i) {
            EXPECT_NEAR(c.dGap, z.Gap(circle.get(), i), 1e-6) << c.r << " sample " << i;
            EXPECT_NEAR(0.5, z.uv.p[2 * i], 1e-6);
        }
        // The running gap starts at 0 and is raised whenever a sample exceeds it, so it cannot end
        // below the largest gap.
        EXPECT_GE(z.dRunning, z.dLargest);
    }
}

TEST(GrProjectPointsOnCrvOntoSrf, ArcAcrossTheSeam)
{
    ThreadTol zTol;
    SurfacePtr s = FullCylinder(2.0);
    // From -90 to +90 degrees: the seam v = 0 / 1 is crossed half way.
    CurvePtr arc = Arc(2.05, 0.3, -0.5 * M_PI, 0.5 * M_PI);
    Samples z;
    // The start v of 0.75 fits the -90 degree end of the arc; from there v climbs to 1 and goes on
    // from 0.
    ASSERT_EQ(0, z.Run(arc.get(), s.get(), 0.65, 0.75));
    ASSERT_GT(z.n, 4);
    EXPECT_NEAR(0.05, z.dLargest, 1e-6);
    bool bLow = false, bHigh = false;
    for (int32_t i = 0; i < z.n; ++i) {
        EXPECT_NEAR(0.05, z.Gap(arc.get(), i), 1e-6) << i;
        const double v = z.uv.p[2 * i + 1];
        bHigh = bHigh || v > 0.7;
        // The strict v > 0 keeps a foot stuck on the seam edge itself from counting as having
        // crossed.
        bLow = bLow || (v < 0.3 && v > 0.0);
    }
    EXPECT_TRUE(bLow && bHigh);
}

TEST(GrProjectPointsOnCrvOntoSrf, GeneralSurfaceAgainstBruteForce)
{
    ThreadTol zTol;
    for (unsigned uSeed : {5u, 17u}) {
        SurfacePtr s = sptest::RandomRational(uSeed);
        CurvePtr c = Line({0.6, 0.7, 0.6}, {3.4, 3.1, 0.5}, 3);
        Samples z;
        // Deliberately poor start: the recovery must find the near foot.
        ASSERT_EQ(0, z.Run(c.get(), s.get(), 0.9, 0.1)) << uSeed;
        double dMaxRef = 0.0;
        for (int32_t i = 0; i < z.n; ++i) {
            double C[3];
            CurveAt(c.get(), z.param.p[i], C);
            // The bounds are lopsided because a finite grid seldom hits the exact foot: the gap
            // may exceed the reference by just 1e-7 but may lie up to 3e-3 below it.
            const double dRef = GridDistance(s.get(), C, 200);
            dMaxRef = std::max(dMaxRef, dRef);
            EXPECT_LE(z.Gap(c.get(), i), dRef + 1e-7) << uSeed << " sample " << i;
            EXPECT_GE(z.Gap(c.get(), i), dRef - 3e-3) << uSeed << " sample " << i;
        }
        EXPECT_NEAR(dMaxRef, z.dLargest, 3e-3);
        // Ties the reported index to the reported gap: the sample at iLargest must itself show
        // that distance.
        EXPECT_NEAR(z.dLargest, z.Gap(c.get(), z.iLargest), 1e-9);
    }
}

TEST(GrProjectPointsOnCrvOntoSrf, StopGapEndsEarly)
{
    ThreadTol zTol;
    SurfacePtr s = FullCylinder(2.0);
    CurvePtr circle = Circle(2.1);
    Samples z;
    // The gap is 0.1 all round, so a stop gap of 0.05 is exceeded by the first sample, while 0.5
    // below is never reached and the whole circle is sampled.
    ASSERT_EQ(0, z.Run(circle.get(), s.get(), 0.5, 0.0, 0.05));
    EXPECT_EQ(1, z.n);
    Samples all;
    ASSERT_EQ(0, all.Run(circle.get(), s.get(), 0.5, 0.0, 0.5));
    EXPECT_GT(all.n, 100);
}

TEST(GrProjectPointsOnCrvOntoSrf, GapTableMadeAndReused)
{
    ThreadTol zTol;
    SurfacePtr s = FullCylinder(2.0);
    CurvePtr circle = Circle(2.1);
    TableHolder t;
    Samples first;
    // t.p is still null here, which makes the projection create a table and hand it over.
    ASSERT_EQ(0, first.Run(circle.get(), s.get(), 0.5, 0.0, -1.0, &t.p));
    ASSERT_NE(nullptr, t.p);
    EXPECT_EQ(first.n, t.p->count);
    EXPECT_NEAR(0.1, t.p->largestGap, 1e-6);
    EXPECT_EQ(nullptr, t.p->slot3);
    // Exact comparison is intended: table and output arrays must carry the same numbers, not
    // merely close ones.
    for (int32_t i = 0; i < first.n; ++i) {
        EXPECT_EQ(first.param.p[i], t.p->params[i]);
        EXPECT_EQ(first.uv.p[2 * i + 1], t.p->uvs[2 * i + 1]);
    }
    // A table with samples gives the parameters and keeps its record.
    GR_GAP_TABLE* pzSame = t.p;
    Samples again;
    ASSERT_EQ(0, again.Run(circle.get(), s.get(), 0.5, 0.0, -1.0, &t.p));
    EXPECT_EQ(pzSame, t.p);
    EXPECT_EQ(first.n, again.n);
    EXPECT_NEAR(0.1, again.dLargest, 1e-6);

    EXPECT_EQ(1, gr_FreeGapTable(nullptr));
    GR_GAP_TABLE zEmpty;
    // The record is uninitialised until this call; freeing it before would read garbage slots.
    gr_ClearGapTable(&zEmpty);
    EXPECT_EQ(0, gr_FreeGapTable(&zEmpty));
}

TEST(GrProjectPointsOnCrvOntoSrf, MissingOutputsGiveOne)
{
    ThreadTol zTol;
    SurfacePtr s = FullCylinder(2.0);
    CurvePtr circle = Circle(2.0);
    double dRun = 0.0, dLargest = 0.0;
    int32_t n = 0;
    // Each of the three calls leaves out one required output in turn: the running gap, the count,
    // then the largest gap.
    EXPECT_EQ(1, gr_ProjectPointsOnCrvOntoSrf(kTol3, 1e-3, 5.0, 1e-4, circle.get(), s.get(), 0.5, 0, nullptr, nullptr,
                                              &n, nullptr, nullptr, nullptr, nullptr, &dLargest, nullptr));
    EXPECT_EQ(1, gr_ProjectPointsOnCrvOntoSrf(kTol3, 1e-3, 5.0, 1e-4, circle.get(), s.get(), 0.5, 0, nullptr, &dRun,
                                              nullptr, nullptr, nullptr, nullptr, nullptr, &dLargest, nullptr));
    EXPECT_EQ(1, gr_ProjectPointsOnCrvOntoSrf(kTol3, 1e-3, 5.0, 1e-4, circle.get(), s.get(), 0.5, 0, nullptr, &dRun,
                                              &n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    // Only the required outputs: the arrays are freed here.
    EXPECT_EQ(0, gr_ProjectPointsOnCrvOntoSrf(kTol3, 1e-3, 5.0, 1e-4, circle.get(), s.get(), 0.5, 0, nullptr, &dRun,
                                              &n, nullptr, nullptr, nullptr, nullptr, &dLargest, nullptr));
    EXPECT_GT(n, 0);
}
