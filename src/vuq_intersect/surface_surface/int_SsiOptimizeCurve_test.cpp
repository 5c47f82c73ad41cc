/*
 * Tests both thinning passes three ways: small polylines with a result worked by hand and compared
 * exactly, random traces on which only the promised distances, end points and order are measured,
 * and refused input. Polylines are vectors of three-double arrays handed over through Raw. A pass
 * reports a count and leaves the vector's size alone, so the tests loop to that count or resize to
 * it.
 */
#include "vuq_intersect/surface_surface/int_SsiOptimizeCurve.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

using P = std::array<double, 3>;
// The second pass takes kTol[1] as its zero length, and 1e-10 lies far below the dTol of 1e-3 in
// the table, so a chord of 0.0008 can fall between the two.
const double kTol[3] = {1e-6, 1e-10, 1e-3};

double Dist(const P& a, const P& b)
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

// Distance of p to the segment [a, b].
double DistToSegment(const P& p, const P& a, const P& b)
{
    const P d = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    double t = dd > 0 ? ((p[0] - a[0]) * d[0] + (p[1] - a[1]) * d[1] + (p[2] - a[2]) * d[2]) / dd : 0.0;
    // Without the clamp a point beyond an end would be measured to the endless line and seem too
    // near.
    t = std::min(1.0, std::max(0.0, t));
    return Dist(p, {a[0] + t * d[0], a[1] + t * d[1], a[2] + t * d[2]});
}

// The pointer looks into v's own storage, so a pass writes straight into v, and growing v
// afterwards could leave it dangling.
double (*Raw(std::vector<P>& v))[3]
{
    return reinterpret_cast<double(*)[3]>(v.data());
}

std::vector<P> Line(int n, double dStep)
{
    std::vector<P> v;
    for (int i = 0; i < n; ++i)
        v.push_back({i * dStep, 0, 0});
    return v;
}

struct ThinCase {
    const char* acName;
    int iPass;  // 1 distance, 2 chord
    double dTol;
    std::vector<P> vIn;
    std::vector<P> vOut;
};

TEST(SsiOptimizeCurve, ThinsHandWorkedPolylines)
{
    // In the strict gap row 0.5 lies exactly dTol from 0 and goes, while 1.0 stays. In the last
    // row the chord of 0.0008 is shorter than dTol, so the middle point is judged by its distance
    // to the start, sqrt(0.0004^2 + 0.00095^2) = 0.00103, and stays.
    const std::vector<ThinCase> vCase = {
        {"all near the first: first and last stay", 1, 0.5, {{0, 0, 0}, {0.1, 0, 0}, {0.2, 0.1, 0}, {0.3, 0, 0}},
         {{0, 0, 0}, {0.3, 0, 0}}},
        {"two close points both stay", 1, 0.5, {{0, 0, 0}, {0.1, 0, 0}}, {{0, 0, 0}, {0.1, 0, 0}}},
        // 0, 0.6, 1.2 are kept by distance; the end 1.5 replaces 1.2.
        {"end point takes the last kept place", 1, 0.5, Line(6, 0.3), {{0, 0, 0}, {0.6, 0, 0}, {1.5, 0, 0}}},
        {"the gap is strict", 1, 0.5, Line(3, 0.5), {{0, 0, 0}, {1.0, 0, 0}}},
        {"straight 5 points lose 1 and 3", 2, 1e-3, Line(5, 1.0), {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}},
        {"straight 6 points keep the last", 2, 1e-3, Line(6, 1.0), {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {5, 0, 0}}},
        {"off the chord stays", 2, 1e-3, {{0, 0, 0}, {1, 0.01, 0}, {2, 0, 0}}, {{0, 0, 0}, {1, 0.01, 0}, {2, 0, 0}}},
        {"within the chord's tolerance goes", 2, 1e-3, {{0, 0, 0}, {1, 0.0005, 0}, {2, 0, 0}},
         {{0, 0, 0}, {2, 0, 0}}},
        // Zig-zag: the middle point projects before the chord's start.
        {"outside its chord stays", 2, 1e-3, {{0, 0, 0}, {-0.5, 0, 0}, {2, 0, 0}},
         {{0, 0, 0}, {-0.5, 0, 0}, {2, 0, 0}}},
        // The trace came back to its start: the chord has no direction.
        {"far turn-back on a closed chord stays", 2, 1e-3, {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
         {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
        {"noise on a closed chord goes", 2, 1e-3, {{0, 0, 0}, {0.0002, 0.0003, 0}, {0, 0, 0}},
         {{0, 0, 0}, {0, 0, 0}}},
        // A chord below dTol but above the zero length: the point lies
        // within dTol of the chord's line, yet farther than dTol from both
        // of its ends.
        {"spike on a short chord stays", 2, 1e-3, {{0, 0, 0}, {0.0004, 0.00095, 0}, {0.0008, 0, 0}},
         {{0, 0, 0}, {0.0004, 0.00095, 0}, {0.0008, 0, 0}}},
    };
    for (const ThinCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        std::vector<P> v = c.vIn;
        v.push_back({7, 7, 7});  // beyond the count: never touched
        int32_t n = -1;
        // Counted from vIn, as v already holds the extra point, which would otherwise pass as the
        // end of the polyline.
        const int32_t nIn = static_cast<int32_t>(c.vIn.size());
        ASSERT_EQ(0, c.iPass == 1 ? int_SsiOptimizeCurve1(c.dTol, nIn, Raw(v), &n)
                                  : int_SsiOptimizeCurve2(kTol, c.dTol, nIn, Raw(v), &n));
        ASSERT_EQ(static_cast<int32_t>(c.vOut.size()), n);
        for (int32_t i = 0; i < n; ++i)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(c.vOut[static_cast<size_t>(i)][k], v[static_cast<size_t>(i)][k]) << i;
        EXPECT_EQ((P{7, 7, 7}), v.back());
    }
}

// A wandering trace, thinned: every dropped point stays near what is kept.
TEST(SsiOptimizeCurve, DroppedPointsStayNearTheKeptPolyline)
{
    std::mt19937 zGen(7);
    std::uniform_real_distribution<double> zStep(-0.02, 0.03);
    for (int iRun = 0; iRun < 20; ++iRun) {
        std::vector<P> vIn = {{0, 0, 0}};
        for (int i = 1; i < 200; ++i) {
            const P& q = vIn.back();
            // x gains at least 0.01 per point, so the trace never runs back along x and no two
            // points coincide.
            vIn.push_back({q[0] + 0.01 + std::abs(zStep(zGen)), q[1] + zStep(zGen), q[2] + 0.2 * zStep(zGen)});
        }
        const double dTol = 0.02;
        std::vector<P> v1 = vIn;
        int32_t n1 = 0;
        ASSERT_EQ(0, int_SsiOptimizeCurve1(dTol, static_cast<int32_t>(vIn.size()), Raw(v1), &n1));
        v1.resize(static_cast<size_t>(n1));
        EXPECT_EQ(vIn.front(), v1.front());
        EXPECT_EQ(vIn.back(), v1.back());
        // The last pair is left out because the end point replaces the last kept one without a
        // look at the point before: with dTol 0.5, the points 0, 0.6, 0.3 become 0, 0.3.
        for (size_t i = 0; i + 2 < v1.size(); ++i)
            EXPECT_GT(Dist(v1[i], v1[i + 1]), dTol);
        for (const P& p : vIn) {
            double dBest = 1e9;
            for (const P& q : v1)
                dBest = std::min(dBest, Dist(p, q));
            EXPECT_LE(dBest, dTol);
        }

        std::vector<P> v2 = vIn;
        int32_t n2 = 0;
        ASSERT_EQ(0, int_SsiOptimizeCurve2(kTol, dTol, static_cast<int32_t>(vIn.size()), Raw(v2), &n2));
        v2.resize(static_cast<size_t>(n2));
        EXPECT_GE(n2, static_cast<int32_t>(vIn.size()) / 2);
        EXPECT_EQ(vIn.back(), v2.back());
        // Every even-numbered point survives, in order.
        size_t j = 0;
        // j only moves forward, so a survivor out of order is missed and counts as lost.
        for (size_t i = 0; i < vIn.size(); i += 2) {
            while (j < v2.size() && v2[j] != vIn[i])
                ++j;
            EXPECT_LT(j, v2.size()) << i;
        }
        for (const P& p : vIn) {
            double dBest = 1e9;
            for (size_t k = 0; k + 1 < v2.size(); ++k)
                dBest = std::min(dBest, DistToSegment(p, v2[k], v2[k + 1]));
            EXPECT_LE(dBest, dTol + 1e-12);
        }
    }
}

TEST(SsiOptimizeCurve, IllegalInputIsRefusedAndLeavesThePointsAlone)
{
    QrvErrorLogScope zLog;
    std::vector<P> v = Line(3, 1.0);
    const std::vector<P> vKeep = v;
    int32_t n = -5;
    EXPECT_EQ(1, int_SsiOptimizeCurve1(0.1, 1, Raw(v), &n));
    EXPECT_EQ(1, int_SsiOptimizeCurve1(-0.1, 3, Raw(v), &n));
    // NaN compares false with every number, so a check for dTol < 0 would let it pass.
    EXPECT_EQ(1, int_SsiOptimizeCurve1(std::nan(""), 3, Raw(v), &n));
    EXPECT_EQ(1, int_SsiOptimizeCurve1(0.1, 3, nullptr, &n));
    EXPECT_EQ(1, int_SsiOptimizeCurve1(0.1, 3, Raw(v), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("int_SsiOptimizeCurve1", "Illegal input"));
    EXPECT_EQ(11, int_SsiOptimizeCurve2(kTol, 0.1, 1, Raw(v), &n));
    EXPECT_EQ(11, int_SsiOptimizeCurve2(nullptr, 0.1, 3, Raw(v), &n));
    EXPECT_EQ(11, int_SsiOptimizeCurve2(kTol, -1.0, 3, Raw(v), &n));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("int_SsiOptimizeCurve2", "Illegal input"));
    // A count of -5 cannot come from a pass, so finding it here shows that *pnOut was not written.
    EXPECT_EQ(-5, n);
    EXPECT_EQ(vKeep, v);
}

} // namespace
