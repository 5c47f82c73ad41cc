/*
 * Checks axis creation by making axes in a small model and reading them back as type, owner, id
 * and the formatted text of the value entries. The first three tests cover good input through
 * ax_CreateAxis and ax_CreateAxis2, the fourth provokes failures at different depths, and the last
 * goes through the format-3 owner. The failing cases look at three things together: the return
 * code, the caller's pointer and the number of attributes left in the model.
 */
#include "vuq_element/qox3_interface/ax_CreateAxis.h"

#include "vuq_element/annotation/PmiTestSupport.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRep.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pmitest::EntriesOf;
using pmitest::OwnerOf;
using pmitest::PropertiesOf;
using pmitest::TypeOf;

// Three different values, one of them negative and one a fraction, so that a swapped, unsigned or
// unscaled coordinate shows up in entry 2.
const double s_adOrigin[3] = {1.0, -2.0, 0.5};
const double s_adX[3] = {1.0, 0.0, 0.0};
const double s_adY[3] = {0.0, 1.0, 0.0};
const double s_adZ[3] = {0.0, 0.0, 1.0};

// Each number takes 25 characters, so the leading three blanks belong to the expected text and the
// comparison is exact.
const char* const s_acX = "   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00";
const char* const s_acY = "   0.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00";
const char* const s_acZ = "   0.0000000000000000E+00   0.0000000000000000E+00   1.0000000000000000E+00";

class AxisTest : public pmitest::PmiFixture {};

TEST_F(AxisTest, AnAxisWithoutNameScalesItsOriginByTheUnit)
{
    // A unit other than 1 makes the scaling visible: 1.0, -2.0 and 0.5 become 25.4, -50.8 and
    // 12.7, while the axis vectors below must come back unscaled.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 25.4));
    AX_ELEMENT* pzAxis = nullptr;
    ASSERT_EQ(0, ax_CreateAxis(-1, 4, 12, 5, 6, 7, -1, 9, nullptr, s_adOrigin, s_adX, s_adY, s_adZ, &pzAxis));
    ASSERT_NE(nullptr, pzAxis);
    EXPECT_EQ(1, TypeOf(pzAxis));
    EXPECT_EQ(Model(), OwnerOf(pzAxis));
    const int32_t iId = axtest::BrepIdOf(pzAxis);
    EXPECT_EQ(1, iId);
    EXPECT_EQ((std::vector<std::string>{
                  "       4      12       5       6       7      -1       9",
                  "AXIS1",
                  // 25.4, -50.8 and 12.7 as the doubles nearest to them.
                  "   2.5399999999999999E+01  -5.0799999999999997E+01   1.2699999999999999E+01",
                  s_acX,
                  s_acY,
                  s_acZ,
              }),
              EntriesOf(pzAxis));
    EXPECT_TRUE(PropertiesOf(pzAxis).empty());
}

TEST_F(AxisTest, TheNameAndALargeLayer)
{
    AX_ELEMENT* pzAxis = nullptr;
    // The vectors go in as Z, X, Y, so entry 3 holding Z proves that they are stored in the order
    // given and not sorted or recomputed.
    ASSERT_EQ(0, ax_CreateAxis2(20, BodyB(), 0, 256, 0, 0, 0, -1, 0, "frame", s_adOrigin, s_adZ, s_adX, s_adY,
                                &pzAxis));
    EXPECT_EQ(BodyB(), OwnerOf(pzAxis));
    EXPECT_EQ(20, axtest::BrepIdOf(pzAxis));
    const std::vector<std::string> vEntry = EntriesOf(pzAxis);
    ASSERT_EQ(6u, vEntry.size());
    EXPECT_EQ("       0       0       0       0       0      -1       0", vEntry[0]) << "layer 256 kept as 0";
    EXPECT_EQ("frame", vEntry[1]);
    EXPECT_EQ(s_acZ, vEntry[3]);
}

TEST_F(AxisTest, TheColourGoesThroughTheMaterialColour)
{
    // The colour id written is the one the material colour maps back to.
    AX_MATERIAL_COLOR zColor = {};
    // Converting 3 there and back yields the expected id, so the test holds even if the mapping
    // does not return 3 itself.
    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColor(3, 0, &zColor));
    int iExpected = 0;
    ASSERT_EQ(0, ax_ConvertMaterialColorToQox2ColorId(zColor, &iExpected));
    AX_ELEMENT* pzAxis = nullptr;
    ASSERT_EQ(0, ax_CreateAxis(-1, 0, 0, 0, 0, 0, 3, 0, "c", s_adOrigin, s_adX, s_adY, s_adZ, &pzAxis));
    // Integer 5 of entry 0 stands in characters 40 to 47.
    EXPECT_EQ(iExpected, std::stoi(EntriesOf(pzAxis)[0].substr(40, 8)));
}

TEST_F(AxisTest, AFailedDataStepLeavesNoHalfMadeAxis)
{
    // A colour type that maps to no id makes the data step fail after the attribute exists, which
    // is the case that needs the deletion.
    AX_MATERIAL_COLOR zNoColor = {};
    zNoColor.nType = 99;
    struct Case {
        const char* acName;
        AX_MATERIAL_COLOR zColor;
        const double* adOrigin;
        int iExpected;
    };
    AX_MATERIAL_COLOR zDefault = {};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zDefault));
    const Case azCase[] = {
        {"a colour without colour id", zNoColor, s_adOrigin, 3},
        {"no origin", zDefault, nullptr, 1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        // Starts at a face instead of null, so that a failing call that overwrote the pointer,
        // even with null, would be noticed.
        AX_ELEMENT* pzAxis = m_zCubeA.vFace[0];
        EXPECT_EQ(c.iExpected, ax_CreateAxis3(-1, BodyA(), 0, 0, 0, 0, 0, c.zColor, 0, "a", c.adOrigin, s_adX, s_adY,
                                              s_adZ, &pzAxis));
        EXPECT_EQ(m_zCubeA.vFace[0], pzAxis);
        EXPECT_EQ(0u, AttributeCount());
    }
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzAxis = nullptr;
    // 50 lies between the basic colours and the RGB ids.
    EXPECT_EQ(1, ax_CreateAxis(-1, 0, 0, 0, 0, 0, 50, 0, "a", s_adOrigin, s_adX, s_adY, s_adZ, &pzAxis));
    // The missing vector is code 1 inside ax_CreateAxis3, but the caller of ax_CreateAxis sees 2,
    // the code for a failure of that inner call.
    EXPECT_EQ(2, ax_CreateAxis(-1, 0, 0, 0, 0, 0, -1, 0, "a", s_adOrigin, nullptr, s_adY, s_adZ, &pzAxis));
    EXPECT_EQ(nullptr, pzAxis);
    EXPECT_EQ(0u, AttributeCount());
}

TEST_F(AxisTest, AFormatThreeOwnerNumbersTheAxisByTheNewAttribute)
{
    AX_MATERIAL_COLOR zColor = {};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = CompRepOf(m_pzBodyA);
    mox::KxmAttribute* pzAxis = nullptr;
    ASSERT_EQ(0, q3_CreateAxis(pzRep.Get(), 1, 2, 3, 4, 5, zColor, 6, nullptr, s_adOrigin, s_adX, s_adY, s_adZ,
                               &pzAxis));
    ASSERT_NE(nullptr, pzAxis);
    EXPECT_EQ(1, pzAxis->GetAttributeType());
    AX_ELEMENT* pzHandle = attrtest::HandleOf(pzAxis);
    const std::vector<std::string> vEntry = EntriesOf(pzHandle);
    ASSERT_EQ(6u, vEntry.size());
    EXPECT_EQ("AXIS" + std::to_string(pzAxis->GetElementId()), vEntry[1]);

    QrvErrorLogScope zLog;
    // The axis made above stays in the model, so the failed one is measured against this count and
    // not against zero.
    const size_t nBefore = AttributeCount();
    AX_MATERIAL_COLOR zNoColor = {};
    zNoColor.nType = 99;
    mox::KxmAttribute* pzNone = nullptr;
    EXPECT_EQ(99, q3_CreateAxis(pzRep.Get(), 0, 0, 0, 0, 0, zNoColor, 0, "x", s_adOrigin, s_adX, s_adY, s_adZ, &pzNone));
    // Both failures return 99, so only the logged step tells the failed data step from the null
    // owner.
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_CreateAxis", "st_SetAxisData"));
    EXPECT_EQ(nullptr, pzNone);
    EXPECT_EQ(nBefore, AttributeCount()) << "the failed axis is gone";
    EXPECT_EQ(99, q3_CreateAxis(nullptr, 0, 0, 0, 0, 0, zColor, 0, "x", s_adOrigin, s_adX, s_adY, s_adZ, &pzNone));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_CreateAxis", "pzElemOwner != 0"));
}

} // namespace
