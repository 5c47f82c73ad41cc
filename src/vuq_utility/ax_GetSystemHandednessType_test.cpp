#include "vuq_utility/ax_GetSystemHandednessType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemHandedness, SignOfTheRotationPart)
{
    struct Case {
        const char* acName;
        double adM[12];
        int iType;
    };
    const Case azCase[] = {
        {"identity", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}, 1},
        {"mirror in z", {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, -1, 7}, -1},
        {"zero row", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, 0},
        // A quarter turn about z with translation stays right-handed.
        {"rotation", {0, -1, 0, 3, 1, 0, 0, 4, 0, 0, 1, 5}, 1},
        // Swapping two axes mirrors.
        {"swap x y", {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}, -1},
    };
    for (const Case& c : azCase) {
        int iType = 42;
        EXPECT_EQ(ax_GetSystemHandednessType(c.adM, &iType), 0) << c.acName;
        EXPECT_EQ(iType, c.iType) << c.acName;
    }
}

TEST(SystemHandedness, NullArgumentsAreRecorded)
{
    QrvErrorLogScope zLog;
    const double adM[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    int iType = 0;
    EXPECT_EQ(ax_GetSystemHandednessType(nullptr, &iType), 1);
    EXPECT_EQ(ax_GetSystemHandednessType(adM, nullptr), 1);
    ASSERT_EQ(zLog.Count(), 2);
    EXPECT_STREQ(zLog.Top().acName, "ax_GetSystemHandednessType");
    EXPECT_STREQ(zLog.Top().acComment, "NULL pointer");
}

} // namespace
