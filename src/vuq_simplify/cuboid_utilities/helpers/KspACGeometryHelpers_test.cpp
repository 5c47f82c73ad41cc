// Rounding half away from zero, worked by hand, also where the scaled value
// leaves the 32-bit range.
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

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

namespace {

// Rounding in double gives what the old 32-bit form gave wherever that did
// not overflow, and the right value where it did.
TEST(CuboidRoundTest, LargeCoordinatesAndTheOldRange)
{
    struct Case {
        int nDigit;
        double dIn, dOut;
    };
    const Case aCase[] = {
        {2, 1.125, 1.13},           {2, -1.125, -1.13},        {3, 21474.8364, 21474.836},
        {4, 123456.78915, 123456.7892}, {4, -987654.32105, -987654.3211}, {6, 5000.0000005, 5000.000001},
        {3, 2.5e9, 2.5e9},          {2, -3.3e8 - 0.005, -3.3e8 - 0.01}, {9, 12.3456789015, 12.345678902},
    };
    for (const Case& c : aCase)
        EXPECT_NEAR(c.dOut, st_RoundValue(c.nDigit, c.dIn), std::fabs(c.dOut) * 1e-15)
            << c.nDigit << " " << c.dIn;
    // Zero keeps its sign bit clear, as the integer form gave it.
    EXPECT_FALSE(std::signbit(st_RoundValue(2, -0.001)));
    EXPECT_FALSE(std::signbit(st_RoundValue(3, 0.0)));
    // Within the old range the value is the old one, bit for bit.
    for (double d = -2000.0; d < 2000.0; d += 0.37301) {
        const double w = d * 100.0;
        const double dOld = static_cast<int32_t>(w > 0 ? w + 0.5 : w - 0.5) * std::pow(10.0, -2);
        const double dNew = st_RoundValue(2, d);
        EXPECT_EQ(dOld, dNew) << d;
        EXPECT_EQ(std::signbit(dOld), std::signbit(dNew)) << d;
    }
}

// A value too large to carry the asked decimal places comes back bit for
// bit: scaling and scaling back would move it by the products' errors.
TEST(CuboidRoundTest, ValuesWithoutFinerDigitsComeBackUnchanged)
{
    struct Case {
        int nDigit;
        double dIn;
    };
    const Case aCase[] = {
        {4, 1e15 + 1},       {2, 123456789012345.67}, {2, -123456789012345.67},
        {6, 1e13 + 0.5},     {3, 9007199254740991.0}, {1, -4503599627370497.0},
        {9, 4.5e8 + 0.125},  {15, 3.0},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.dIn, st_RoundValue(c.nDigit, c.dIn)) << c.nDigit << " " << std::hexfloat << c.dIn;
}

TEST(CuboidBoxTest, BoxesOfTheHelpers)
{
    QrvErrorLogScope zLog;
    // A thin overlap is reported, and still written.
    const double ad0[4] = {0, 0, 1, 1}, ad1[4] = {0.95, 0.2, 2, 3};
    double adInt[4];
    EXPECT_EQ(-1, st_hxBoxInt2(0.1, ad0, ad1, adInt));
    EXPECT_EQ(0.95, adInt[0]);
    EXPECT_EQ(1.0, adInt[2]);
    EXPECT_EQ(0, st_hxBoxInt2(0.01, ad0, ad1, adInt));
    const double a3[6] = {0, 0, 0, 2, 2, 2}, b3[6] = {1, -1, 1, 3, 1, 5};
    double c3[6];
    ASSERT_EQ(0, st_hxBoxInt(a3, b3, c3));
    const double e3[6] = {1, 0, 1, 2, 1, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(e3[i], c3[i]) << i;

    double adShrink[4] = {0, 0, 1.5, 5};
    ASSERT_EQ(0, BoxShrink2(1.0, adShrink));
    EXPECT_EQ(1.0, adShrink[0]);
    EXPECT_EQ(1.0, adShrink[1]);
    EXPECT_EQ(1.5, adShrink[2]) << "would invert";
    EXPECT_EQ(4.0, adShrink[3]);

    struct Pnt {
        double x, y;
        int iResult;
    };
    const Pnt aPnt[] = {{1.05, 0.5, 0}, {1.2, 0.5, 1}, {1.1, 1.1, -1}, {0.5, 0.5, 0}, {-0.2, 0.5, 1}};
    for (const Pnt& p : aPnt) {
        const double ad[2] = {p.x, p.y};
        int i = 9;
        ASSERT_EQ(0, BoxIncludePnt2(0.1, ad0, ad, &i));
        EXPECT_EQ(p.iResult, i) << p.x << " " << p.y;
    }

    const double n0[4] = {0, 0, 1, 1}, n1[4] = {1.05, 0.5, 2, 2};
    EXPECT_EQ(1, IsOverlappingBoxN(0.1, 2, n0, n1));
    EXPECT_EQ(0, IsOverlappingBoxN(0.01, 2, n0, n1));
    EXPECT_EQ(0, IsOverlappingBoxN(0.1, 0, n0, n1));
    EXPECT_EQ(0, IsOverlappingBoxN(0.1, 2, nullptr, n1));

    // The 2D frame of each axis plane.
    const double adBox[6] = {1, 2, 3, 4, 5, 6};
    const double aadExpect[3][4] = {{2, 3, 5, 6}, {3, 1, 6, 4}, {1, 2, 4, 5}};
    for (int a = 0; a < 3; ++a) {
        double ad2[4];
        ASSERT_EQ(0, Get2DBoxFrom3DAndAxis(adBox, a, ad2));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(aadExpect[a][i], ad2[i]) << a << " " << i;
    }

    const double adV0[3] = {1, -1, 0.5}, adV1[3] = {0.5, -1, 1}, adV2[3] = {0.1, 0.2, -0.3};
    EXPECT_EQ(0, st_GetPrimaryDirectionOfVector(adV0));
    EXPECT_EQ(1, st_GetPrimaryDirectionOfVector(adV1));
    EXPECT_EQ(2, st_GetPrimaryDirectionOfVector(adV2));
    EXPECT_EQ(2.5, GetSignedValueByDirection(1, -2.5));
    EXPECT_EQ(-2.5, GetSignedValueByDirection(0, 2.5));
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(99, BoxShrink2(1.0, nullptr));
    EXPECT_TRUE(zLog.Has("BoxShrink2", "aadBox"));
}

} // namespace
