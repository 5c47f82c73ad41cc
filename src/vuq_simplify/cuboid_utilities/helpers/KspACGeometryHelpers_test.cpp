// Rounding half away from zero, worked by hand, also where the scaled value
// leaves the 32-bit range.
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

TEST(CuboidRoundTest, HalfAwayFromZero)
{
    struct Case {
        int nDigit;
        double dIn, dOut;
    };
    const Case aCase[] = {
        {1, 2.25, 2.3},   {1, -2.25, -2.3}, {2, 0.125, 0.13}, {0, 1.26, 1.26},
        {-1, 1.26, 1.26}, {3, 1e7, 1e7},    {6, 12345.6789995, 12345.679}, {20, 1.5, 1.5},
    };
    for (const Case& c : aCase)
        EXPECT_DOUBLE_EQ(c.dOut, st_RoundValue(c.nDigit, c.dIn)) << c.nDigit << " " << c.dIn;
}

TEST(CuboidRoundTest, PointsRoundEachCoordinate)
{
    double ad[3] = {1.04, -1.05, 7.0};
    EXPECT_EQ(0, st_Round3DCod(1, ad));
    EXPECT_DOUBLE_EQ(1.0, ad[0]);
    EXPECT_DOUBLE_EQ(-1.1, ad[1]);
    EXPECT_DOUBLE_EQ(7.0, ad[2]);
    double adKeep[3] = {1.04, 2.06, 3.0};
    EXPECT_EQ(0, st_Round3DCod(0, adKeep));
    EXPECT_EQ(1.04, adKeep[0]);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_Round3DCod(2, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_Round3DCod", "adCod"));
}

} // namespace
