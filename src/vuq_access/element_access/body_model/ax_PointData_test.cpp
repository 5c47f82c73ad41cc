// The point accessors on the points of the cube's vertices and on a point
// of no vertex: display attributes and their defaults, layer and layer
// text, colour, the name kept on the vertex, numbers and callbacks, and the
// report of a moved point.
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axtest::FreeBlock;

class PointDataTest : public axtest::BrepAccessFixture {
protected:
    AX_ELEMENT* Point() { return PointOf(m_zCube.vVertex[6]); } // (1, 1, 1)
};

TEST_F(PointDataTest, DisplayAttributesHaveTheirDefaultsAndRoundTrip)
{
    const struct {
        int iKind;
        int iDefault;
        int iSet;
    } azCase[] = {{1, 1, 0}, {2, 1, 0}, {3, 0, 6}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.iKind);
        int iValue = -9;
        ASSERT_EQ(0, ax_GetPointDispAttr(Point(), c.iKind, &iValue));
        EXPECT_EQ(c.iDefault, iValue);
        ASSERT_EQ(0, ax_SetPointDispAttr(Point(), c.iKind, c.iSet));
        ASSERT_EQ(0, ax_GetPointDispAttr(Point(), c.iKind, &iValue));
        EXPECT_EQ(c.iSet, iValue);
        EXPECT_EQ(99, ax_SetPointDispAttr(Point(), c.iKind, -1));
        ASSERT_EQ(0, ax_GetPointDispAttr(Point(), c.iKind, &iValue));
        EXPECT_EQ(c.iSet, iValue) << "a refused value was stored";
    }
    for (int iKind : {5, 6, 7}) {
        int iValue = -9;
        EXPECT_EQ(0, ax_SetPointDispAttr(Point(), iKind, 3));
        EXPECT_EQ(0, ax_GetPointDispAttr(Point(), iKind, &iValue));
        EXPECT_EQ(0, iValue);
    }
    for (int iKind : {8, -1}) {
        int iValue = 0;
        erClear();
        EXPECT_EQ(2, ax_GetPointDispAttr(Point(), iKind, &iValue));
        EXPECT_EQ(2, ax_SetPointDispAttr(Point(), iKind, 0));
        EXPECT_TRUE(m_zLog.Has("ax_GetPointDispAttr", "Invalid index"));
    }
    EXPECT_EQ(1, ax_GetPointDispAttr(nullptr, 1, nullptr));
    EXPECT_EQ(1, ax_GetPointDispAttr(Point(), 1, nullptr));

    const int iRgbId = 100 + 10 * 10201 + 20 * 101 + 30;
    int iColorId = 0;
    ASSERT_EQ(0, ax_GetPointDispAttr(Point(), 4, &iColorId));
    EXPECT_EQ(-1, iColorId);
    ASSERT_EQ(0, ax_SetPointDispAttr(Point(), 4, iRgbId));
    ASSERT_EQ(0, ax_GetPointDispAttr(Point(), 4, &iColorId));
    EXPECT_EQ(iRgbId, iColorId);
}

TEST_F(PointDataTest, LayerReadsMinusOneWhenAbsentAndZeroAsADisplayAttributeFrom256)
{
    int iLayer = 5, iKind0 = 5;
    ASSERT_EQ(0, ax_SetPointLayer(Point(), -1)) << "removing an absent layer";
    ASSERT_EQ(0, ax_GetPointLayer(Point(), &iLayer));
    ASSERT_EQ(0, ax_GetPointDispAttr(Point(), 0, &iKind0));
    EXPECT_EQ(-1, iLayer);
    EXPECT_EQ(0, iKind0);
    ASSERT_EQ(0, ax_SetPointDispAttr(Point(), 0, 300));
    ASSERT_EQ(0, ax_GetPointLayer(Point(), &iLayer));
    ASSERT_EQ(0, ax_GetPointDispAttr(Point(), 0, &iKind0));
    EXPECT_EQ(300, iLayer);
    EXPECT_EQ(0, iKind0);
    ASSERT_EQ(0, ax_SetPointLayer(Point(), 40));
    ASSERT_EQ(0, ax_GetPointDispAttr(Point(), 0, &iKind0));
    EXPECT_EQ(40, iKind0);
    ASSERT_EQ(0, ax_SetPointDispAttr(Point(), 0, -2));
    ASSERT_EQ(0, ax_GetPointLayer(Point(), &iLayer));
    EXPECT_EQ(-1, iLayer);
    EXPECT_EQ(99, ax_GetPointLayer(nullptr, &iLayer));

    char* acText = reinterpret_cast<char*>(this);
    EXPECT_EQ(-1, ax_GetPointLayerText(Point(), &acText));
    EXPECT_EQ(reinterpret_cast<char*>(this), acText);
    ASSERT_EQ(0, ax_SetPointLayerText(Point(), "points"));
    ASSERT_EQ(0, ax_GetPointLayerText(Point(), &acText));
    EXPECT_STREQ("points", acText);
    FreeBlock(&acText);
    ASSERT_EQ(0, ax_SetPointLayerText(Point(), nullptr));
    EXPECT_EQ(-1, ax_GetPointLayerText(Point(), &acText));
}

TEST_F(PointDataTest, MaterialColourAndNameOfTheVertex)
{
    AX_MATERIAL_COLOR zColor{};
    int bOk = 3;
    ASSERT_EQ(0, ax_GetPointMaterialColor(Point(), &zColor, &bOk));
    EXPECT_EQ(0, bOk);
    AX_MATERIAL_COLOR zRgb{};
    zRgb.nType = mox::MATERIAL_COLOR_RGB;
    zRgb.adValue[0] = 1.0;
    ASSERT_EQ(0, ax_SetPointMaterialColor(Point(), &zRgb));
    double adRgb[3] = {9, 9, 9};
    ASSERT_EQ(0, ax_GetPointMaterialColorRgb(Point(), adRgb, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_EQ(1.0, adRgb[0]);
    EXPECT_EQ(0.0, adRgb[1]);
    ASSERT_EQ(0, ax_RemovePointMaterialColor(Point()));
    ASSERT_EQ(0, ax_GetPointMaterialColor(Point(), &zColor, &bOk));
    EXPECT_EQ(0, bOk);
    EXPECT_EQ(99, ax_GetPointMaterialColor(Point(), &zColor, nullptr));
    EXPECT_EQ(99, ax_GetPointMaterialColorRgb(Point(), nullptr, &bOk));
    EXPECT_EQ(99, ax_SetPointMaterialColor(Point(), nullptr));

    ASSERT_EQ(0, ax_SetPointName(Point(), "corner7"));
    char acBuffer[16] = {};
    int nLength = 0;
    ASSERT_EQ(0, ax_GetVertexNameProperty(m_zCube.vVertex[6], sizeof acBuffer, &nLength, acBuffer, &bOk));
    EXPECT_STREQ("corner7", acBuffer);
    acBuffer[0] = 0;
    ASSERT_EQ(0, ax_GetPointName(Point(), sizeof acBuffer, &nLength, acBuffer, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_EQ(7, nLength);
    EXPECT_STREQ("corner7", acBuffer);
    // A point of no vertex has no name to give.
    EXPECT_EQ(99, ax_GetPointName(LoosePoint(), sizeof acBuffer, &nLength, acBuffer, &bOk));
    AX_ELEMENT* pVertex = Point();
    ASSERT_EQ(0, ax_GetPointVertex(LoosePoint(), &pVertex));
    EXPECT_EQ(nullptr, pVertex);
    ASSERT_EQ(0, ax_GetPointVertex(Point(), &pVertex));
    EXPECT_EQ(m_zCube.vVertex[6], pVertex);
}

TEST_F(PointDataTest, FieldGettersRefuseWithoutARecord)
{
    int iValue = 0;
    double adXyz[3] = {};
    AX_ELEMENT* pVertex = nullptr;
    const struct {
        const char* acName;
        int iGot;
        int iExpected;
    } azCase[] = {
        {"modify number of null", ax_GetPointModifyNum(nullptr, &iValue), 1},
        {"all-modify number of null", ax_GetPointAllModifyNum(nullptr, &iValue), 1},
        {"dummy of null", ax_GetPointDummy(nullptr, 0, &iValue), 1},
        {"dummy index 2", ax_GetPointDummy(Point(), 2, &iValue), 2},
        {"dummy index -1", ax_GetPointDummy(Point(), -1, &iValue), 2},
        {"set dummy index 2", ax_SetPointDummy(Point(), 2, 1), 2},
        {"geometry of null", ax_GetPointGeometry(nullptr, adXyz), 1},
        {"vertex of null", ax_GetPointVertex(nullptr, &pVertex), 1},
    };
    for (const auto& c : azCase)
        EXPECT_EQ(c.iExpected, c.iGot) << c.acName;
    EXPECT_EQ(0, m_zLog.Count());
    ASSERT_EQ(0, ax_SetPointDummy(Point(), 1, 8));
    ASSERT_EQ(0, ax_GetPointDummy(Point(), 1, &iValue));
    EXPECT_EQ(8, iValue);
}

std::vector<std::string> s_vstrMessage;
int RecordMessage(int iKind, int iLevel, const char* acText)
{
    s_vstrMessage.push_back(std::to_string(iKind) + "/" + std::to_string(iLevel) + " " + acText);
    return 0;
}

TEST_F(PointDataTest, MovingAPointRaisesItsNumbersOnceAndIsReportedFromLevelSix)
{
    axtest::ModifyRecorder zPoints(AX_MODIFY_KIND_POINT);
    // A point holder starts at modify numbers 0.
    int iModify0 = 0, iAll0 = 0;
    ASSERT_EQ(0, ax_GetPointModifyNum(Point(), &iModify0));
    ASSERT_EQ(0, ax_GetPointAllModifyNum(Point(), &iAll0));
    const AX_MESSAGE_CALLBACK pfOld = ax_SetMessageCallback(&RecordMessage);
    const int iOldLevel = ax_GetDebugLevel();
    s_vstrMessage.clear();

    ax_SetDebugLevelOnly(5);
    const double adA[3] = {1.5, 1.0, 1.0};
    ASSERT_EQ(0, ax_SetPointGeometry(Point(), adA));
    EXPECT_TRUE(s_vstrMessage.empty());
    ax_SetDebugLevelOnly(6);
    const double adB[3] = {2.0, -1.25, 0.5};
    ASSERT_EQ(0, ax_SetPointGeometry(Point(), adB));
    ax_SetMessageCallback(pfOld);

    const std::vector<std::string> vstrExpected = {
        "1/6    /ax_SetPointGeometry/",
        "1/6       Changed coord. of VTX[7]",
        "1/6       New coord. = ( 2.000000, -1.250000, 0.500000 )",
    };
    EXPECT_EQ(vstrExpected, s_vstrMessage);
    double adXyz[3] = {};
    ASSERT_EQ(0, ax_GetPointGeometry(Point(), adXyz));
    EXPECT_EQ(-1.25, adXyz[1]);
    int iModify = 0, iAll = 0;
    ASSERT_EQ(0, ax_GetPointModifyNum(Point(), &iModify));
    ASSERT_EQ(0, ax_GetPointAllModifyNum(Point(), &iAll));
    EXPECT_EQ(iModify0 + 2, iModify);
    EXPECT_EQ(iAll0 + 2, iAll);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Point(), Point()}), zPoints.Seen());

    ASSERT_EQ(0, ax_ResetPointModification(Point()));
    ASSERT_EQ(0, ax_GetPointModifyNum(Point(), &iModify));
    ASSERT_EQ(0, ax_GetPointAllModifyNum(Point(), &iAll));
    EXPECT_EQ(0, iModify);
    EXPECT_EQ(iAll0 + 2, iAll);
    ASSERT_EQ(0, ax_IncrementPointModification(Point()));
    ASSERT_EQ(0, ax_ResetPointAllModification(Point()));
    ASSERT_EQ(0, ax_GetPointModifyNum(Point(), &iModify));
    ASSERT_EQ(0, ax_GetPointAllModifyNum(Point(), &iAll));
    EXPECT_EQ(0, iModify);
    EXPECT_EQ(0, iAll);

    // A null point: the increment's record, result 1.
    erClear();
    EXPECT_EQ(1, ax_SetPointGeometry(nullptr, adA));
    EXPECT_TRUE(m_zLog.Has("ax_IncrementPointModification", "NULL pointer"));
    ax_SetDebugLevelOnly(iOldLevel);
}

} // namespace
