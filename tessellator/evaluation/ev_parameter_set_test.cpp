// Parameter value sets stay sorted and free of duplicates across buckets;
// the Shell sort against std::sort.
#include "tessellator/evaluation/ev_parameter_set.h"

#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

TEST(EvParameterSet, SortedWithoutDuplicates)
{
    EvClearError();
    EvScopedPool zPool;
    double** ppd = nullptr;
    const int32_t a = 7;
    ASSERT_EQ(0, M_UPRINI(a, &ppd, zPool.Get()));
    int32_t n = 0;
    const double lo = -1.0, hi = 3.0;
    // Three of the ten values are dropped: the second 0.1, the one 1e-13 above it, and the second
    // 2.5. 0.1, 0.10001 and 0.0 share bucket 1, and 0.0 comes last of them, so it has to be placed
    // in front of values already stored.
    const double ad[] = {2.5, -1.0, 3.0, 0.1, 0.1, 0.1 + 1e-13, 0.10001, 2.9, 0.0, 2.5};
    for (double v : ad)
        ASSERT_EQ(0, M_UPRHAS(ppd, a, lo, v, hi, &n, zPool.Get())) << v;
    EXPECT_EQ(7, n) << "0.1 once, 2.5 once";
    EXPECT_NE(nullptr, ppd[a]) << "hi falls into the last bucket";
    EXPECT_NE(nullptr, ppd[0]) << "lo into the first";
    std::vector<double> v(static_cast<size_t>(n));
    M_UPRLST(ppd, a, v.data());
    const std::vector<double> vWant = {-1.0, 0.0, 0.1, 0.10001, 2.5, 2.9, 3.0};
    EXPECT_EQ(vWant, v);
    // A refused value must leave the count alone.
    EXPECT_EQ(1, M_UPRHAS(ppd, a, lo, 3.5, hi, &n, zPool.Get()));
    EXPECT_EQ(EV_ERR_SIZES, EvGetError());
    EXPECT_STREQ("M_UPRHAS", EvGetLastError().acTag);
    EXPECT_EQ(7, n);
}

TEST(EvParameterSet, NoDuplicateAcrossBucketBorder)
{
    EvClearError();
    EvScopedPool zPool;
    double** ppd = nullptr;
    const int32_t a = 4;
    ASSERT_EQ(0, M_UPRINI(a, &ppd, zPool.Get()));
    int32_t n = 0;
    // Over [0, 4] with 5 buckets the border of buckets 0 and 1 lies at 1.
    const double ad[] = {1.0 - 1e-13, 1.0, 2.0, 2.0 - 1e-13};
    for (double v : ad)
        ASSERT_EQ(0, M_UPRHAS(ppd, a, 0.0, v, 4.0, &n, zPool.Get())) << v;
    EXPECT_EQ(2, n);
    std::vector<double> v(static_cast<size_t>(n));
    M_UPRLST(ppd, a, v.data());
    const std::vector<double> vWant = {1.0 - 1e-13, 2.0};
    EXPECT_EQ(vWant, v);
}

TEST(EvParameterSet, ShellSort)
{
    std::mt19937 rng(23);
    // Only 21 different values, exact in binary, so longer arrays are full of ties. The sort takes
    // the highest index, hence n + 1 elements.
    std::uniform_int_distribution<int> d(0, 20);
    for (int n = 0; n < 60; ++n) {
        std::vector<double> v(static_cast<size_t>(n + 1));
        for (double& x : v)
            x = d(rng) * 0.5;
        std::vector<double> w = v;
        M_SRTSHL(v.data(), n);
        std::sort(w.begin(), w.end());
        EXPECT_EQ(w, v) << n;
        M_SRTSHL(v.data(), n);
        EXPECT_EQ(w, v) << "sorted stays sorted";
    }
    double one = 4.0;
    M_SRTSHL(&one, 0);
    EXPECT_EQ(4.0, one);
}

} // namespace
