#include "vuq_uv/ax_ClassifyPointsByCod.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ClassifyPoints, HandWorkedFixture)
{
    // Worked by hand with tol 0.1: sorted by x the runs are {0, 4, 2, 6},
    // {1, 3} and {5}; the first splits by y into {0, 2} and {4, 6}; z keeps
    // each run whole. Groups are numbered depth first.
    const double adPoint[] = {
        0, 0, 0,         // 0
        5, 5, 5,         // 1
        0.05, 0, 0,      // 2 with 0
        5, 5, 5.05,      // 3 with 1
        0, 3, 0,         // 4 x as 0, y apart
        9, 9, 9,         // 5 alone
        0.05, 3.02, 0,   // 6 with 4
    };
    std::vector<int> vGroup(7, 0), vOrder(7, -1);
    int nGroup = -1;
    ASSERT_EQ(ax_ClassifyPointsByCod(0.1, 7, adPoint, vGroup.data(), &nGroup, vOrder.data()), 0);
    EXPECT_EQ(vGroup, (std::vector<int>{1, 3, 1, 3, 2, 0, 2}));
    EXPECT_EQ(nGroup, 3);
    EXPECT_EQ(vOrder, (std::vector<int>{0, 2, 4, 6, 1, 3, 5}));

    // Order and count are optional.
    std::vector<int> vAgain(7, 0);
    ASSERT_EQ(ax_ClassifyPointsByCod(0.1, 7, adPoint, vAgain.data(), nullptr, nullptr), 0);
    EXPECT_EQ(vAgain, vGroup);
}

TEST(ClassifyPoints, ZSplitsTheLastRuns)
{
    const double adPoint[] = {1, 1, 0, 1, 1, 0.5, 1, 1, 0.55, 1, 1, 0};
    std::vector<int> vGroup(4, 0);
    int nGroup = 0;
    ASSERT_EQ(ax_ClassifyPointsByCod(0.1, 4, adPoint, vGroup.data(), &nGroup, nullptr), 0);
    EXPECT_EQ(vGroup, (std::vector<int>{1, 2, 2, 1}));
    EXPECT_EQ(nGroup, 2);
}

TEST(ClassifyPoints, NullGroupsAreRecorded)
{
    QrvErrorLogScope zLog;
    const double adPoint[] = {0, 0, 0};
    int nGroup = 0;
    EXPECT_EQ(ax_ClassifyPointsByCod(0.1, 1, adPoint, nullptr, &nGroup, nullptr), 1);
    EXPECT_TRUE(zLog.Has("ax_ClassifyPointsByCod", "NULL pointer"));
    int aiGroup[1] = {0};
    EXPECT_EQ(ax_ClassifyPointsByCod(0.1, 0, nullptr, aiGroup, &nGroup, nullptr), 0);
    EXPECT_EQ(nGroup, 0);
}

} // namespace
