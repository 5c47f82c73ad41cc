// Thinning sampling candidates: a cell pass, farthest-point choice against
// a brute-force greedy reference, and the refusals.
#include "vuq_uv/sampling/st_ReduceSamplingPoint2.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

using vuq_sampling::P2;
using vuq_sampling::P3;
using vuq_sampling::st_ReduceSamplingPoint2;

const double TOL[3] = {1e-6, 1e-9, 1e-4};

double Dist(const P3& a, const P3& b) { return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]); }

struct Candidates {
    std::vector<P3> v3d;
    std::vector<P2> vUv;
    void Add(const P3& p)
    {
        v3d.push_back(p);
        vUv.push_back({p[0], p[1] + 10}); // tells the candidate apart
    }
    // The candidate an output point came from.
    int IndexOf(const double* ad) const
    {
        for (size_t i = 0; i < v3d.size(); ++i)
            if (v3d[i][0] == ad[0] && v3d[i][1] == ad[1] && v3d[i][2] == ad[2])
                return static_cast<int>(i);
        return -1;
    }
};

// Scattered points without ties between their distances.
Candidates Scattered(int m)
{
    Candidates z;
    for (int i = 0; i < m; ++i)
        z.Add({std::fmod(std::fabs(std::sin(1.3 * i + 0.2)) * 977.0, 10.0), std::fmod(std::fabs(std::cos(0.7 * i)) * 661.0, 10.0),
               0.1 * std::sin(2.1 * i)});
    return z;
}

// The farthest-point choice from the given start, one candidate at a time.
std::vector<int> GreedyFrom(const Candidates& z, std::vector<int> vChosen, int k)
{
    while (static_cast<int>(vChosen.size()) < k) {
        int iBest = -1;
        double dBest = -1;
        for (size_t j = 0; j < z.v3d.size(); ++j) {
            if (std::find(vChosen.begin(), vChosen.end(), static_cast<int>(j)) != vChosen.end())
                continue;
            double d = std::numeric_limits<double>::infinity();
            for (int c : vChosen)
                d = std::min(d, Dist(z.v3d[j], z.v3d[static_cast<size_t>(c)]));
            if (d > dBest)
                dBest = d, iBest = static_cast<int>(j);
        }
        vChosen.push_back(iBest);
    }
    return vChosen;
}

std::vector<int> Reduce(const Candidates& z, int k, int iExpectedRc = 0)
{
    std::vector<double> ad3d(3 * static_cast<size_t>(k), -1), adUv(2 * static_cast<size_t>(k), -1);
    EXPECT_EQ(iExpectedRc, st_ReduceSamplingPoint2(TOL, k, z.v3d, z.vUv, ad3d.data(), adUv.data()));
    std::vector<int> v;
    for (int i = 0; i < k; ++i) {
        v.push_back(z.IndexOf(&ad3d[3 * static_cast<size_t>(i)]));
        if (v.back() >= 0) {
            EXPECT_EQ(z.vUv[static_cast<size_t>(v.back())][1], adUv[2 * static_cast<size_t>(i) + 1]);
        }
    }
    return v;
}

TEST(ReduceSamplingPointTest, FewPointsAreAStrideThenTheFarthestPoints)
{
    // k <= 4: every (2m / k)-th candidate, then farthest-point choice.
    const Candidates z = Scattered(100);
    struct Case {
        int k;
        std::vector<int> vStride;
    };
    for (const Case& c : {Case{4, {0, 50}}, Case{3, {0, 66}}, Case{2, {0}}, Case{1, {0}}}) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(GreedyFrom(z, c.vStride, c.k), Reduce(z, c.k));
    }
}

TEST(ReduceSamplingPointTest, ACellPassGoesFirstThenTheFarthestPoints)
{
    // 1000 points on a line of length 999: four cells along it (k / 2),
    // the stride m / k = 125 takes one point per cell.
    Candidates z;
    for (int i = 0; i < 1000; ++i)
        z.Add({1.0 * i, 0, 0});
    const std::vector<int> v = Reduce(z, 8);
    EXPECT_EQ(std::vector<int>({0, 250, 500, 750, 999}), std::vector<int>(v.begin(), v.begin() + 5));
    const std::set<int> s(v.begin(), v.end());
    EXPECT_EQ(8u, s.size());
    std::vector<int> vSorted(s.begin(), s.end());
    for (size_t i = 1; i < vSorted.size(); ++i)
        EXPECT_GE(vSorted[i] - vSorted[i - 1], 124);

    // Scattered points: forty distinct ones.
    const Candidates zs = Scattered(400);
    const std::vector<int> vs = Reduce(zs, 40);
    EXPECT_EQ(40u, std::set<int>(vs.begin(), vs.end()).size());
}

TEST(ReduceSamplingPointTest, TheFarCornerOfALargeBoxHasACell)
{
    // Coordinates so large that the box's widening and the cell size's
    // margin vanish in rounding: the farthest point lies on the grid's far
    // face and still belongs to the last cell.
    Candidates z;
    for (int i = 0; i < 1000; ++i)
        z.Add({1e5 * (999 - i), 0, 0});
    const std::vector<int> v = Reduce(z, 8);
    EXPECT_EQ(8u, std::set<int>(v.begin(), v.end()).size());
    EXPECT_EQ(0, v[0]);
}

TEST(ReduceSamplingPointTest, EveryCandidateWhenAllAreWantedOrAllCoincide)
{
    const Candidates z = Scattered(37);
    std::vector<int> v = Reduce(z, 37);
    std::sort(v.begin(), v.end());
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(i, v[static_cast<size_t>(i)]);

    Candidates zSame;
    for (int i = 0; i < 10; ++i)
        zSame.Add({1, 2, 3});
    std::vector<double> ad3d(15), adUv(10);
    EXPECT_EQ(0, st_ReduceSamplingPoint2(TOL, 5, zSame.v3d, zSame.vUv, ad3d.data(), adUv.data()));
    for (double d : ad3d)
        EXPECT_TRUE(d == 1 || d == 2 || d == 3);
}

TEST(ReduceSamplingPointTest, BadCountsAreRefused)
{
    QrvErrorLogScope zLog;
    const Candidates z = Scattered(5);
    std::vector<double> ad3d(18, -1), adUv(12, -1);
    EXPECT_EQ(-1, st_ReduceSamplingPoint2(TOL, 6, z.v3d, z.vUv, ad3d.data(), adUv.data()));
    EXPECT_EQ(-1, ad3d[0]); // nothing written
    const Candidates zEmpty;
    EXPECT_EQ(99, st_ReduceSamplingPoint2(TOL, 1, zEmpty.v3d, zEmpty.vUv, ad3d.data(), adUv.data()));
    std::vector<P2> vShort(z.vUv.begin(), z.vUv.end() - 1);
    EXPECT_EQ(99, st_ReduceSamplingPoint2(TOL, 2, z.v3d, vShort, ad3d.data(), adUv.data()));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_ReduceSamplingPoint2", "Invalid number"));
}

} // namespace
