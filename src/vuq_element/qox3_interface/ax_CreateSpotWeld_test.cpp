#include "vuq_element/qox3_interface/ax_CreateSpotWeld.h"

#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateLineWeld.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using pmitest::Blanks;
using pmitest::EntriesOf;
using pmitest::KeysOf;
using pmitest::OwnerOf;
using pmitest::PropertiesOf;
using pmitest::Property;
using pmitest::RelatedOf;
using pmitest::TypeOf;

const double ONE_HALF_AS_TEXT_CHECK = 0.5;

class WeldTest : public pmitest::PmiFixture {
protected:
    AX_ELEMENT* SpotWeld(std::vector<AX_ELEMENT*> vElement)
    {
        AX_ELEMENT* pzWeld = nullptr;
        EXPECT_EQ(0, ax_CreateSpotWeld(static_cast<int>(vElement.size()), vElement.data(), 3, 1, 0, 5, 2, 1, 4, 7,
                                       &pzWeld));
        return pzWeld;
    }
    AX_ELEMENT* LineWeld(std::vector<AX_ELEMENT*> vElement)
    {
        const int aiSide0[2] = {1, 2};
        const double adSide0[2] = {ONE_HALF_AS_TEXT_CHECK, 1.25};
        const int aiSide1[2] = {-3, 40};
        const double adSide1[2] = {-2.0, 1e-3};
        AX_ELEMENT* pzWeld = nullptr;
        EXPECT_EQ(0, ax_CreateLineWeld(static_cast<int>(vElement.size()), vElement.data(), 9, 0, 1, -1, 11, 12, 13,
                                       14, 15, aiSide0, adSide0, aiSide1, adSide1, &pzWeld));
        return pzWeld;
    }
};

TEST_F(WeldTest, ASpotWeldHoldsItsDisplayDataInTwoEntries)
{
    AX_ELEMENT* pzWeld = SpotWeld({m_zCubeA.vFace[1], m_zCubeA.vFace[0]});
    ASSERT_NE(nullptr, pzWeld);
    EXPECT_EQ(21, TypeOf(pzWeld));
    EXPECT_EQ(BodyA(), OwnerOf(pzWeld));
    EXPECT_EQ(1, axtest::BrepIdOf(pzWeld));
    EXPECT_EQ((std::vector<std::string>{"       3       1       0       5", "       2       1       4       7"}),
              EntriesOf(pzWeld));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCubeA.vFace[1], m_zCubeA.vFace[0]}), RelatedOf(pzWeld));
    // The next one takes the next id of its owner.
    EXPECT_EQ(2, axtest::BrepIdOf(SpotWeld({m_zCubeA.vEdge[0]})));
}

TEST_F(WeldTest, TheOwnerIsTheCommonBodyOrElseTheModel)
{
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vElement;
        AX_ELEMENT* pzOwner;
        size_t nRelated;
    };
    const Case azCase[] = {
        {"no element", {}, Model(), 0},
        {"the model alone", {Model()}, Model(), 0},
        {"two bodies", {m_zCubeA.vFace[0], m_zCubeB.vFace[0]}, Model(), 0},
        {"body B", {m_zCubeB.vVertex[0]}, BodyB(), 1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzWeld = SpotWeld(c.vElement);
        ASSERT_NE(nullptr, pzWeld);
        EXPECT_EQ(c.pzOwner, OwnerOf(pzWeld));
        EXPECT_EQ(c.nRelated, RelatedOf(pzWeld).size());
    }
}

TEST_F(WeldTest, AFailingTwinLeavesNoHalfMadeWeld)
{
    AX_ELEMENT* apzElement[2] = {m_zCubeA.vFace[0], Model()};
    struct Case {
        const char* acName;
        AX_ELEMENT* pzOwner;
        int nElement;
        AX_ELEMENT** apzElement;
        int iExpected;
    };
    const Case azCase[] = {
        // The model record is no element an attribute can be related to.
        {"an element that cannot be related", BodyA(), 2, apzElement, 5},
        {"elements missing", BodyA(), 1, nullptr, 5},
        {"a face as owner", m_zCubeA.vFace[0], 0, nullptr, 3},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        const size_t nBefore = AttributeCount();
        AX_ELEMENT* pzWeld = m_zCubeA.vEdge[0];
        EXPECT_EQ(c.iExpected, ax_CreateSpotWeld2(4, c.pzOwner, c.nElement, c.apzElement, 0, 1, 1, 0, 1, 0, 1, 1,
                                                  &pzWeld));
        EXPECT_EQ(m_zCubeA.vEdge[0], pzWeld) << "out-parameter unset";
        EXPECT_EQ(nBefore, AttributeCount());
        EXPECT_TRUE(QrvErrorLogScope::HasName("ax_CreateSpotWeld2"));
    }
    AX_ELEMENT* pzWeld = nullptr;
    QrvErrorLogScope zLog;
    EXPECT_EQ(4, ax_CreateSpotWeld(2, apzElement, 0, 1, 1, 0, 1, 0, 1, 1, &pzWeld));
    EXPECT_EQ(nullptr, pzWeld);
}

TEST_F(WeldTest, SpotWeldPropertiesReadBackAsWritten)
{
    AX_ELEMENT* pzWeld = SpotWeld({m_zCubeA.vFace[0]});
    const double adPosition[3] = {1.0, -2.5, 3.0};
    const double adDirection[3] = {0.0, 3.0, 0.0};
    const double adNormal[3] = {0.0, 0.0, -0.5};
    ASSERT_EQ(0, ax_AddSpotWeldDiameter(pzWeld, 2.5));
    ASSERT_EQ(0, ax_AddSpotWeldName(pzWeld, "W1"));
    ASSERT_EQ(0, ax_AddSpotWeldPosition(pzWeld, adPosition, adDirection, adNormal));

    // One line each, read back filled to 80 characters; the vectors unit.
    const std::string strPosition = "   1.0000000000000000E+00  -2.5000000000000000E+00   3.0000000000000000E+00";
    const std::string strDirection = "   0.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00";
    const std::string strNormal = "   0.0000000000000000E+00   0.0000000000000000E+00  -1.0000000000000000E+00";
    EXPECT_EQ((std::vector<Property>{{"DIAMETER", "   2.5000000000000000E+00" + Blanks(55)},
                                     {"ID", "W1" + Blanks(78)},
                                     {"POSI", strPosition + Blanks(5)},
                                     {"DIRC", strDirection + Blanks(5)},
                                     {"NORM", strNormal + Blanks(5)}}),
              PropertiesOf(pzWeld));

    int bFound = 0;
    double dDiameter = 0.0;
    EXPECT_EQ(0, ax_GetSpotWeldDiameter(pzWeld, &bFound, &dDiameter));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(2.5, dDiameter);
    double ad[3] = {};
    EXPECT_EQ(0, ax_GetSpotWeldPosition(pzWeld, &bFound, ad));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ((std::vector<double>{1.0, -2.5, 3.0}), std::vector<double>(ad, ad + 3));
    EXPECT_EQ(0, ax_GetSpotWeldDirection(pzWeld, &bFound, ad));
    EXPECT_EQ((std::vector<double>{0.0, 1.0, 0.0}), std::vector<double>(ad, ad + 3));
    EXPECT_EQ(0, ax_GetSpotWeldNormal(pzWeld, &bFound, nullptr));
    EXPECT_EQ(1, bFound);
    char acName[81] = {};
    EXPECT_EQ(0, ax_GetSpotWeldName(pzWeld, &bFound, acName));
    EXPECT_STREQ("W1", acName);
    char acText[257] = {};
    EXPECT_EQ(0, ax_GetSpotWeldProperty(pzWeld, "DIAMETER", &bFound, acText));
    EXPECT_STREQ("   2.5000000000000000E+00", acText);
}

TEST_F(WeldTest, ARefusedVectorAddsNothing)
{
    AX_ELEMENT* pzWeld = SpotWeld({});
    const double adPosition[3] = {1.0, 2.0, 3.0};
    const double adShort[3] = {1e-13, 0.0, 0.0};
    const double adGood[3] = {1.0, 0.0, 0.0};
    QrvErrorLogScope zLog;
    EXPECT_EQ(3, ax_AddSpotWeldPosition(pzWeld, adPosition, adShort, adGood));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_AddSpotWeldPosition", "zero direction vector"));
    EXPECT_EQ(5, ax_AddSpotWeldPosition(pzWeld, adPosition, adGood, adShort));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_AddSpotWeldPosition", "zero normal vector"));
    EXPECT_TRUE(PropertiesOf(pzWeld).empty());
    // Each part is optional.
    EXPECT_EQ(0, ax_AddSpotWeldPosition(pzWeld, nullptr, adGood, nullptr));
    EXPECT_EQ((std::vector<std::string>{"DIRC"}), KeysOf(pzWeld));
}

TEST_F(WeldTest, GettersReportAbsentAndUnreadableValues)
{
    AX_ELEMENT* pzWeld = SpotWeld({});
    int bFound = 7;
    double ad[3] = {9.0, 9.0, 9.0};
    EXPECT_EQ(0, ax_GetSpotWeldPosition(pzWeld, &bFound, ad));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(9.0, ad[0]);

    ASSERT_EQ(0, ax_AddSpotWeldProperty(pzWeld, "POSI", "1.0 two"));
    ASSERT_EQ(0, ax_AddSpotWeldProperty(pzWeld, "DIRC", "x"));
    QrvErrorLogScope zLog;
    EXPECT_EQ(31, ax_GetSpotWeldPosition(pzWeld, &bFound, ad));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(9.0, ad[0]) << "untouched";
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_GetSpotWeldPosition", "sscanf read missing"));
    EXPECT_EQ(21, ax_GetSpotWeldDirection(pzWeld, &bFound, ad));
    EXPECT_EQ(1, ax_GetSpotWeldPosition(pzWeld, nullptr, ad));
    EXPECT_EQ(1, ax_GetSpotWeldDirection(pzWeld, &bFound, nullptr)) << "the vector is required";
    EXPECT_EQ(1, ax_GetSpotWeldDiameter(pzWeld, &bFound, nullptr));
    EXPECT_EQ(1, ax_GetSpotWeldName(pzWeld, nullptr, nullptr));
}

TEST_F(WeldTest, NamesAreCutToEightyCharactersAndTextsTo256)
{
    AX_ELEMENT* pzWeld = SpotWeld({});
    const std::string strName(100, 'n');
    const std::string strText(300, 't');
    ASSERT_EQ(0, ax_AddSpotWeldName(pzWeld, strName.c_str()));
    ASSERT_EQ(0, ax_AddSpotWeldProperty(pzWeld, "REMARK", strText.c_str()));
    char acName[81 + 8];
    std::memset(acName, '#', sizeof acName);
    int bFound = 0;
    EXPECT_EQ(0, ax_GetSpotWeldName(pzWeld, &bFound, acName));
    EXPECT_EQ(std::string(80, 'n'), std::string(acName));
    EXPECT_EQ('#', acName[81]);
    char acText[257 + 8];
    std::memset(acText, '#', sizeof acText);
    EXPECT_EQ(0, ax_GetSpotWeldProperty(pzWeld, "REMARK", &bFound, acText));
    EXPECT_EQ(std::string(256, 't'), std::string(acText));
    EXPECT_EQ('#', acText[257]);
}

TEST_F(WeldTest, TheTypedAddersTakeOnlyTheirKind)
{
    AX_ELEMENT* pzSpot = SpotWeld({});
    AX_ELEMENT* pzLine = LineWeld({});
    QrvErrorLogScope zLog;
    EXPECT_EQ(2, ax_AddLineWeldProperty(pzSpot, "ID", "x"));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_AddLineWeldProperty", "invalid type"));
    EXPECT_EQ(2, ax_AddSpotWeldProperty(pzLine, "ID", "x"));
    EXPECT_EQ(1, ax_AddLineWeldName(pzSpot, "x"));
    EXPECT_EQ(2, ax_AddSpotWeldDiameter(pzLine, 1.0));
    EXPECT_EQ(1, ax_AddSpotWeldProperty(nullptr, "ID", "x"));
    EXPECT_EQ(1, ax_AddSpotWeldProperty(m_zCubeA.vFace[0], "ID", "x"));
    EXPECT_TRUE(PropertiesOf(pzSpot).empty());
    EXPECT_TRUE(PropertiesOf(pzLine).empty());
}

TEST_F(WeldTest, ALineWeldHoldsItsSymbolsInFixedColumns)
{
    AX_ELEMENT* pzWeld = LineWeld({m_zCubeB.vEdge[3]});
    ASSERT_NE(nullptr, pzWeld);
    EXPECT_EQ(22, TypeOf(pzWeld));
    EXPECT_EQ(BodyB(), OwnerOf(pzWeld));
    EXPECT_EQ((std::vector<std::string>{
                  "       9       0       1      -1",
                  "      11      12      13      14      15",
                  "       1       2   5.0000000000000000E-01   1.2500000000000000E+00",
                  "      -3      40  -2.0000000000000000E+00   1.0000000000000000E-03",
              }),
              EntriesOf(pzWeld));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCubeB.vEdge[3]}), RelatedOf(pzWeld));

    // A side left out is refused before anything is made.
    const int aiSide[2] = {0, 0};
    const double adSide[2] = {0.0, 0.0};
    const size_t nBefore = AttributeCount();
    AX_ELEMENT* pzNone = nullptr;
    QrvErrorLogScope zLog;
    EXPECT_EQ(6, ax_CreateLineWeld2(-1, BodyA(), 0, nullptr, 0, 1, 1, 0, 0, 0, 0, 0, 0, aiSide, adSide, aiSide,
                                    nullptr, &pzNone));
    EXPECT_EQ(4, ax_CreateLineWeld(0, nullptr, 0, 1, 1, 0, 0, 0, 0, 0, 0, nullptr, adSide, aiSide, adSide, &pzNone));
    EXPECT_EQ(nullptr, pzNone);
    EXPECT_EQ(nBefore, AttributeCount());
}

TEST_F(WeldTest, TheLineWeldNoteTakesTheFirstOfEachKey)
{
    AX_ELEMENT* pzWeld = LineWeld({});
    const double adA[3] = {1.0, 2.0, 3.0};
    const double adB[3] = {4.0, 5.0, 6.0};
    const double adX[3] = {2.0, 0.0, 0.0};
    ASSERT_EQ(0, ax_AddLineWeldPosition(pzWeld, adA, nullptr, nullptr));
    ASSERT_EQ(0, ax_AddLineWeldPosition(pzWeld, adB, adX, nullptr));
    ASSERT_EQ(0, ax_AddLineWeldArrowHead(pzWeld, adB));
    int abFound[3] = {7, 7, 7};
    double adPosition[3] = {};
    double adDirection[3] = {};
    double adNormal[3] = {-1.0, -1.0, -1.0};
    EXPECT_EQ(0, ax_GetLineWeldNote(pzWeld, abFound, adPosition, adDirection, adNormal));
    EXPECT_EQ((std::vector<int>{1, 1, 0}), std::vector<int>(abFound, abFound + 3));
    EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0}), std::vector<double>(adPosition, adPosition + 3));
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0}), std::vector<double>(adDirection, adDirection + 3));
    EXPECT_EQ(-1.0, adNormal[0]);
    int bFound = 0;
    double adArrow[3] = {};
    EXPECT_EQ(0, ax_GetLineWeldArwPosi(pzWeld, &bFound, adArrow));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(6.0, adArrow[2]);

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_AddLineWeldArrowHead(pzWeld, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_AddLineWeldArrowHead", "NULL input"));
    EXPECT_EQ(1, ax_GetLineWeldNote(pzWeld, nullptr, adPosition, nullptr, nullptr));
    char acName[81] = {};
    EXPECT_EQ(1, ax_GetLineWeldName(pzWeld, &bFound, nullptr)) << "the buffer is required";
    EXPECT_EQ(0, ax_GetLineWeldName(pzWeld, &bFound, acName));
    EXPECT_EQ(0, bFound);
    ASSERT_EQ(0, ax_AddLineWeldProperty(pzWeld, "NORM", "1 2"));
    EXPECT_EQ(23, ax_GetLineWeldNote(pzWeld, abFound, nullptr, nullptr, nullptr));
}

} // namespace
