#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ErrorRecords, PushFormatsTheSourcePositionWhileLoggingIsOn)
{
    QrvErrorLogScope zLog;
    ax_ErrorPush("ax_Caller", 7, "ax_Callee", "src/vuq_utility/ax_FileUtil", 123);
    ASSERT_EQ(zLog.Count(), 1);
    EXPECT_STREQ(zLog.Top().acName, "ax_Caller");
    EXPECT_EQ(zLog.Top().iCode, 7);
    EXPECT_STREQ(zLog.Top().acComment, "ax_Callee,[src/vuq_utility/ax_FileUtil],[123]");

    ax_ErrorPushHere("ax_Here", 3, "here");
    ASSERT_EQ(zLog.Count(), 2);
    EXPECT_EQ(std::string(zLog.Top().acComment).rfind("here,[src/vuq_utility/ax_ErrorUtil],[", 0), 0u);

    // Long names and comments are cut to the stack's widths.
    ax_ErrorPush(std::string(60, 'n').c_str(), 1, std::string(400, 'c').c_str(), "f", 1);
    EXPECT_EQ(std::string(zLog.Top().acName), std::string(34, 'n'));
    EXPECT_EQ(std::string(zLog.Top().acComment), std::string(299, 'c'));

    KxuErrorLog::SetLoggingFlag(false);
    ax_ErrorPush("ax_Off", 1, "dropped", "f", 1);
    EXPECT_EQ(zLog.Count(), 3);
}

TEST(ErrorRecords, ClearEmptiesTheStackWhateverTheSwitch)
{
    QrvErrorLogScope zLog; // no error file: printing writes nothing
    ax_ErrorPush("ax_A", 1, "a", "f", 1);
    ax_ErrorPush("ax_B", 2, "b", "f", 2);
    EXPECT_EQ(zLog.Count(), 2);
    KxuErrorLog::SetLoggingFlag(false);
    EXPECT_EQ(ax_ErrorClear("ax_C", 3, "c", "f", 3), 0);
    EXPECT_EQ(zLog.Count(), 0);

    KxuErrorLog::SetLoggingFlag(true);
    ax_ErrorPush("ax_A", 1, "a", "f", 1);
    ax_ErrorClearHere("ax_D", 4, "d");
    EXPECT_EQ(zLog.Count(), 0);
}

TEST(ProductIds, ParseAndMakeFollowTheEncoding)
{
    struct Case {
        int32_t iProductId;
        int iResult;
        int32_t iSource;
        int32_t iTarget;
    };
    const Case azCase[] = {
        {104171, 0, 104, 117}, {105302, 0, 105, 230}, {499994, 0, 499, 499}, {100001, 0, 100, 100},
        {104175, 1, -1, -1},   {104170, 1, -1, -1},   {99991, 2, -1, -1},    {500001, 2, -1, -1},
        {-104171, 1, -1, -1},
    };
    for (const Case& c : azCase) {
        int32_t iSource = -1;
        int32_t iTarget = -1;
        EXPECT_EQ(ax_ParseProductID(c.iProductId, &iSource, &iTarget), c.iResult) << c.iProductId;
        EXPECT_EQ(iSource, c.iSource) << c.iProductId;
        EXPECT_EQ(iTarget, c.iTarget) << c.iProductId;
        if (c.iResult == 0) {
            EXPECT_EQ(ax_MakeProductID(c.iSource, c.iTarget), c.iProductId);
        }
    }
    EXPECT_EQ(ax_ParseProductID(104171, nullptr, nullptr), 0);
    EXPECT_EQ(ax_MakeProductID(105, 230), 105302);

    EXPECT_EQ(ax_IsValidProductID(104171), 1);
    EXPECT_EQ(ax_IsValidProductID(104175), 0);
}

TEST(ProductIds, CadIdsAndTheParasolidFamily)
{
    EXPECT_EQ(ax_IsValidCadId(99), 0);
    EXPECT_EQ(ax_IsValidCadId(100), 1);
    EXPECT_EQ(ax_IsValidCadId(499), 1);
    EXPECT_EQ(ax_IsValidCadId(500), 0);
    for (int32_t i : {105, 108, 109, 114, 115, 116, 135, 138, 149, 160, 164, 184})
        EXPECT_EQ(ax_IsParasolidFamily(i), 1) << i;
    for (int32_t i : {100, 104, 106, 117, 185})
        EXPECT_EQ(ax_IsParasolidFamily(i), 0) << i;
}

} // namespace
