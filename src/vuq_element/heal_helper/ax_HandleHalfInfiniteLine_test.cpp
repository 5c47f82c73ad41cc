/*
 * Runs half lines and infinite lines on a cube body through creation, reading, change and refusal,
 * and checks the values the getters return against the property texts behind them. The fixture
 * puts an attribute of another type with id 7 on the body before each test, so the first line a
 * test creates gets id 8. The infinite-line functions appear in the round trip and in the clash of
 * types over one id; the other cases use the half-line ones.
 */
#include "vuq_element/heal_helper/ax_HandleHalfInfiniteLine.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using pmitest::Property;

// Sixteen decimals in E form give 17 significant digits, enough to bring any finite double back
// unchanged. The widest value, with a sign and a three-digit exponent, takes 24 characters, so the
// three fields always fill 75 of the 100.
std::string E25x3(double a, double b, double c)
{
    char ac[100];
    std::snprintf(ac, sizeof(ac), "%25.16E%25.16E%25.16E", a, b, c);
    return ac;
}

class ReferenceLines : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        BuildCube();
        AX_ELEMENT* pz = nullptr;
        // Type 23 is neither line type, so id 7 also serves as an id that no line can take.
        ASSERT_EQ(0, ax_CreateAttribute(7, 23, m_pzBody, &pz));
    }
    AX_ELEMENT* NewHalfLine()
    {
        AX_ELEMENT* pz = nullptr;
        // ASSERT_EQ needs a function returning void, so a failed creation is only recorded here
        // and the caller still gets pz.
        EXPECT_EQ(0, ax_CreateHalfLine(-1, m_pzBody, nullptr, nullptr, nullptr, &pz));
        return pz;
    }
    int Disp(AX_ELEMENT* pz, int i)
    {
        // No test stores -99, so a getter that reports success without writing shows up as a
        // mismatch.
        int v = -99;
        EXPECT_EQ(0, ax_GetHalfLineDispAttr(pz, i, &v));
        return v;
    }
};

TEST_F(ReferenceLines, ANewLineGetsTheNextIdAndTheDefaultTexts)
{
    AX_ELEMENT* pz = NewHalfLine();
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(8, axtest::BrepIdOf(pz));
    EXPECT_EQ(AX_ATTR_TYPE_HALF_LINE, pmitest::TypeOf(pz));
    std::string strDisp;
    for (int i = 0; i < 6; ++i)
        strDisp += "      -1";
    EXPECT_EQ(
        (std::vector<Property>{{"NAME", ""}, {"ORIGIN", E25x3(0, 0, 0)}, {"DIR", E25x3(0, 0, 1)}, {"DISP", strDisp}}),
        pmitest::PropertiesOf(pz));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(-1, Disp(pz, i));
}

TEST_F(ReferenceLines, DataRoundTripsExactlyThroughTheTexts)
{
    // 1/3 has no exact finite form, in binary or decimal, so it comes back equal only if the text
    // keeps 17 significant digits. The comparisons below therefore use no tolerance.
    const double adOrigin[3] = {1.0 / 3.0, -2.5e10, 7};
    const double adDir[3] = {0.6, 0, -0.8};
    AX_ELEMENT* pz = nullptr;
    ASSERT_EQ(0, ax_CreateInfiniteLine(-1, m_pzBody, "axis A", adOrigin, adDir, &pz));
    char* acName = nullptr;
    double ad1[3], ad2[3];
    ASSERT_EQ(0, ax_GetInfiniteLineData(pz, &acName, ad1, ad2));
    EXPECT_STREQ("axis A", acName);
    void* pv = acName;
    ax_free(&pv);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(adOrigin[i], ad1[i]);
        EXPECT_EQ(adDir[i], ad2[i]);
    }
    const double adNew[3] = {1, 2, 3};
    // A null direction leaves the stored one alone, so its last component is still expected to be
    // -0.8.
    ASSERT_EQ(0, ax_SetInfiniteLineData(pz, "renamed", adNew, nullptr));
    ASSERT_EQ(0, ax_GetInfiniteLineName(pz, &acName));
    EXPECT_STREQ("renamed", acName);
    pv = acName;
    ax_free(&pv);
    ASSERT_EQ(0, ax_GetInfiniteLineOrigin(pz, ad1));
    EXPECT_EQ(2, ad1[1]);
    ASSERT_EQ(0, ax_GetInfiniteLineDirection(pz, ad2));
    EXPECT_EQ(-0.8, ad2[2]);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllInfiniteLine(&n, &apz));
    EXPECT_EQ(1, n);
    pv = apz;
    ax_free(&pv);
}

TEST_F(ReferenceLines, AnIdInUseGivesTheLineBackOrIsRefused)
{
    AX_ELEMENT* pz = NewHalfLine();
    AX_ELEMENT* pzAgain = nullptr;
    const double adDir[3] = {1, 0, 0};
    // Id 8 is the half line made above: the same pointer comes back, and the new name is ignored,
    // so the NAME text stays empty.
    ASSERT_EQ(0, ax_CreateHalfLine(8, m_pzBody, "other", nullptr, adDir, &pzAgain));
    EXPECT_EQ(pz, pzAgain);
    EXPECT_EQ("", pmitest::PropertiesOf(pz)[0].second);
    // Id 8 is held by type 40 and id 7 by type 23, so neither call below may hand the existing
    // attribute out.
    EXPECT_EQ(AX_HILINE_RC_ID_USED, ax_CreateInfiniteLine(8, m_pzBody, nullptr, nullptr, nullptr, &pzAgain));
    EXPECT_EQ(AX_HILINE_RC_ID_USED, ax_CreateHalfLine(7, m_pzBody, nullptr, nullptr, nullptr, &pzAgain));
    EXPECT_EQ(AX_HILINE_RC_OWNER,
              ax_CreateHalfLine(-1, reinterpret_cast<AX_ELEMENT*>(m_pzModel), nullptr, nullptr, nullptr, &pzAgain));
    EXPECT_EQ(AX_HILINE_RC_NULL, ax_CreateHalfLine(-1, m_pzBody, nullptr, nullptr, nullptr, nullptr));
    erClear();
}

TEST_F(ReferenceLines, AZeroDirectionIsRefusedAndTheOldOneKept)
{
    const double adShort[3] = {1e-13, 0, 0};
    AX_ELEMENT* pz = nullptr;
    // The count before and after shows that a refused creation leaves no attribute on the body.
    const size_t nBefore = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size();
    EXPECT_EQ(AX_HILINE_RC_ZERO_DIRECTION, ax_CreateHalfLine(-1, m_pzBody, nullptr, nullptr, adShort, &pz));
    EXPECT_EQ(nBefore, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size());
    pz = NewHalfLine();
    EXPECT_EQ(AX_HILINE_RC_ZERO_DIRECTION, ax_SetHalfLineDirection(pz, adShort));
    EXPECT_EQ(AX_HILINE_RC_ZERO_DIRECTION, ax_SetHalfLineData(pz, "kept", nullptr, adShort));
    double ad[3];
    ASSERT_EQ(0, ax_GetHalfLineDirection(pz, ad));
    EXPECT_EQ(1, ad[2]);
    erClear();
}

TEST_F(ReferenceLines, TheLayerGoesToTheFormat3LayerAndALegacySlot)
{
    AX_ELEMENT* pz = NewHalfLine();
    // The rows build on each other. 300 is kept as the layer but slot 0 gets 0, while 12 goes to
    // both. -1 is accepted as a layer and puts slot 0 back to 0. -2 is refused, so its row expects
    // the state left by the -1 row; moving it would change the expected values.
    const struct {
        int iSet;
        int iRc;
        int iLayer;
        int iSlot0;
    } aCase[] = {{300, 0, 300, 0}, {12, 0, 12, 12}, {-1, 0, -1, 0}, {-2, 99, -1, 0}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.iSet);
        EXPECT_EQ(c.iRc, ax_SetHalfLineLayer(pz, c.iSet));
        int iLayer = -99;
        ASSERT_EQ(0, ax_GetHalfLineLayer(pz, &iLayer));
        EXPECT_EQ(c.iLayer, iLayer);
        EXPECT_EQ(c.iSlot0, Disp(pz, 0));
    }
    erClear();
}

TEST_F(ReferenceLines, TheMaterialColourWinsOverTheColourSlot)
{
    AX_ELEMENT* pz = NewHalfLine();
    AX_MATERIAL_COLOR zColor{};
    int bFound = -1;
    ASSERT_EQ(0, ax_GetHalfLineMaterialColor(pz, &zColor, &bFound));
    EXPECT_EQ(0, bFound);
    AX_MATERIAL_COLOR zRed{};
    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColorRgb(3, &zRed));
    ASSERT_EQ(0, ax_SetHalfLineMaterialColor(pz, zRed));
    int iNearest = -5;
    // The expected slot value comes from the conversion itself, so the test does not rely on
    // colour id 3 converting back to 3.
    ASSERT_EQ(0, ax_ConvertMaterialColorToQox2ColorId(zRed, &iNearest));
    EXPECT_EQ(iNearest, Disp(pz, 5));
    ASSERT_EQ(0, ax_GetHalfLineMaterialColor(pz, &zColor, &bFound));
    EXPECT_EQ(1, bFound);
    double r = -1, g = -1, b = -1;
    ASSERT_EQ(0, ax_GetHalfLineMaterialColorRgb(pz, &r, &g, &b, &bFound));
    double adRgb[3];
    ASSERT_EQ(0, ax_ConvertMaterialColorToRgb(zRed, adRgb));
    EXPECT_EQ(adRgb[0], r);
    EXPECT_EQ(adRgb[1], g);
    EXPECT_EQ(adRgb[2], b);
    // Removal has to reset slot 5 as well: an id left there would still be read as a colour.
    ASSERT_EQ(0, ax_RemoveHalfLineMaterialColor(pz));
    EXPECT_EQ(-1, Disp(pz, 5));
    ASSERT_EQ(0, ax_GetHalfLineMaterialColor(pz, &zColor, &bFound));
    EXPECT_EQ(0, bFound);
    // A colour id in the slot alone is read as that colour.
    ASSERT_EQ(0, ax_SetHalfLineDispAttr(pz, 5, 3));
    ASSERT_EQ(0, ax_GetHalfLineMaterialColorRgb(pz, &r, &g, &b, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(adRgb[0], r);
    ASSERT_EQ(0, ax_SetHalfLineDispAttr(pz, 5, -1));
    ASSERT_EQ(0, ax_GetHalfLineMaterialColor(pz, &zColor, &bFound));
    EXPECT_EQ(0, bFound);
}

TEST_F(ReferenceLines, DisplayValuesAreRefusedOutsideTheSixSlotsOrWhenDamaged)
{
    AX_ELEMENT* pz = NewHalfLine();
    ASSERT_EQ(0, ax_SetHalfLineDispAttr(pz, 2, 1));
    EXPECT_EQ(1, Disp(pz, 2));
    int v = 0;
    EXPECT_EQ(AX_HILINE_RC_INDEX, ax_GetHalfLineDispAttr(pz, 6, &v));
    EXPECT_EQ(AX_HILINE_RC_INDEX, ax_SetHalfLineDispAttr(pz, -1, 0));
    // Five fields of eight characters instead of six. Slot 0 is still present in the text, yet
    // both calls are refused, so the whole text must be valid before one value is read or
    // replaced.
    ASSERT_EQ(0, ax_ReplaceAttributeProperty(pz, "DISP", "       1       2       3       4       5"));
    EXPECT_EQ(AX_HILINE_RC_DATA, ax_GetHalfLineDispAttr(pz, 0, &v));
    EXPECT_EQ(AX_HILINE_RC_DATA, ax_SetHalfLineDispAttr(pz, 0, 1));
    ASSERT_EQ(0, ax_ReplaceAttributeProperty(pz, "ORIGIN", "1 2"));
    double ad[3];
    EXPECT_EQ(AX_HILINE_RC_DATA, ax_GetHalfLineOrigin(pz, ad));
    erClear();
}

} // namespace
