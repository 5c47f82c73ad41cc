// Part of a curve and its distinct knots: the part evaluates as the curve
// over its range, knot clusters count once, bad ranges are refused.
#include "nurbs/uv/uvBkKnot.h"

#include <cstdlib>

#include "nurbs/uv/UvSurfaceFixtures.h"

namespace {

using namespace uvtest;

class UvPartOfCurve : public UvTest {};

CurvePtr Cubic()
{
    // Order 4 with five points needs nine knots; the single inner knot 0.5 gives two spans, so a
    // part can lie across a knot.
    return MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, -1, 1, 1}, {3, 1, 0, 1}, {4, 0, 2, 1}},
                     {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
}

TEST_F(UvPartOfCurve, PartEvaluatesAsTheCurve)
{
    CurvePtr pz = Cubic();
    // The three ranges take different ways through uvPrtCv1: two copies for the whole curve, a
    // copy and then a break for [0, 0.6], and two breaks for [0.2, 0.75], which also crosses the
    // knot 0.5.
    const double aadRange[3][2] = {{0.0, 1.0}, {0.0, 0.6}, {0.2, 0.75}};
    for (const auto& r : aadRange) {
        NW_CURVE* pzPart = nullptr;
        ASSERT_EQ(0, uvPrtCv1(pz.get(), r[0], r[1], &pzPart)) << r[0] << " " << r[1];
        // Takes ownership at once, so the part is freed even when an assertion below leaves the
        // test early.
        CurvePtr zPart(pzPart);
        EXPECT_NEAR(r[0], pzPart->knot[0], 1e-12);
        EXPECT_NEAR(r[1], pzPart->knot[pzPart->mord + pzPart->ncpnt - 1], 1e-12);
        for (int i = 0; i <= 10; ++i) {
            // Both curves are evaluated at the same t, so the part must keep the parameters of the
            // original and not be rescaled to [0, 1].
            const double t = r[0] + (r[1] - r[0]) * i / 10.0;
            double P[3], Q[3];
            ASSERT_EQ(0, nwCvVect(pz.get(), t, 0, P, nullptr));
            ASSERT_EQ(0, nwCvVect(pzPart, t, 0, Q, nullptr));
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(P[c], Q[c], 1e-10) << t;
        }
    }
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvPartOfCurve, BadRangesAreRefused)
{
    CurvePtr pz = Cubic();
    struct Case {
        const char* name;
        double a, b;
        int code;
    };
    // The third argument must pass the earlier checks to reach its own: 0.5 and 0.5 + 1e-13 are in
    // order, so they fail only as too close.
    const Case aCase[] = {
        {"disordered", 0.6, 0.4, 2},
        {"narrower than the parameter tolerance", 0.5, 0.5 + 1e-13, 3},
        {"before the start", -0.1, 0.5, 4},
        {"after the end", 0.5, 1.1, 4},
    };
    for (const Case& c : aCase) {
        // Clears the records of the case before, so that TopError belongs to this call.
        erClear();
        NW_CURVE* pzPart = nullptr;
        EXPECT_EQ(c.code, uvPrtCv1(pz.get(), c.a, c.b, &pzPart)) << c.name;
        EXPECT_EQ(nullptr, pzPart) << c.name;
        EXPECT_EQ("uvPrtCv1", TopError().name) << c.name;
    }
    NW_CURVE* pzPart = nullptr;
    EXPECT_EQ(1, uvPrtCv1(nullptr, 0.0, 1.0, &pzPart));
}

TEST_F(UvPartOfCurve, DistinctKnotsKeepTheFirstOfEachCluster)
{
    struct Case {
        std::vector<double> knot;
        std::vector<double> expected;
    };
    const Case aCase[] = {
        {{0, 0, 0, 0.5, 1, 1, 1}, {0, 0.5, 1}},
        {{0, 0, 0, 0.5, 0.5 + 1e-13, 1, 1, 1}, {0, 0.5, 1}},
        {{0, 0, 1, 1}, {0, 1}},
    };
    for (const Case& c : aCase) {
        // The order follows from the knot count: four knots make a line of order 2 with two
        // points, seven or eight make order 3 with four or five points.
        const int32_t k = c.knot.size() == 4 ? 2 : 3;
        std::vector<V4> v(c.knot.size() - k, V4{0, 0, 0, 1});
        for (size_t i = 0; i < v.size(); ++i)
            v[i][0] = static_cast<double>(i);
        CurvePtr pz = MakeCurve(k, v, c.knot);
        int32_t n = -1;
        double* ad = nullptr;
        ASSERT_EQ(0, uvBkKnot(pz.get(), &n, &ad));
        ASSERT_EQ(static_cast<int32_t>(c.expected.size()), n);
        // Compared exactly, because kept knots are copied and never averaged over their cluster.
        for (int32_t i = 0; i < n; ++i)
            EXPECT_EQ(c.expected[i], ad[i]);
        std::free(ad);
    }
    // Starts at 5 to show that a refused call still zeroes the count.
    int32_t n = 5;
    double* ad = nullptr;
    EXPECT_EQ(1, uvBkKnot(nullptr, &n, &ad));
    EXPECT_EQ(0, n);
}

} // namespace
