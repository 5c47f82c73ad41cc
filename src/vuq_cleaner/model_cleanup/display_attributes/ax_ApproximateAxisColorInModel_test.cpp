// The model's own axes get the nearest basic colour; a body's axes and
// axes without colour are left alone.
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ApproximateAxisColorInModel.h"

#include "vuq_access/element_access/body_model/ax_GetAxisData.h"
#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateAxis.h"

#include "hdr/testing/ErrorLogScope.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include <gtest/gtest.h>

namespace {

const double s_adOrigin[3] = {0.0, 0.0, 0.0};
const double s_adX[3] = {1.0, 0.0, 0.0};
const double s_adY[3] = {0.0, 1.0, 0.0};
const double s_adZ[3] = {0.0, 0.0, 1.0};

// 100 + 10201 r + 101 g + b for r, g, b in 0 to 100.
int Rgb(int r, int g, int b)
{
    return 100 + 10201 * r + 101 * g + b;
}

class AxisColorTest : public pmitest::PmiFixture {
protected:
    AX_ELEMENT* Axis(AX_ELEMENT* pzOwner, int iColor)
    {
        AX_ELEMENT* pzAxis = nullptr;
        EXPECT_EQ(0, ax_CreateAxis2(-1, pzOwner, 0, 1, 0, 0, 0, iColor, 0, nullptr, s_adOrigin, s_adX, s_adY, s_adZ,
                                    &pzAxis));
        return pzAxis;
    }
    static int ColorOf(AX_ELEMENT* pzAxis)
    {
        int i = -2;
        EXPECT_EQ(0, ax_GetAxisAttribute(pzAxis, 5, &i));
        return i;
    }
};

TEST_F(AxisColorTest, ModelAxesTakeTheNearestBasicColour)
{
    AX_ELEMENT* pzNearRed = Axis(Model(), Rgb(95, 3, 2));
    AX_ELEMENT* pzBasic = Axis(Model(), 5);
    AX_ELEMENT* pzNone = Axis(Model(), -1);
    AX_ELEMENT* pzBodys = Axis(BodyB(), Rgb(95, 3, 2));
    ASSERT_EQ(Rgb(95, 3, 2), ColorOf(pzNearRed));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ApproximateAxisColorInModel(1)) << axtest::ErrorStackText();
    // Colours are stored as material colours: basic colour 2 reads back as
    // pure red, basic colour 5 as pure yellow.
    EXPECT_EQ(Rgb(100, 0, 0), ColorOf(pzNearRed));
    EXPECT_EQ(Rgb(100, 100, 0), ColorOf(pzBasic));
    EXPECT_EQ(-1, ColorOf(pzNone));
    EXPECT_EQ(Rgb(95, 3, 2), ColorOf(pzBodys)) << "a body's axis is not the model's";
    EXPECT_EQ(22, ax_ApproximateAxisColorInModel(7)) << "an unknown mode";
}

}  // namespace
