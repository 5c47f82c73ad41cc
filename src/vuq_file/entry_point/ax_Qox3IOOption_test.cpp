#include "vuq_file/entry_point/ax_Qox3IOOption.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ComponentFileTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmModel.h"

#include <gtest/gtest.h>

namespace {

const int IO_OPTION_SWITCHES[] = {
    AX_SW_LINE_FORM,       AX_SW_CIRCLE_FORM,     AX_SW_ELLIPSE_FORM,     AX_SW_NON_LIMIT_PLANE,  AX_SW_SPHERE_FORM,
    AX_SW_TORUS_FORM,      AX_SW_CYLINDER_FORM,   AX_SW_CONE_FORM,        AX_SW_REVOLVE_FORM,     AX_SW_TABCYL_FORM,
    AX_SW_UV_WRITE_SWITCH, AX_SW_UV3D_WRITE_SWITCH, AX_SW_NURBS_CV_BEZIER, AX_SW_NURBS_SF_BEZIER, AX_SW_DEGENERATE_CURVE,
    AX_SW_WRITE_OLD_FILE,  AX_SW_WRITE_OLD_FILE_REV,
};

class Qox3IOOptionTest : public axtest::BrepBodyFixture {
protected:
    void TearDown() override
    {
        for (int iSwitch : IO_OPTION_SWITCHES)
            ax_SetSwitch(iSwitch, 0);
        axtest::BrepBodyFixture::TearDown();
    }
    int CountOptions() const
    {
        return m_pzSession->GetModel()->GetModelComponentForVuqInternalUse()->GetAllAttributeOfType(
            AX_QOX3_IO_OPTION_ATTRIBUTE_TYPE, nullptr);
    }
};

TEST_F(Qox3IOOptionTest, WithoutTheAttributeNoSwitchChanges)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pzOption;
    EXPECT_EQ(0, ax_GetQox3IOOptionFromAxModel(&pzOption));
    EXPECT_TRUE(pzOption.IsNull());
    ax_SetSwitch(AX_SW_CONE_FORM, 4);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CnvQox3IOOptionV2ToV3());
    EXPECT_TRUE(zLog.Has(nullptr, "!pzQox3Attr.IsNull()")) << cfrtest::ErrorStackText();
    EXPECT_EQ(4, ax_GetSwitch(AX_SW_CONE_FORM, nullptr));
    EXPECT_EQ(99, ax_GetQox3IOOptionFromAxModel(nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "ppzIOOption != 0"));
}

// Every switch its own value, written, changed and converted back.
TEST_F(Qox3IOOptionTest, TheSeventeenSwitchesRoundTripThroughOneAttribute)
{
    int iValue = 1;
    for (int iSwitch : IO_OPTION_SWITCHES)
        ax_SetSwitch(iSwitch, iValue++);
    ASSERT_EQ(0, ax_CreateQox3IOOptionFromAxModel(nullptr));
    ax_SetSwitch(AX_SW_TORUS_FORM, 99);
    mox::KxmSmartPtr<mox::KxmAttribute> pzOption;
    ASSERT_EQ(0, ax_CreateQox3IOOptionFromAxModel(&pzOption));
    ASSERT_FALSE(pzOption.IsNull());
    EXPECT_EQ(1, CountOptions());
    int32_t iStored = 0;
    EXPECT_TRUE(pzOption->GetIntegerProperty("TORUS_FORM", &iStored));
    EXPECT_EQ(99, iStored);
    EXPECT_TRUE(pzOption->GetIntegerProperty("WRITE_OLD_FILE_REV", &iStored));
    EXPECT_EQ(17, iStored);

    for (int iSwitch : IO_OPTION_SWITCHES)
        ax_SetSwitch(iSwitch, 0);
    ASSERT_EQ(0, ax_CnvQox3IOOptionV2ToV3());
    iValue = 1;
    for (int iSwitch : IO_OPTION_SWITCHES) {
        EXPECT_EQ(iSwitch == AX_SW_TORUS_FORM ? 99 : iValue, ax_GetSwitch(iSwitch, nullptr)) << iSwitch;
        ++iValue;
    }
}

TEST_F(Qox3IOOptionTest, AMissingPropertySetsItsSwitchToZero)
{
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 2);
    mox::KxmSmartPtr<mox::KxmAttribute> pzOption;
    ASSERT_EQ(0, ax_CreateQox3IOOptionFromAxModel(&pzOption));
    ASSERT_TRUE(pzOption->RemoveProperty("UV_WRITE_SWITCH"));
    ASSERT_EQ(0, ax_CnvQox3IOOptionV2ToV3());
    EXPECT_EQ(0, ax_GetSwitch(AX_SW_UV_WRITE_SWITCH, nullptr));
}

} // namespace
