/*
 * Checks the knot run search against a table of small knot vectors and then its handling of
 * missing input. The table test calls the function twice per case, with and without the optional
 * arrays, and compares return code, runs, flags and the error log. Arrays are prefilled with a
 * marker so that stray writes show up.
 */
#include "vuq_topology/offset_intersection/ax_FindDupKnot.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Runs are pairs of first and last knot index. Code 2 still expects flags, all 1, because they are
// filled before the range check; the code 3 cases expect none, because they return earlier.
struct KnotCase {
    const char* acName;
    int k;
    std::vector<double> vKnot;
    double dTol;
    int iRc;
    std::vector<std::pair<int, int>> vRun;
    std::vector<int> vFlag; // one per control point
};

// In "interior knot one over", order 4 and 13 knots give m = 9. The five knots of value 1 form the
// run 4 to 8, one longer than the order, so control point 4 alone gets flag 0.
const KnotCase KNOT_CASES[] = {
    {"clamped cubic, simple interior knots", 4, {0, 0, 0, 0, 1, 2, 3, 3, 3, 3}, 1e-9, 0, {}, {1, 1, 1, 1, 1, 1}},
    {"interior knot of full multiplicity", 4, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}, 1e-9, 0, {{4, 7}},
     {1, 1, 1, 1, 1, 1, 1, 1}},
    {"interior knot one over", 4, {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2}, 1e-9, 0, {{4, 8}},
     {1, 1, 1, 1, 0, 1, 1, 1, 1}},
    {"start knot one over", 4, {0, 0, 0, 0, 0, 1, 2, 2, 2, 2}, 1e-9, 0, {}, {0, 1, 1, 1, 1, 1}},
    {"end knot one over", 4, {0, 0, 0, 0, 1, 2, 2, 2, 2, 2}, 1e-9, 0, {}, {1, 1, 1, 1, 1, 0}},
    {"order 2: interior and end runs", 2, {0, 0, 1, 1, 1, 2, 2, 2}, 1e-9, 0, {{2, 4}}, {1, 1, 0, 1, 1, 0}},
    {"knots within the tolerance are one", 2, {0, 0, 1, 1.0004, 2, 2}, 1e-3, 0, {{2, 3}}, {1, 1, 1, 1}},
    // Measured from the run's first knot: 1.0012 is past 1 + dTol.
    {"a drifting run ends", 2, {0, 0, 1, 1.0006, 1.0012, 2, 2}, 1e-3, 0, {{2, 3}}, {1, 1, 1, 1, 1}},
    {"two runs", 3, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3}, 1e-9, 0, {{3, 5}, {6, 8}}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    // The domain starts at knot 1: the repeated start is no interior run,
    // and the point below the domain is as ineffective as the empty one.
    {"start repeated past an unclamped first knot", 2, {-1, 0, 0, 0, 1, 1}, 1e-9, 0, {}, {0, 0, 1, 1}},
    {"domain no longer than the tolerance", 2, {1, 1, 1, 1}, 1e-9, 2, {}, {1, 1}},
    {"unclamped domain of zero length", 2, {0, 1, 1, 2}, 1e-9, 2, {}, {1, 1}},
    {"order 1", 1, {0, 1, 2}, 1e-9, 3, {}, {}},
    {"fewer than twice the order of knots", 4, {0, 0, 0, 0, 1, 1, 1}, 1e-9, 3, {}, {}},
};

TEST(FindDupKnot, RunsAndEffectivePoints)
{
    for (const KnotCase& z : KNOT_CASES) {
        SCOPED_TRACE(z.acName);
        QrvErrorLogScope zLog;
        const int nKnot = static_cast<int>(z.vKnot.size());
        // The knot count exceeds the number of control points, so a flag written past the last
        // control point would overwrite a -7.
        std::vector<int> vFirst(z.vKnot.size(), -7), vLast(z.vKnot.size(), -7), vFlag(z.vKnot.size(), -7);
        int nRun = -7;
        EXPECT_EQ(z.iRc,
                  ax_FindDupKnot(z.dTol, z.k, nKnot, z.vKnot.data(), &nRun, vFirst.data(), vLast.data(), vFlag.data()));
        EXPECT_EQ(static_cast<int>(z.vRun.size()), nRun);
        for (size_t i = 0; i < z.vRun.size(); ++i) {
            EXPECT_EQ(z.vRun[i].first, vFirst[i]) << i;
            EXPECT_EQ(z.vRun[i].second, vLast[i]) << i;
        }
        // Flags are written for every control point, and only for those.
        const size_t nFlag = z.vFlag.size();
        for (size_t i = 0; i < vFlag.size(); ++i)
            EXPECT_EQ(i < nFlag ? z.vFlag[i] : -7, vFlag[i]) << i;
        // Failures must be logged under the function's name, successes must not.
        EXPECT_EQ(z.iRc != 0, zLog.HasName("ax_FindDupKnot"));
        // The optional outputs change nothing.
        int nBare = -7;
        EXPECT_EQ(z.iRc, ax_FindDupKnot(z.dTol, z.k, nKnot, z.vKnot.data(), &nBare, nullptr, nullptr, nullptr));
        EXPECT_EQ(nRun, nBare);
    }
}

TEST(FindDupKnot, MissingInput)
{
    QrvErrorLogScope zLog;
    const double adKnot[] = {0, 0, 1, 1};
    EXPECT_EQ(1, ax_FindDupKnot(1e-9, 2, 4, adKnot, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_FindDupKnot", "NULL pointer"));
    // The count is zeroed before the knots are checked, so -7 must turn into 0 even though the
    // call fails.
    int nRun = -7;
    EXPECT_EQ(3, ax_FindDupKnot(1e-9, 2, 4, nullptr, &nRun, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, nRun);
    EXPECT_TRUE(zLog.Has("ax_FindDupKnot", "Invalid Knot array"));
}

} // namespace
