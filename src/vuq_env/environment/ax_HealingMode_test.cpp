/*
 * Tests the healing modes by preparing switches and a CAD id pair, calling one function and
 * reading the switches and model values back. The fixture gives each test its own scope objects
 * and starts it without configuration file and without the two environment variables. Some checks
 * look at single switches, others compare whole snapshots to prove that nothing else moved. Within
 * a test the state carries over from one call to the next, so moving a step can change what the
 * later ones see.
 */
#include "vuq_env/environment/ax_HealingMode.h"

#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"
#include "vuq_env/environment/ax_defaults_test_support.h"
#include "vuq_utility/ax_ReadConfigFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Values = QrvSwitchScope::Values;

// The switches that differ between two states.
std::set<int> Changed(const Values& aiBefore, const Values& aiAfter)
{
    // An empty set means that no switch differs, which is how the tests check that a function did
    // nothing.
    std::set<int> ai;
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        if (aiBefore[i] != aiAfter[i])
            ai.insert(i);
    }
    return ai;
}

// No configuration file unless a case writes one; environment kept.
class HealingModeTest : public ::testing::Test {
protected:
    HealingModeTest() : m_zModel(100, 100)
    {
        // Variables set on the machine that runs the tests would otherwise win over the
        // configuration values used here.
        m_zEnv.Unset("HEAL_CASUAL");
        m_zEnv.Unset("CONVERT_INTO_ZEZIRURERI_AS_NURBS");
        ax_SetConfigFile(nullptr);
    }
    // The destructor body runs before the members are destroyed, so the path into m_zDir is given
    // up while that object still exists.
    ~HealingModeTest() override { ax_SetConfigFile(nullptr); }

    void UseConfig(const std::string& strBody)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on, then without the new
        // configuration.
        ASSERT_TRUE(m_zDir.Ok());
        ax_SetConfigFile(m_zDir.Write("vuq.ini", strBody).c_str());
    }
    int Sw(int i) const { return ax_GetSwitch(i, nullptr); }

    // Declared first and so destroyed last, after the model and the environment scope.
    QrvSwitchScope m_zSwitches;
    QrvEnvScope m_zEnv;
    QrvDefaultsModel m_zModel;
    QrvTestDir m_zDir;
};

TEST_F(HealingModeTest, HealCasualFromEnvironmentThenConfiguration)
{
    // 3 serves as a marker, since the function itself can write only 0 or 1.
    ax_SetSwitch(205, 3);
    st_SetHealCasualByEnvironment();
    EXPECT_EQ(Sw(205), 3);

    m_zEnv.Set("HEAL_CASUAL", "1");
    st_SetHealCasualByEnvironment();
    EXPECT_EQ(Sw(205), 1);

    // 2 is not taken here; the configuration decides.
    m_zEnv.Set("HEAL_CASUAL", "2");
    UseConfig("[VUQ]\nMinimalHealing=0\n");
    st_SetHealCasualByEnvironment();
    EXPECT_EQ(Sw(205), 0);

    // HEAL_CASUAL is still 2 and the configuration value 4 is rejected as well, so the marker 3
    // has to survive.
    UseConfig("[VUQ]\nMinimalHealing=4\n");
    ax_SetSwitch(205, 3);
    st_SetHealCasualByEnvironment();
    EXPECT_EQ(Sw(205), 3);

    // Both places now hold a valid value and they disagree; the environment wins.
    m_zEnv.Set("HEAL_CASUAL", "0");
    UseConfig("[VUQ]\nMinimalHealing=1\n");
    st_SetHealCasualByEnvironment();
    EXPECT_EQ(Sw(205), 0);
}

TEST_F(HealingModeTest, ZezirureriAsNurbsFromEnvironmentThenConfiguration)
{
    EXPECT_EQ(st_GetConvertIntoZezirureriAsNurbs(), 1);
    UseConfig("[VUQ]\nConvertIntoZEZirureriAsNURBS=0\n");
    EXPECT_EQ(st_GetConvertIntoZezirureriAsNurbs(), 0);
    m_zEnv.Set("CONVERT_INTO_ZEZIRURERI_AS_NURBS", "1");
    EXPECT_EQ(st_GetConvertIntoZezirureriAsNurbs(), 1);
    // 7 is rejected, and the 0 in the configuration file written above decides. After the next
    // change neither place has a valid value and the default 1 returns.
    m_zEnv.Set("CONVERT_INTO_ZEZIRURERI_AS_NURBS", "7");
    EXPECT_EQ(st_GetConvertIntoZezirureriAsNurbs(), 0);
    UseConfig("[VUQ]\nConvertIntoZEZirureriAsNURBS=3\n");
    EXPECT_EQ(st_GetConvertIntoZezirureriAsNurbs(), 1);
}

TEST_F(HealingModeTest, MinimalHealingIsNotForXvlOrVidor)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(st_MinimalHealingIsEffective(117, 117), 1);
    EXPECT_EQ(st_MinimalHealingIsEffective(117, 130), 0);
    EXPECT_EQ(st_MinimalHealingIsEffective(117, 147), 0);

    ax_SetSwitch(205, 1);
    // Minimal healing would clear 153, so the empty difference below proves that the function
    // stopped at the target test.
    ax_SetSwitch(153, 1);
    m_zModel.SetPair(117, 130);
    const Values aiBefore = QrvSwitchScope::Switches();
    ax_SetPerformanceModeForMinimalHealing();
    EXPECT_TRUE(Changed(aiBefore, QrvSwitchScope::Switches()).empty());
    // 0.25 is a marker; the function would store 1.0 for the targets it handles.
    m_zModel.SetTolerance(8, 0.25);
    st_SetToleranceForMinimalHealing();
    EXPECT_DOUBLE_EQ(m_zModel.Tolerance(8), 0.25);
}

TEST_F(HealingModeTest, MinimalHealingSwitchesAndTolerances)
{
    // Nothing outside mode 1.
    m_zModel.SetPair(104, 117);
    ax_SetSwitch(153, 1);
    ax_SetPerformanceModeForMinimalHealing();
    EXPECT_EQ(Sw(153), 1);

    ax_SetSwitch(205, 1);
    // Start values picked so that each rule shows: 5 is reduced to 1, a 0 in 16 must stay 0, 7
    // keeps only its bit 2, and 9 in 140 is cleared because the source is not 171.
    ax_SetSwitch(0, 5);
    ax_SetSwitch(16, 0);
    ax_SetSwitch(19, 3);
    ax_SetSwitch(168, 7);
    ax_SetSwitch(8, 1);
    ax_SetSwitch(27, 4);
    ax_SetSwitch(44, 2);
    ax_SetSwitch(140, 9);
    ax_SetPerformanceModeForMinimalHealing();
    EXPECT_EQ(Sw(153), 0);
    EXPECT_EQ(Sw(0), 1);
    EXPECT_EQ(Sw(16), 0);
    // Goes from 3 to 0, because target 117 is not one of the two targets that reduce 3 to 2.
    EXPECT_EQ(Sw(19), 0);
    EXPECT_EQ(Sw(168), 2);
    EXPECT_EQ(Sw(8), 0);
    EXPECT_EQ(Sw(27), 0);
    EXPECT_EQ(Sw(44), 2);   // a CATIA V5 target keeps it
    EXPECT_EQ(Sw(140), 0);
    EXPECT_EQ(Sw(224), 1);  // Creo to CATIA V5
    EXPECT_EQ(Sw(11), 0);

    // CATIA V4 targets turn edge healing 3 into 2 and keep the surface
    // approximation that DURUZAR sources copy into 8.
    m_zModel.SetPair(121, 106);
    ax_SetSwitch(19, 3);
    ax_SetSwitch(8, 1);
    ax_SetSwitch(44, 2);
    ax_SetPerformanceModeForMinimalHealing();
    EXPECT_EQ(Sw(19), 2);
    // Target 106 leaves 8 at 1, that value is remembered, and source 121 writes it back.
    EXPECT_EQ(Sw(8), 1);
    EXPECT_EQ(Sw(44), 0);
    EXPECT_EQ(Sw(85), 0);

    m_zModel.SetPair(117, 117);
    // Fills the tolerances with a common marker, so that a value still at 0.5 afterwards, such as
    // number 3, was not touched.
    for (int i = 0; i < 12; ++i)
        m_zModel.SetTolerance(i, 0.5);
    m_zModel.SetTolerance(1, 1e-12);
    st_SetToleranceForMinimalHealing();
    EXPECT_DOUBLE_EQ(m_zModel.Tolerance(8), 1.0);
    EXPECT_DOUBLE_EQ(m_zModel.Tolerance(0), 0.01);
    EXPECT_DOUBLE_EQ(m_zModel.Tolerance(2), 0.005);
    EXPECT_DOUBLE_EQ(m_zModel.Tolerance(7), 0);
    EXPECT_DOUBLE_EQ(m_zModel.Tolerance(9), 0);
    EXPECT_DOUBLE_EQ(m_zModel.Tolerance(11), 0);
    EXPECT_DOUBLE_EQ(m_zModel.Tolerance(3), 0.5);
}

TEST_F(HealingModeTest, HealCasualModes)
{
    ax_SetSwitch(205, 2);
    ax_SetSwitch(95, 2);
    st_SetHealCasualSwitch();
    EXPECT_EQ(Sw(95), 0);
    EXPECT_EQ(Sw(258), 3);

    ax_SetSwitch(205, 3);
    // The added bit 1 has to join the 2 that is already there, giving 3.
    ax_SetSwitch(164, 2);
    st_SetHealCasualSwitch();
    EXPECT_EQ(Sw(139), 130);
    EXPECT_EQ(Sw(164), 3);
    EXPECT_EQ(Sw(122), 17);
    EXPECT_DOUBLE_EQ(m_zModel.Special().dRemoveSliverFaceSafeRatio, 1.11);
    EXPECT_EQ(m_zModel.Special().iFlagToSkipShellInterfereInSeparatingOuterShell, 1);

    // A value without settings of its own.
    ax_SetSwitch(205, 4);
    const Values aiBefore = QrvSwitchScope::Switches();
    st_SetHealCasualSwitch();
    EXPECT_TRUE(Changed(aiBefore, QrvSwitchScope::Switches()).empty());
}

TEST_F(HealingModeTest, ZezirureriFromDuruzarChangesOnlyItsOwnSwitches)
{
    ax_SetSwitch(318, 1);
    Values aiBefore = QrvSwitchScope::Switches();
    // Non-zero start values make the writes of 0 visible as changes. 28 and 47 are written too but
    // are not expected in the difference, so they have to be 0 beforehand.
    aiBefore[27] = 4;
    aiBefore[46] = 1;
    QrvSwitchScope::SetAll(aiBefore);
    st_SetSwitchForZezirureriAsNurbs(121, 167);
    EXPECT_EQ(Changed(aiBefore, QrvSwitchScope::Switches()), (std::set<int>{27, 46, 299}));
    EXPECT_EQ(Sw(299), 3);

    // Source 104 is not excluded, so the block skipped for 121 now applies as well.
    st_SetSwitchForZezirureriAsNurbs(104, 167);
    EXPECT_EQ(Sw(252), 3);
    EXPECT_EQ(Sw(162), 2);

    ax_SetSwitch(318, 0);
    aiBefore = QrvSwitchScope::Switches();
    st_SetSwitchForZezirureriAsNurbs(104, 167);
    EXPECT_TRUE(Changed(aiBefore, QrvSwitchScope::Switches()).empty());
}

TEST_F(HealingModeTest, ProeWithSimplifiedRepresentationOff)
{
    const Values aiBefore = QrvSwitchScope::Switches();
    st_SetSwitchForProeWithSimpOff();
    EXPECT_TRUE(Changed(aiBefore, QrvSwitchScope::Switches()).empty());
    ax_SetSwitch(279, 1);
    st_SetSwitchForProeWithSimpOff();
    EXPECT_EQ(Sw(125), 16);
    EXPECT_EQ(Sw(190), 4);
    EXPECT_EQ(Sw(44), 2);
}

TEST_F(HealingModeTest, ParasolidConversionTypeOneThenZero)
{
    // Set to 1 first, so that the 0 read later proves that type 1 turns it off.
    uvSetOption3(1);
    ax_SetSwitch(296, 1);
    ax_SetSwitch(105, 15);
    ax_SetSwitch(140, 1);
    st_SetSwitchByParasolidConversionType(104, 105);
    EXPECT_EQ(Sw(105), 5);
    EXPECT_EQ(Sw(140), 33);
    EXPECT_EQ(Sw(291), 1);
    EXPECT_EQ(Sw(298), 1);
    EXPECT_EQ(Sw(24), 1);    // Creo source
    EXPECT_EQ(Sw(153), 1);
    EXPECT_EQ(uvGetOption3(), 0);
    EXPECT_DOUBLE_EQ(m_zModel.Special().dAngleTol4CheckingBoundary, 0.001);
    EXPECT_DOUBLE_EQ(m_zModel.Special().dAngleTol4BreakingUvc, 0.001);

    // Continues from the state left by type 1, to show that type 0 takes its settings back: 140
    // returns from 33 to 1 and 105 from 5 to 15.
    ax_SetSwitch(296, 0);
    st_SetSwitchByParasolidConversionType(104, 105);
    EXPECT_EQ(Sw(140), 1);
    EXPECT_EQ(Sw(105), 15);
    EXPECT_EQ(Sw(64), 3);
    EXPECT_EQ(Sw(291), 0);
    EXPECT_EQ(Sw(298), 0);
    // The default values, in place of the 0.001 stored by type 1.
    EXPECT_DOUBLE_EQ(m_zModel.Special().dAngleTol4CheckingBoundary, 0.5);
    EXPECT_DOUBLE_EQ(m_zModel.Special().dAngleTol4BreakingUvc, 10);
}

TEST_F(HealingModeTest, ParasolidConversionTypeTwo)
{
    ax_SetSwitch(296, 2);
    st_SetSwitchByParasolidConversionType(105, 105);
    EXPECT_EQ(Sw(16), 19);
    EXPECT_EQ(Sw(292), 2);
    EXPECT_EQ(Sw(291), 15);
    EXPECT_EQ(Sw(250), 0);
    EXPECT_EQ(Sw(173), 3 | 8);
    EXPECT_EQ(Sw(312), 3);
    EXPECT_EQ(uvGetOption3(), 1);
    EXPECT_DOUBLE_EQ(m_zModel.Special().dFaceLimitAspectRatio, 15);

    // Same type with a source outside the Parasolid group: the ratio goes to 100 instead of 15 and
    // 250 to 2 instead of 0.
    st_SetSwitchByParasolidConversionType(117, 105);
    EXPECT_EQ(Sw(250), 2);
    EXPECT_DOUBLE_EQ(m_zModel.Special().dFaceLimitAspectRatio, 100);
}

} // namespace
