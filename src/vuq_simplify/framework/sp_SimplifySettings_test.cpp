/*
 * Checks the simplification settings through their getters and setters: start values, what the
 * reset changes and keeps, refusals at the range limits, the environment key and the two scope
 * guards. The settings are process-wide, so the tests share them, and a value left behind by one
 * test is seen by the next. The first test has to run before any call of sp_InitializeEnvironment,
 * because some rows start at a value other than their reset value. Rows that the reset keeps have
 * to be put back by hand.
 */
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/framework/sp_GetCapFaceColoringFlag.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

TEST(SpSimplifySettings, StartValuesThenResetValues)
{
    // Nothing in this binary resets the settings before this test.
    EXPECT_EQ(1, sp_GetHoleRemovalCheckMask());
    // This row starts at 0 and resets to 1, the hole check mask the other way round, so the pair
    // shows whether a reset has already run.
    EXPECT_EQ(0, sp_GetHoleFaceAddition());
    EXPECT_EQ(0.01, sp_GetMergeFaceTolerance());
    EXPECT_EQ(nullptr, sp_GetExternalInterferenceCheckerPath());
    // The start value lies above the setter's range of 0.0 to 1.0 and the reset keeps this row, so
    // the check has to come before a test stores another value.
    EXPECT_EQ(3.0, sp_GetIntCrvExtensionFactor());
    EXPECT_EQ(-1, sp_GetHoleFillOption());
    EXPECT_TRUE(std::isinf(sp_GetBossRibRecordMaxValue()));

    // The step check mask survives the reset: put it back for the tests
    // that run after this one.
    struct StepMaskBack {
        // Read before the first ASSERT below, so the destructor has the right value even when a
        // failed ASSERT leaves the test early.
        int iWas = sp_GetStepCheckMask();
        ~StepMaskBack() { sp_SetStepCheckMask(iWas); }
    } zStepMaskBack;
    ASSERT_EQ(0, sp_SetStepCheckMask(5));
    ASSERT_EQ(0, sp_SetFilletRecheck(1));
    ASSERT_EQ(0, sp_SetFillHole(7));
    // The key is a text outside the table; the reset empties it, which the copy read below shows.
    ASSERT_EQ(0, sp_SetRibUserAttrKeyForExtractCapFace("key"));
    EXPECT_EQ(0, sp_InitializeEnvironment());
    EXPECT_EQ(0, sp_GetHoleRemovalCheckMask());
    EXPECT_EQ(1, sp_GetHoleFaceAddition());
    EXPECT_EQ(0, sp_GetFilletRecheck());
    // Marked unchanged by the reset.
    EXPECT_EQ(5, sp_GetStepCheckMask());
    EXPECT_EQ(7, sp_GetFillHole());
    char* acKey = nullptr;
    ASSERT_EQ(0, sp_GetRibUserAttrKeyForExtractCapFace(&acKey));
    ASSERT_NE(nullptr, acKey);
    EXPECT_STREQ("", acKey);
    // The getter hands out a copy, so the test has to free it.
    ax_free(reinterpret_cast<void**>(&acKey));
    EXPECT_EQ(99, sp_GetRibUserAttrKeyForExtractCapFace(nullptr));
    // The reset left the 7 in place, and the guard test expects to find 0 here.
    EXPECT_EQ(0, sp_SetFillHole(0));
}

TEST(SpSimplifySettings, SettersStoreInsideTheirRangeAndRefuseOutside)
{
    struct Case {
        const char* acName;
        std::function<int()> set;
        int iExpected;
        // Reads the setting again after the call, so a refusal must also leave the old value
        // standing.
        std::function<bool()> holds;
    };
    const double dWas = sp_GetChamferCheckAngle();
    // The rows run in order and build on each other: 180.0 is stored first, then 180.0001 and -1.0
    // are refused and must both leave 180.0.
    const Case aCase[] = {
        {"chamfer 180", [] { return sp_SetChamferCheckAngle(180.0); }, 0, [] { return sp_GetChamferCheckAngle() == 180.0; }},
        {"chamfer above 180", [] { return sp_SetChamferCheckAngle(180.0001); }, 1,
         [] { return sp_GetChamferCheckAngle() == 180.0; }},
        {"chamfer negative", [] { return sp_SetChamferCheckAngle(-1.0); }, 1,
         [] { return sp_GetChamferCheckAngle() == 180.0; }},
        {"sweep negative", [] { return sp_SetFilletMaxSweepAngle(-5.0); }, 0,
         [] { return sp_GetFilletMaxSweepAngle() == -5.0; }},
        {"sweep 360", [] { return sp_SetFilletMaxSweepAngle(6.283185307179586); }, 0,
         [] { return sp_GetFilletMaxSweepAngle() == 6.283185307179586; }},
        {"sweep above 360", [] { return sp_SetFilletMaxSweepAngle(6.3); }, 1,
         [] { return sp_GetFilletMaxSweepAngle() == 6.283185307179586; }},
        {"check mode 4", [] { return sp_SetFilletCheckMode(4); }, -1, [] { return sp_GetFilletCheckMode() == 0; }},
        {"check mode 3", [] { return sp_SetFilletCheckMode(3); }, 0, [] { return sp_GetFilletCheckMode() == 3; }},
        {"iterations 0", [] { return sp_SetFilletFitSurfaceMaxIteration(0); }, 1,
         [] { return sp_GetFilletFitSurfaceMaxIteration() == 10; }},
        {"mask negative", [] { return sp_SetFilletRemovalCheckMask(-1); }, 1,
         [] { return sp_GetFilletRemovalCheckMask() == 0; }},
        {"step mask 8", [] { return sp_SetStepCheckMask(8); }, 1, [] { return sp_GetStepCheckMask() != 8; }},
        {"extension factor 0.5", [] { return sp_SetIntCrvExtensionFactor(0.5); }, 0,
         [] { return sp_GetIntCrvExtensionFactor() == 0.5; }},
        {"extension factor 2", [] { return sp_SetIntCrvExtensionFactor(2.0); }, 1,
         [] { return sp_GetIntCrvExtensionFactor() == 0.5; }},
        {"cap direction null", [] { return sp_SetCapFaceDirection(nullptr); }, -1, [] { return true; }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iExpected, c.set());
        EXPECT_TRUE(c.holds());
    }
    sp_SetFilletFaceCheckRatio(0.05);
    EXPECT_EQ(0.05, sp_GetFilletFaceCheckRatio());
    sp_SetChamferCheckAngle(dWas);
    // Puts back the rows with a reset value, such as the check mode from 3 to 0. Kept rows, such
    // as the sweep angle, stay as the cases left them.
    sp_InitializeEnvironment();
}

TEST(SpSimplifySettings, CheckerPathIsACopyOfTheText)
{
    {
        std::string strPath = "/opt/checker";
        ASSERT_EQ(0, sp_SetExternalInterferenceCheckerPath(strPath.c_str()));
        // A setter that kept only the pointer would now show the changed text, or freed memory
        // once the block ends.
        strPath.assign("/elsewhere/xx");
    }
    ASSERT_NE(nullptr, sp_GetExternalInterferenceCheckerPath());
    EXPECT_STREQ("/opt/checker", sp_GetExternalInterferenceCheckerPath());
    EXPECT_EQ(0, sp_SetExternalInterferenceCheckerPath(nullptr));
    EXPECT_EQ(nullptr, sp_GetExternalInterferenceCheckerPath());
}

TEST(SpSimplifySettings, CleanAcuteConnectedFacesAnswersFromTheEnvironmentKey)
{
    // Stored value and key disagree in both halves of the test, so each answer can only have come
    // from the key.
    ASSERT_EQ(0, sp_SetCleanAcuteConnectedFaces(1));
    setenv("QRV_SIMP_CLEAN_ACUTE_CON_FACES", "0", 1);
    EXPECT_EQ(0, sp_GetCleanAcuteConnectedFaces());
    setenv("QRV_SIMP_CLEAN_ACUTE_CON_FACES", "3", 1);
    ASSERT_EQ(0, sp_SetCleanAcuteConnectedFaces(0));
    EXPECT_EQ(1, sp_GetCleanAcuteConnectedFaces());
    unsetenv("QRV_SIMP_CLEAN_ACUTE_CON_FACES");
    // The 0 was stored while the key was set; it shows as soon as the key is gone.
    EXPECT_EQ(0, sp_GetCleanAcuteConnectedFaces());
    EXPECT_EQ(1, sp_SetCleanAcuteConnectedFaces(2));
    ASSERT_EQ(0, sp_SetCleanAcuteConnectedFaces(1));
}

TEST(SpSimplifySettings, GuardsPutTheirGroupBack)
{
    // Neither the reset value 0 nor the 0x100 set later, so the final check can only pass on a
    // restored value.
    ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(0x21));
    ASSERT_EQ(0, sp_SetMergeFaceRatio(3.0));
    const double adDirection[3] = {0, 0, 1};
    ASSERT_EQ(0, sp_SetCapFaceDirection(adDirection));
    // The scope is left by an exception to show that the guards also restore during unwinding.
    try {
        KspAutoRestoreFilletSwitch zFillet(true);
        EXPECT_EQ(0, sp_GetFilletRemovalCheckMask());
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(0x100));
        // Outside the fillet group: the guard leaves it.
        ASSERT_EQ(0, sp_SetMergeFaceRatio(4.0));
        KspAutoRestoreFillHoleSwitch zFill;
        ASSERT_EQ(0, sp_SetFillHole(1));
        ASSERT_EQ(0, sp_SetFillFaceColorFlag(1));
        EXPECT_EQ(1, sp_GetCapFaceColoringFlag());
        const double adOther[3] = {1, 0, 0};
        ASSERT_EQ(0, sp_SetCapFaceDirection(adOther));
        throw std::runtime_error("operation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(0x21, sp_GetFilletRemovalCheckMask());
    EXPECT_EQ(4.0, sp_GetMergeFaceRatio());
    EXPECT_EQ(0, sp_GetFillHole());
    EXPECT_EQ(0, sp_GetCapFaceColoringFlag());
    // Filled with 9 so that values the getter did not write would be noticed.
    double adNow[3] = {9, 9, 9};
    ASSERT_EQ(0, sp_GetCapFaceDirection(adNow));
    EXPECT_EQ(1.0, adNow[2]);
    EXPECT_EQ(0.0, adNow[0]);
    sp_InitializeEnvironment();
}

} // namespace
