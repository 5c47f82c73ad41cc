/*
 * Sets the default switches for a pair, then applies the environment and checks that the overrides
 * reach both the switches and the model's special values. The default state is asserted first, so
 * a later difference can come only from the overrides.
 */
#include "vuq_env/environment/ax_SwitchEnvServices.h"

#include "vuq_env/environment/ax_SetDefaultSwitch.h"
#include "vuq_env/environment/ax_defaults_test_support.h"
#include "vuq_env/environment/ax_switch_env.h"
#include "vuq_utility/ax_ReadConfigFile.h"

#include <gtest/gtest.h>

namespace {

// The overrides reach the healing modes and the special tolerances of the
// current model once the services are installed.
class SwitchEnvServicesTest : public ::testing::Test {
protected:
    SwitchEnvServicesTest() : m_zModel(104, 105)
    {
        for (const char* ac : {"HEAL_CASUAL", "PARASOLID_CONVERSION_TYPE", "QRV_TOL_MAX_VERTEX_MOVE",
                               "CONVERT_INTO_ZEZIRURERI_AS_NURBS"})
            m_zEnv.Unset(ac);
        ax_SetConfigFile(nullptr);
        ax_InstallSwitchEnvServices();
    }
    // The installed pointer is global; resetting it keeps later tests from running with these
    // services.
    ~SwitchEnvServicesTest() override { ax_SetSwitchEnvServices(nullptr); }

    QrvSwitchScope m_zSwitches;
    QrvEnvScope m_zEnv;
    QrvDefaultsModel m_zModel;
};

TEST_F(SwitchEnvServicesTest, ParasolidConversionTypeFromEnvironment)
{
    ASSERT_EQ(ax_SetDefaultSwitch(), 0);
    ASSERT_EQ(ax_GetSwitch(296, nullptr), 1);
    // Only the bit 32 is compared, since other bits of switch 140 may be set.
    ASSERT_EQ(ax_GetSwitch(140, nullptr) & 32, 32);
    m_zEnv.Set("PARASOLID_CONVERSION_TYPE", "0");
    // Set after the defaults were made, so 0.3 in the model proves that the override ran the
    // tolerance stages again.
    m_zEnv.Set("QRV_TOL_MAX_VERTEX_MOVE", "0.3");
    ASSERT_EQ(ax_SetSwitchByEnvironment(), 0);
    EXPECT_EQ(ax_GetSwitch(296, nullptr), 0);
    EXPECT_EQ(ax_GetSwitch(140, nullptr) & 32, 0);
    EXPECT_DOUBLE_EQ(m_zModel.Special().dAngleTol4CheckingBoundary, 0.5);
    EXPECT_DOUBLE_EQ(m_zModel.Special().dAngleTol4BreakingUvc, 10);
    EXPECT_DOUBLE_EQ(m_zModel.Special().dMaxVertexMovement, 0.3);
}

TEST_F(SwitchEnvServicesTest, HealingModeTwoForCreoToCatiaV5)
{
    // The pair comes before the defaults because they are chosen by it.
    m_zModel.SetPair(104, 117);
    ASSERT_EQ(ax_SetDefaultSwitch(), 0);
    ASSERT_EQ(ax_GetSwitch(235, nullptr), 1);
    m_zEnv.Set("HEAL_CASUAL", "2");
    ASSERT_EQ(ax_SetSwitchByEnvironment(), 0);
    EXPECT_EQ(ax_GetSwitch(205, nullptr), 2);
    EXPECT_EQ(ax_GetSwitch(258, nullptr), 3);
    // Mode 2 also turns off a switch that the defaults for this pair had set to 1.
    EXPECT_EQ(ax_GetSwitch(235, nullptr), 0);
}

} // namespace
