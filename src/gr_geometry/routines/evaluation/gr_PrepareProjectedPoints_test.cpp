/*
 * Checks the passes that make projected curve samples dense and well graded, on a plane and a
 * cylinder where the foot points are known in advance. The tests start with the bare point-count
 * check, go on to the insertion at surface knot spans alone, and end with the whole preparation,
 * with and without a gap table from an earlier projection. Each test that projects holds a
 * ThreadTol from before its geometry is built until it ends. Results come back through an Out, and
 * the expected counts follow from the sampling density and the spacing limits.
 */
#include "gr_geometry/routines/evaluation/GrGapTestSupport.h"
#include "gr_geometry/routines/evaluation/gr_PrepareProjectedPoints.h"

#include "nurbs/analysis/SurfaceProjectionTestSupport.h"

#include <gtest/gtest.h>

using namespace gaptest;

namespace {

// Receives the arrays, table and largest gap of one call. A new one is declared for each call, so
// no result is written over an earlier one.
struct Out {
    TsArray<int32_t> tag;
    TsArray<double> param, point, uv;
    GR_GAP_TABLE table{};
    double dLargest = -1.0;
};

// Flat 6 x 3 net in z = 0 over x, y in [0, 1]: u has four knot spans of
// width 0.25 (order 3), v one.
SurfacePtr FlatFourSpans()
{
    return GridSurface(6, 3, [](int i, int j) { return V4{i / 5.0, j / 2.0, 0.0, 1.0}; });
}

} // namespace

TEST(GrPrepareProjectedPoints, ValidateTooManyPoints)
{
    std::vector<double> vP(3 * 5001);
    // Only x is set; y and z stay zero from the vector's value initialisation, so neighbours are
    // exactly 1 apart.
    for (size_t i = 0; i < 5001; ++i)
        vP[3 * i] = double(i); // polyline length = count - 1
    // 4999 points are one short of the 5000 at which a sequence is judged at all, however long its
    // polyline is.
    EXPECT_FALSE(st_ValidateTooManyPoints(kTol3, 4999, vP.data(), 1.0));
    EXPECT_TRUE(st_ValidateTooManyPoints(kTol3, 5000, vP.data(), 1.0));
    // The polyline of 5000 points is 4999 long: more than 10 x 1, which rejects it above, but less
    // than 10 x 1000, which accepts it here.
    EXPECT_FALSE(st_ValidateTooManyPoints(kTol3, 5000, vP.data(), 1000.0));
    // A curve not longer than 10 times the fitting tolerance is never judged.
    EXPECT_FALSE(st_ValidateTooManyPoints(kTol3, 5000, vP.data(), 5e-5));
}

TEST(GrInsertCurveSamplePointsBySurface, SpansApartAndNearKnots)
{
    ThreadTol zTol;
    SurfacePtr s = FlatFourSpans();
    CurvePtr c = Line({0.05, 0.5, 0}, {0.95, 0.5, 0});
    struct Case {
        const char* what;
        // The u values of the two neighbours; v is 0.5 for both, so only the u knots at 0.25, 0.5
        // and 0.75 matter. For example 0.24 and 0.26 lie in different spans but each only 0.01
        // from the knot between them, and nothing is inserted.
        double ua, ub;
        // The expected count includes the two given samples, hence the leading 2 in each case.
        int32_t nExpect;
    } aCase[] = {
        {"three spans apart", 0.1, 0.85, 2 + 3 * 5},
        {"adjacent, both near the knot", 0.24, 0.26, 2},
        {"adjacent, earlier far from the knot", 0.05, 0.26, 2 + 2 * 5},
        {"adjacent, both far from the knot", 0.05, 0.45, 2 + 3 * 5},
        {"same span", 0.3, 0.45, 2},
    };
    for (const Case& k : aCase) {
        const int32_t aiTag[2] = {0, 0};
        const double adParam[2] = {0.2, 0.7}, adPoint[6] = {0, 0, 0, 1, 0, 0};
        const double adUv[4] = {k.ua, 0.5, k.ub, 0.5};
        double dRunning = 1e-3;
        int32_t n = 0;
        Out o;
        ASSERT_EQ(0, gr_InsertCurveSamplePointsBySurface(kTol3, 1e-3, 5.0, c.get(), s.get(), 0, 0, 2, aiTag, adParam,
                                                         adPoint, adUv, &dRunning, &n, o.tag.Out(), o.param.Out(),
                                                         o.point.Out(), o.uv.Out()))
            << k.what;
        EXPECT_EQ(k.nExpect, n) << k.what;
        // Inserted samples must keep the parameters strictly increasing, and the last given sample
        // must stay last with its parameter unchanged to the bit.
        for (int32_t i = 1; i < n; ++i)
            EXPECT_LT(o.param.p[i - 1], o.param.p[i]) << k.what;
        EXPECT_EQ(0.7, o.param.p[n - 1]);
    }
    int32_t n = 0;
    double dRunning = 0;
    // Direction 2 must give 17 even though there are no samples and the arrays are null.
    EXPECT_EQ(17, gr_InsertCurveSamplePointsBySurface(kTol3, 1e-3, 5.0, c.get(), s.get(), 2, 0, 0, nullptr, nullptr,
                                                      nullptr, nullptr, &dRunning, &n, nullptr, nullptr, nullptr,
                                                      nullptr));
}

TEST(GrPrepareProjectedPoints, StraightLineOnAPlaneIsEvenedOut)
{
    ThreadTol zTol;
    SurfacePtr s = sptest::FlatPatch(); // one span each way, [0, 2] x [0, 3]
    CurvePtr c = Line({0.2, 1.0, 0}, {1.2, 1.0, 0});
    Out o;
    // The 9 first samples come from the default density: 2 times order 2 gives 4 parts for the
    // single knot interval, doubled to 8 because the line is long. Each pair is 0.125 apart, and
    // 0.125 / 0.01 = 12.5 is rounded up to 13 parts.
    ASSERT_EQ(0, gr_PrepareProjectedPoints(kTol3, 1e-3, 5.0, 1e-4, c.get(), s.get(), nullptr, &o.table, o.tag.Out(),
                                           o.param.Out(), o.point.Out(), o.uv.Out(), &o.dLargest));
    // 9 first samples 0.125 apart; the density limit 0.01 cuts each pair
    // into 13 parts.
    ASSERT_EQ(8 * 13 + 1, o.table.count);
    for (int32_t i = 0; i < o.table.count; ++i) {
        EXPECT_NEAR(i / 104.0, o.param.p[i], 1e-12);
        EXPECT_NEAR(0.2 + i / 104.0, o.point.p[3 * i], 1e-7);
        EXPECT_NEAR(0.0, o.point.p[3 * i + 2], 1e-9);
    }
    EXPECT_LE(o.dLargest, 1e-3 + 1e-12);
}

TEST(GrPrepareProjectedPoints, CircleOnCylinderAndEarlierTable)
{
    ThreadTol zTol;
    SurfacePtr s = FullCylinder(2.0);
    CurvePtr circle = Circle(2.0);
    GR_GAP_TABLE* pzEarlier = nullptr;
    {
        double dRun = 0.0, dLargest = 0.0;
        int32_t n = 0;
        // The null table pointer makes this call allocate a table, which then serves as the
        // earlier one below. The sample arrays are not wanted here, so null is passed for them.
        ASSERT_EQ(0, gr_ProjectPointsOnCrvOntoSrf(kTol3, 1e-3, 5.0, 1e-4, circle.get(), s.get(), 0.5, 0.0, &pzEarlier,
                                                  &dRun, &n, nullptr, nullptr, nullptr, nullptr, &dLargest, nullptr));
    }
    ASSERT_NE(nullptr, pzEarlier);
    // A gap far above any the circle on its own cylinder would give, so that its appearance in the
    // result can only come from this table.
    pzEarlier->largestGap = 0.02;
    Out o;
    ASSERT_EQ(0, gr_PrepareProjectedPoints2(kTol3, 1e-3, 5.0, 1e-4, circle.get(), s.get(), nullptr, -1.0, pzEarlier,
                                            &o.table, o.tag.Out(), o.param.Out(), o.point.Out(), o.uv.Out(),
                                            &o.dLargest));
    ASSERT_GE(o.table.count, pzEarlier->count);
    // The running largest gap starts from the earlier table's.
    EXPECT_NEAR(0.02, o.dLargest, 1e-12);
    for (int32_t i = 0; i < o.table.count; ++i) {
        double C[3];
        CurveAt(circle.get(), o.param.p[i], C);
        EXPECT_NEAR(0.0, Dist(C, o.point.p + 3 * i), 1e-6) << i;
        if (i > 0) {
            // Equal neighbouring parameters are accepted here, unlike in the tests on the plane.
            EXPECT_LE(o.param.p[i - 1], o.param.p[i]);
        }
    }
    // This releases the table's arrays but not the table itself, which was allocated separately
    // and needs its own ts_free.
    gr_FreeGapTable(pzEarlier);
    void* pv = pzEarlier;
    ts_free(&pv);

    EXPECT_EQ(1, gr_PrepareProjectedPoints(kTol3, 1e-3, 5.0, 1e-4, circle.get(), s.get(), nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr));
}

TEST(GrPrepareProjectedPoints, AbruptSpacingChangeIsGraded)
{
    ThreadTol zTol;
    SurfacePtr s = sptest::FlatPatch();
    // A polyline whose first span is 1000 times shorter than its second.
    CurvePtr c = MakeCurve(2, {{0.2, 1, 0, 1}, {0.201, 1, 0, 1}, {1.2, 1, 0, 1}}, {0, 0, 0.01, 1, 1});
    Out o;
    // The short span has spacing 0.001 / 8 and the long one 0.999 / 8 = 0.1249, which the 0.01
    // limit cuts into 13 parts, adding 12 samples to each of its 8 pairs.
    ASSERT_EQ(0, gr_PrepareProjectedPoints(kTol3, 1e-3, 5.0, 1e-4, c.get(), s.get(), nullptr, &o.table, o.tag.Out(),
                                           o.param.Out(), o.point.Out(), o.uv.Out(), &o.dLargest));
    // 17 first samples, 8 x 12 from the density pass, and steps of 3, 9
    // and 27 times the short spacing into the long pair.
    ASSERT_EQ(17 + 96 + 3, o.table.count);
    const double p = 0.001 / 8;
    // The offsets add up the steps: 3, 3 + 9 = 12, 12 + 27 = 39. A further step of 81 would reach
    // 120, beyond the next sample at about 77 short spacings, so three are inserted. Samples 0 to
    // 8 cover the short span, which puts the first inserted one at index 9.
    const double adExpect[3] = {0.201 + 3 * p, 0.201 + 12 * p, 0.201 + 39 * p};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(adExpect[k], o.point.p[3 * (9 + k)], 1e-9) << k;
    for (int32_t i = 1; i < o.table.count; ++i)
        EXPECT_LT(o.param.p[i - 1], o.param.p[i]) << i;
}
