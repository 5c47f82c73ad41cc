#include "mox_model/scope/KxmEnumAttributeType.h"

#include <gtest/gtest.h>

namespace mox {
namespace {

TEST(KxmEnumAttributeType, DataLenBaseFollowsTheTableAndFoldsLargeTypes)
{
    const struct {
        int32_t iType;
        int32_t iExpected;
    } aCases[] = {
        {1, 6},       {26, 5},     {7, 4},         {22, 4},       {8, 3},     {9, 2},     {10, 2},
        {21, 2},      {35, 2},     {25, 1},        {31, 1},       {6, 0},     {400, 0},   {30026, 0},
        {1000010, 0}, {0, -1},     {2, -1},        {999, -1},     {100001, 6}, {200026, 5},
        {100003, -1}, {100000, -1}, {1100010, 0},  {-5, -1},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(c.iExpected, KxmEnumAttributeType(c.iType).GetQox2DataLenBase()) << "type " << c.iType;
}

TEST(KxmEnumAttributeType, RightCutFlagAndOneLineLength)
{
    for (int32_t t : {7, 25, 35})
        EXPECT_EQ(0, KxmEnumAttributeType(t).GetQox2PropertyRightCutFlag()) << t;
    for (int32_t t : {0, 1, 21, 22, 999})
        EXPECT_EQ(1, KxmEnumAttributeType(t).GetQox2PropertyRightCutFlag()) << t;

    for (int32_t t : {7, 21, 22, 25})
        EXPECT_TRUE(KxmEnumAttributeType(t).IsKeep1LineLengthOfAttributeProperty()) << t;
    for (int32_t t : {0, 1, 35, 43, 100007})
        EXPECT_FALSE(KxmEnumAttributeType(t).IsKeep1LineLengthOfAttributeProperty()) << t;
}

TEST(KxmEnumAttributeType, DependentOnElementResultAndFlag)
{
    const struct {
        int32_t iType;
        bool bResult;
        uint8_t ucFlag;
    } aCases[] = {
        {17, true, 1},      {36, true, 1},      {39, true, 1},      {100, true, 1},     {220, true, 1},
        {1000055, true, 1}, {18, true, 0},      {60, true, 0},      {1000057, true, 0}, {501, true, 1},
        {502, true, 0},     {516, true, 0},     {526, true, 1},     {1000063, true, 1}, {1000071, true, 1},
        {35, false, 1},     {40, false, 1},     {221, false, 1},    {527, false, 1},    {30005, false, 1},
        {1000072, false, 1},
    };
    for (const auto& c : aCases) {
        uint8_t ucFlag = 7;
        EXPECT_EQ(c.bResult, KxmEnumAttributeType(c.iType).IsDependentOnElement(&ucFlag)) << c.iType;
        EXPECT_EQ(c.ucFlag, ucFlag) << c.iType;
        EXPECT_EQ(c.bResult, KxmEnumAttributeType(c.iType).IsDependentOnElement(nullptr)) << c.iType;
    }
}

TEST(KxmEnumAttributeType, MeaningHiddenAndLogKinds)
{
    for (int32_t t : {1, 19, 30001})
        EXPECT_TRUE(KxmEnumAttributeType(t).HasMeaningIndependently()) << t;
    for (int32_t t : {0, 2, 30000})
        EXPECT_FALSE(KxmEnumAttributeType(t).HasMeaningIndependently()) << t;

    for (int32_t t : {31, 32, 33, 34})
        EXPECT_TRUE(KxmEnumAttributeType(t).IsHiddenAttribute()) << t;
    EXPECT_FALSE(KxmEnumAttributeType(30).IsHiddenAttribute());
    EXPECT_FALSE(KxmEnumAttributeType(35).IsHiddenAttribute());

    EXPECT_TRUE(KxmEnumAttributeType(31).IsLogAttribute());
    EXPECT_TRUE(KxmEnumAttributeType(33).IsLogAttribute());
    EXPECT_FALSE(KxmEnumAttributeType(32).IsLogAttribute());
    EXPECT_FALSE(KxmEnumAttributeType(34).IsLogAttribute());
}

} // namespace
} // namespace mox
