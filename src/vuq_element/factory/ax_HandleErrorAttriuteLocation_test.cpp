#include "vuq_element/factory/ax_HandleErrorAttriuteLocation.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"

#include <gtest/gtest.h>

namespace {

class ErrorLocation : public shapetest::ElementShapesFixture {
protected:
    AX_ELEMENT* ErrorAttribute(int iType)
    {
        int iMax = 0;
        EXPECT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(iMax + 1, iType, m_pzBody, &pz));
        return pz;
    }
};

TEST_F(ErrorLocation, OnlyCheckErrorTypesTakeALocation)
{
    BuildCube();
    const struct {
        int iType;
        int iRc;
    } aCase[] = {{99, 99}, {100, 0}, {157, 0}, {220, 0}, {221, 99}};
    const double ad[3] = {1.5, -2, 3.25};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.iType);
        AX_ELEMENT* pzAttr = ErrorAttribute(c.iType);
        EXPECT_EQ(c.iRc, ax_SetErrorAttributeLocation(pzAttr, ad));
        double adOut[3] = {7, 7, 7};
        EXPECT_EQ(c.iRc == 0 ? 0 : -1, ax_GetErrorAttributeLocation(pzAttr, adOut));
        if (c.iRc == 0) {
            EXPECT_EQ(1.5, adOut[0]);
            EXPECT_EQ(-2, adOut[1]);
            EXPECT_EQ(3.25, adOut[2]);
            // Stored as a position, so that a transform moves it.
            EXPECT_EQ(static_cast<uint32_t>(mox::KXM_PROPTYPE_3D_COORD),
                      vuq::KelElementCast::GetQox3Attribute(pzAttr)
                          ->OnGetPropertyTypeForVuqInternalUse(mox::KxmPropertyKey("$ErrorLocation"))
                          .GetValue());
        } else {
            EXPECT_EQ(7, adOut[0]);
        }
    }
    erClear();
}

TEST_F(ErrorLocation, TheLastLocationWinsAndRemovingTwiceIsFine)
{
    BuildCube();
    AX_ELEMENT* pzAttr = ErrorAttribute(120);
    const double ad1[3] = {1, 2, 3};
    const double ad2[3] = {4, 5, 6};
    ASSERT_EQ(0, ax_SetErrorAttributeLocation(pzAttr, ad1));
    ASSERT_EQ(0, ax_SetErrorAttributeLocation(pzAttr, ad2));
    double adOut[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetErrorAttributeLocation(pzAttr, adOut));
    EXPECT_EQ(4, adOut[0]);
    EXPECT_EQ(6, adOut[2]);
    EXPECT_EQ(0, ax_RemoveErrorAttributeLocation(pzAttr));
    EXPECT_EQ(-1, ax_GetErrorAttributeLocation(pzAttr, adOut));
    EXPECT_EQ(0, ax_RemoveErrorAttributeLocation(pzAttr));
    EXPECT_EQ(99, ax_GetErrorAttributeLocation(pzAttr, nullptr));
    EXPECT_EQ(99, ax_SetErrorAttributeLocation(nullptr, ad1));
    erClear();
}

} // namespace
