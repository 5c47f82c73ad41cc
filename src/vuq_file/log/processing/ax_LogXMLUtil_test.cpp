// Entity numbers, mass properties, VuqEntity and Position elements of the
// processing log, written into real log files.
#include "vuq_file/log/processing/ax_LogXMLUtil.h"

#include "vuq_file/log/processing/ErrorInfoTestSupport.h"
#include "vuq_file/log/processing/ax_LogXML.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/conversion/ax_HandleElementVolume.h"
#include "vuq_element/conversion/ax_HandleEntityNumberSet.h"
#include "vuq_element/conversion/ax_SetModelMassProperty.h"
#include "vuq_env/environment/ax_clrall.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The seven counts of one body in the order they are written.
std::string BodyCounts(int nVolume, int nFace, int nSurface, int nEdge, int nVertex, int nWire, int nPoint)
{
    // Gives one element with its line feed exactly as the log holds it, blank before the slash
    // included, since the tests compare whole strings.
    auto entry = [](const char* acTitle, int n) {
        return std::string("<EntityNumber entityTitle=\"") + acTitle + "\" number=\"" + std::to_string(n) +
               "\" />\n";
    };
    return entry("Volume", nVolume) + entry("Face", nFace) + entry("Surface", nSurface) + entry("Edge", nEdge) +
           entry("Vertex", nVertex) + entry("WireFrame", nWire) + entry("Point", nPoint);
}

// The contents flags are process-wide, so the fixture saves them, turns both reports on for each
// test and puts the saved value back afterwards. A test may therefore change them freely without
// affecting the next one.
class LogContentsTest : public errinfotest::ErrorInfoFixture {
protected:
    void SetUp() override
    {
        ErrorInfoFixture::SetUp();
        m_iFlags = ax_GetLogContentsFlag();
        ax_SetLogContentsFlag(AX_LOG_CONTENTS_ENTITY_NUMBER | AX_LOG_CONTENTS_MASS_PROPERTIES);
    }
    void TearDown() override
    {
        ax_SetLogContentsFlag(m_iFlags);
        ErrorInfoFixture::TearDown();
    }
    // A wire edge and an isolated vertex beside the cube.
    void AddWireAndPoint()
    {
        // What this adds to the cube's counts: the wire edge goes to WireFrame and not to Edge (12
        // stays), its two end vertices raise Vertex from 8 to 10, and the isolated vertex goes to
        // Point only.
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        AX_ELEMENT* p0 = zBuilder.AddVertex({5, 0, 0});
        AX_ELEMENT* p1 = zBuilder.AddVertex({6, 0, 0});
        zBuilder.AddLineEdge(p0, p1);
        zBuilder.AddVertex({7, 0, 0});
    }

private:
    int m_iFlags = 0;
};

TEST_F(LogContentsTest, InformationTypeTexts)
{
    // Index 6 is the first number past the last named type, so the loop covers the upper fallback
    // as well.
    const char* const aacText[] = {"Original", "Target", "VUQ", "Simplification", "Midsurface", "EnvelopSolid",
                                   "Unknown"};
    for (int i = 0; i < 7; ++i) {
        // 16 bytes is the smallest buffer the function allows; the longest text, "Simplification",
        // takes 14 characters and the terminator.
        char acText[16] = {0};
        EXPECT_EQ(0, ax_ConvertLogInformationType2String(i, acText));
        EXPECT_STREQ(aacText[i], acText);
    }
    char acText[16] = {0};
    ax_ConvertLogInformationType2String(-1, acText);
    EXPECT_STREQ("Unknown", acText);
}

TEST_F(LogContentsTest, AFreshlyCountedBodyStoresSevenEntries)
{
    // No count is stored beforehand: ax_LogWriteEntityNumber counts the body itself before it
    // writes, so the numbers are the cube's at that moment.
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_LogWriteEntityNumber(m_pzBody)); });
    EXPECT_EQ("<EntityNumberSets>\n<EntityNumberSet entityInfoType=\"VUQ\" >\n" + BodyCounts(1, 6, 6, 12, 8, 0, 0) +
                  "</EntityNumberSet>\n</EntityNumberSets>\n",
              strLog);
}

TEST_F(LogContentsTest, WireEdgesAndPointsAreCountedApartAndAddedBackForTheModel)
{
    AddWireAndPoint();
    const std::string strLog = RunLog([&] {
        EXPECT_EQ(0, ax_LogWriteEntityNumber(m_pzBody));
        EXPECT_EQ(0, ax_LogWriteEntityNumber(ax_GetModel()));
    });
    // The model holds this one body, so its sums equal the body's counts: 10 vertices (8 of the
    // cube and 2 of the wire edge), 1 wire edge and 1 point. Only the leading "Body" entry sets
    // the two outputs apart.
    const std::string strBody = BodyCounts(1, 6, 6, 12, 10, 1, 1);
    EXPECT_EQ("<EntityNumberSets>\n<EntityNumberSet entityInfoType=\"VUQ\" >\n" + strBody +
                  "</EntityNumberSet>\n</EntityNumberSets>\n"
                  "<EntityNumberSets>\n<EntityNumberSet entityInfoType=\"VUQ\" >\n"
                  "<EntityNumber entityTitle=\"Body\" number=\"1\" />\n" +
                  strBody + "</EntityNumberSet>\n</EntityNumberSets>\n",
              strLog);
}

TEST_F(LogContentsTest, ABodyThatCountsNothingKeepsWhatWasStored)
{
    const std::string strLog = RunLog([&] {
        // Counted while its elements were there, then released.
        ASSERT_EQ(0, ax_LogStoreVuqEntityNumberInBody(m_pzBody));
        // Must follow the store call. The write below counts again and finds nothing, and seven
        // zeros would replace the cube's numbers if an empty count were stored. A failed ASSERT in
        // here leaves only the lambda, not the test.
        ASSERT_EQ(0, ax_ClearBodyAllElements(m_pzBody));
        EXPECT_EQ(0, ax_LogWriteEntityNumber(m_pzBody));
    });
    EXPECT_NE(std::string::npos, strLog.find(BodyCounts(1, 6, 6, 12, 8, 0, 0))) << strLog;
}

TEST_F(LogContentsTest, ABodyThatIsNotLoadedIsNotCounted)
{
    // Clears only the load flag; the cube's elements stay in the body, so it is the flag and not
    // an empty body that stops the counting.
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 0));
    const std::string strLog = RunLog([&] {
        EXPECT_EQ(0, ax_LogEntityNumber(m_pzBody, AX_LOG_INFO_SIMPLIFICATION, "DetectedFillet", 255, 3));
        EXPECT_EQ(0, ax_LogWriteEntityNumber(m_pzBody));
    });
    // Loaded again before the comparison, so that the teardown meets the body in the state the
    // set-up gave it.
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    // The entry of 3 was dropped although the call returned 0, and no count was stored. The outer
    // element is written even when it holds no set.
    EXPECT_EQ("<EntityNumberSets>\n</EntityNumberSets>\n", strLog);
}

TEST_F(LogContentsTest, FurtherSetsFollowInTheirOrder)
{
    const std::string strLog = RunLog([&] {
        // The same title with the same entity type adds up to one entry: 2 + 3 = 5. The next
        // title, also with type 255, opens an entry of its own.
        EXPECT_EQ(0, ax_LogEntityNumber(m_pzBody, AX_LOG_INFO_SIMPLIFICATION, "DetectedFillet", 255, 2));
        EXPECT_EQ(0, ax_LogEntityNumber(m_pzBody, AX_LOG_INFO_SIMPLIFICATION, "DetectedFillet", 255, 3));
        EXPECT_EQ(0, ax_LogEntityNumber(m_pzBody, AX_LOG_INFO_SIMPLIFICATION, "Removed<Hole>", 255, 1));
        EXPECT_EQ(0, ax_LogWriteEntityNumber(m_pzBody));
    });
    // Information type 3 stands before type 2, so the sets do not follow the type numbers. The
    // "VUQ" set is stored only by the write call, after the other one was filled. Titles are
    // escaped on output.
    EXPECT_EQ("<EntityNumberSets>\n"
              "<EntityNumberSet entityInfoType=\"Simplification\" >\n"
              "<EntityNumber entityTitle=\"DetectedFillet\" number=\"5\" />\n"
              "<EntityNumber entityTitle=\"Removed&lt;Hole&gt;\" number=\"1\" />\n"
              "</EntityNumberSet>\n"
              "<EntityNumberSet entityInfoType=\"VUQ\" >\n" +
                  BodyCounts(1, 6, 6, 12, 8, 0, 0) + "</EntityNumberSet>\n</EntityNumberSets>\n",
              strLog);
}

TEST_F(LogContentsTest, TheFlagsSwitchBothReportsOff)
{
    // Gives the mass-property writer something to write; without an available value it stays
    // silent even with its flag set, and the first half would prove nothing.
    ASSERT_EQ(0, ax_SetBodyVolume(m_pzBody, 2.5));
    ax_SetLogContentsFlag(0);
    std::string strLog = RunLog([&] {
        EXPECT_EQ(0, ax_LogWriteEntityNumber(m_pzBody));
        EXPECT_EQ(0, st_LogWriteMassPropertiesOfBody(m_pzBody));
    });
    EXPECT_EQ("", strLog);
    // Sets its own bit alone: 0 becomes 2, and the entity-number report stays off.
    ax_SetLogMassPropertiesFlag(1);
    EXPECT_EQ(AX_LOG_CONTENTS_MASS_PROPERTIES, ax_GetLogContentsFlag());
    strLog = RunLog([&] {
        EXPECT_EQ(0, ax_LogWriteEntityNumber(m_pzBody));
        EXPECT_EQ(0, st_LogWriteMassPropertiesOfBody(m_pzBody));
    });
    // Position 0 shows that nothing, in particular no "EntityNumberSets", was written before the
    // mass properties.
    EXPECT_EQ(0u, strLog.find("<MassProperties>\n")) << strLog;
    // From 2 the two calls go to 3 and then to 1, so neither setter disturbs the other's bit.
    ax_SetLogEntityNumberFlag(1);
    ax_SetLogMassPropertiesFlag(0);
    EXPECT_EQ(AX_LOG_CONTENTS_ENTITY_NUMBER, ax_GetLogContentsFlag());
}

TEST_F(LogContentsTest, MassPropertiesOfABodyInTheirFixedOrderAndFormats)
{
    const double adGravity[3] = {1.0, 2.5, -3.0};
    const double adBox[6] = {0, 0, 0, 1, 2, 3.5};
    // Zero is a real value and is written; only a negative scalar counts as not available.
    ASSERT_EQ(0, ax_SetBodyVolume(m_pzBody, 0.0));
    ASSERT_EQ(0, ax_SetBodyConvertedSurfaceArea(m_pzBody, 6.25));
    ASSERT_EQ(0, ax_SetBodyConvertedGravityPoint(m_pzBody, adGravity));
    ASSERT_EQ(0, ax_SetBodyMinMaxBoxProperty(m_pzBody, adBox));
    // Scalars are written with six decimals, so 1/3 appears as 0.333333.
    ASSERT_EQ(0, ax_SetBodyVolumeAfterHeal(m_pzBody, 1.0 / 3.0));
    // Negative values are refused by the setters and never written.
    EXPECT_EQ(-1, ax_SetBodyConvertedVolume(m_pzBody, -1.0));
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, st_LogWriteMassPropertiesOfBody(m_pzBody)); });
    // The order is fixed by the writer and not by the setter calls. Plain values are marked
    // "Original", converted ones "Target", the box and the healing volumes "VUQ". The box length
    // is max minus min, here equal to max because min is the origin.
    EXPECT_EQ("<MassProperties>\n"
              "<VuqEntity entityType=\"Body\" vuqId=\"1\" />\n"
              "<MassProperty massType=\"Volume\" entityInfoType=\"Original\" propertyValue=\"0.000000\" />\n"
              "<MassProperty massType=\"SurfaceArea\" entityInfoType=\"Target\" propertyValue=\"6.250000\" />\n"
              "<MassProperty massType=\"GravityPoint\" entityInfoType=\"Target\" "
              "propertyValue=\"(1.000000,2.500000,-3.000000)\" />\n"
              "<MassProperty massType=\"AxisAlignedMinMaxBox\" entityInfoType=\"VUQ\" "
              "min=\"(0.000000,0.000000,0.000000)\" max=\"(1.000000,2.000000,3.500000)\" "
              "length=\"(1.000000,2.000000,3.500000)\" />\n"
              "<MassProperty massType=\"Volume(AfterHealing)\" entityInfoType=\"VUQ\" propertyValue=\"0.333333\" />\n"
              "</MassProperties>\n",
              strLog);
}

TEST_F(LogContentsTest, NothingAvailableWritesNoMassProperties)
{
    // No property was set, so even the outer "MassProperties" element is left out, unlike
    // "EntityNumberSets", which is written empty.
    const std::string strLog = RunLog([&] {
        EXPECT_EQ(0, st_LogWriteMassPropertiesOfBody(m_pzBody));
        EXPECT_EQ(0, ax_LogWriteMassPropertiesOfModel());
    });
    EXPECT_EQ("", strLog);
}

TEST_F(LogContentsTest, TheModelsMassPropertiesNameNoEntity)
{
    ASSERT_EQ(0, ax_SetModelSurfaceArea(ax_GetModel(), 12.0));
    ASSERT_EQ(0, ax_SetModelVolumeBeforeHeal(ax_GetModel(), 7.0));
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_LogWriteMassPropertiesOfModel()); });
    // No "VuqEntity" line follows the start tag, because ax_LogWriteOneVuqEntity writes nothing
    // for the model.
    EXPECT_EQ("<MassProperties>\n"
              "<MassProperty massType=\"SurfaceArea\" entityInfoType=\"Original\" propertyValue=\"12.000000\" />\n"
              "<MassProperty massType=\"Volume(BeforeHealing)\" entityInfoType=\"VUQ\" propertyValue=\"7.000000\" />\n"
              "</MassProperties>\n",
              strLog);
}

TEST_F(LogContentsTest, AVuqEntityWithPositionsIsNotSelfClosing)
{
    const std::string strLog = RunLog([&] {
        // Index 6 carries id 7, as the ids start at 1. The vertex has a position to nest and so
        // needs a closing tag; the loop has none and closes itself, and the model adds no bytes.
        EXPECT_EQ(0, ax_LogWriteOneVuqEntity(m_zCube.vVertex[6]));
        EXPECT_EQ(0, ax_LogWriteOneVuqEntity(m_zCube.vLoop[0]));
        EXPECT_EQ(0, ax_LogWriteOneVuqEntity(ax_GetModel()));
    });
    EXPECT_EQ("<VuqEntity entityType=\"Vertex\" vuqId=\"7\" >\n"
              "<Position type=\"3d_coord\" value=\"1 1 1\" />\n"
              "</VuqEntity>\n"
              "<VuqEntity entityType=\"Loop\" vuqId=\"1\" />\n",
              strLog);
}

TEST_F(LogContentsTest, PositionsInTheFileAndInAStreamAreTheSame)
{
    const double adPoint[3] = {1.0, 2.5, -3.0};
    std::ostringstream os;
    // The stream form needs no open log, so it runs outside RunLog.
    EXPECT_EQ(0, ax_LogOStreamWritePosition(os, adPoint));
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, st_LogWritePosition(adPoint)); });
    // "%.17G" drops trailing zeros, so 1.0 is written as 1 here, whereas the mass properties write
    // 1.000000.
    EXPECT_EQ("<Position type=\"3d_coord\" value=\"1 2.5 -3\" />\n", strLog);
    EXPECT_EQ(strLog, os.str());
}

} // namespace
