// Error-information records: the "Error" element they write, their related
// elements before and after the elements are gone, and how they follow
// transformations and copies.
#include "vuq_file/log/processing/KfiErrorInfo.h"

#include "vuq_file/log/processing/ErrorInfoTestSupport.h"
#include "vuq_file/log/processing/ax_LogXML.h"

#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/object/KxmElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

using vuq::KfiErrorInfo;

// Each test fills a record on the stack and compares the text it serializes. The cube, its body
// and the log runner come from the shared fixture, so the records can refer to real elements.
class ErrorRecordTest : public errinfotest::ErrorInfoFixture {
protected:
    // What the record writes for the log version, with the result checked.
    static std::string Written(KfiErrorInfo& z, int32_t iLogVersion = 3)
    {
        std::ostringstream os;
        // A non-fatal check is needed here because a fatal one cannot be used in a function that
        // returns a value. After a failure the text is still returned, so the caller's comparison
        // shows what was written.
        EXPECT_EQ(0, z.Serialize(os, iLogVersion));
        return os.str();
    }
    // The index counts from 0 while the written ids count from 1: this edge appears as vuqId 1 and
    // vEdge[1] as vuqId 2.
    AX_ELEMENT* Edge1() const { return m_zCube.vEdge[0]; }
};

TEST_F(ErrorRecordTest, ARecordWithOnlyATypeAndADescriptionIsOneEmptyElement)
{
    KfiErrorInfo z;
    // The null texts leave their attributes out, and 255 is KFI_ENTITY_TYPE_NONE, so no
    // OriginalEntity is written. With no children the element closes itself. The description holds
    // all five characters that XML escapes.
    z.SetData(19, nullptr, "feature \"F<1>\" & 'more'", 0, nullptr, nullptr, nullptr, nullptr, 255);
    EXPECT_EQ("<Error errorType=\"Fail2Simplify\" description=\"feature &quot;F&lt;1&gt;&quot; &amp; "
              "&apos;more&apos;\" />\n",
              Written(z));
}

TEST_F(ErrorRecordTest, WithoutADescriptionTheTypesDefaultTextIsWritten)
{
    KfiErrorInfo z;
    // A null description selects the default of the type, here "stitch failure" for type 9. The
    // empty text further down is taken as given and does not select it.
    z.SetData(9, "sub", nullptr, 0, nullptr, "a.prt", nullptr, nullptr, 255);
    EXPECT_EQ("<Error errorType=\"Fail2Stitch\" subType=\"sub\" description=\"stitch failure\" fileName=\"a.prt\" />\n",
              Written(z));
    // An empty description stays empty and is left out.
    z.SetData(9, nullptr, "", 0, nullptr, nullptr, nullptr, nullptr, 255);
    // The subtype and file name of the first call are gone as well, since SetData overwrites every
    // field and not only those given.
    EXPECT_EQ("<Error errorType=\"Fail2Stitch\" />\n", Written(z));
}

TEST_F(ErrorRecordTest, ACadIdWithoutRelatedElementsGivesAnOriginalEntityAndAClosingTag)
{
    KfiErrorInfo z;
    // The CAD id alone is enough for an OriginalEntity child, and a child turns the self-closing
    // tag into an opening and a closing one.
    z.SetData(8, nullptr, "lost", 0, nullptr, nullptr, "X1", nullptr, 255);
    EXPECT_EQ("<Error errorType=\"Fail2ConvertEntity\" description=\"lost\" >\n"
              "<OriginalEntity cadId=\"X1\" />\n"
              "</Error>\n",
              Written(z));
    // All three, in their order; the entity type keeps its low byte.
    z.SetData(8, nullptr, "lost", 0, nullptr, nullptr, "X1", "B_FACE", 256 + 6);
    // 256 + 6 is 262, whose low byte is 6, written as "Face".
    EXPECT_EQ("<Error errorType=\"Fail2ConvertEntity\" description=\"lost\" >\n"
              "<OriginalEntity cadEntityType=\"B_FACE\" cadId=\"X1\" entityType=\"Face\" />\n"
              "</Error>\n",
              Written(z));
}

TEST_F(ErrorRecordTest, PositionsAreWrittenAsShortestExactNumbers)
{
    // The values cover the number format: 1.0 loses its trailing zero, 0.1 needs 17 significant
    // digits to read back as the same double, and 1e-20 switches to an exponent.
    const double adPoint[2][3] = {{1.0, 2.5, -3.0}, {0.1, 1e-20, 12345678.0}};
    KfiErrorInfo z;
    z.SetData(27, nullptr, "w", 2, adPoint, nullptr, nullptr, nullptr, 255);
    EXPECT_EQ("<Error errorType=\"NegativeWeight\" description=\"w\" >\n"
              "<Position type=\"3d_coord\" value=\"1 2.5 -3\" />\n"
              "<Position type=\"3d_coord\" value=\"0.10000000000000001 9.9999999999999995E-21 12345678\" />\n"
              "</Error>\n",
              Written(z));
    // New positions replace the old ones.
    z.SetData(27, nullptr, "w", 1, adPoint + 1, nullptr, nullptr, nullptr, 255);
    // Only the second row is passed this time. Appending instead of replacing would give 3
    // positions.
    EXPECT_EQ(1u, z.GetPositions().size());
}

TEST_F(ErrorRecordTest, ErrorTypeTextsAreTheTablesAndUndefinedElsewhere)
{
    // The numbering has gaps: 3 and 24 lie between defined types, 31 and -1 outside them, and all
    // four must give "Undefined". Types 9, 10, 17, 19 and 27 are missing here but appear in the
    // expected texts of other tests.
    const struct {
        int iType;
        const char* acText;
    } azCase[] = {{0, "Fail2OpenInputFile"}, {1, "CorruptInputFile"},      {2, "Fail2StartCAD"},
                  {3, "Undefined"},          {5, "Fail2WriteOutputFile"},  {6, "EmptyPart"},
                  {7, "EmptyAssembly"},      {8, "Fail2ConvertEntity"},    {13, "ElementNameModification"},
                  {14, "Fail2ConvertComponent"}, {16, "LossOfPMIProperty"}, {20, "MemoryFull"},
                  {21, "CADApiFailure"},     {22, "Fail2ConvertHarness"},  {23, "FreeEdge"},
                  {24, "Undefined"},         {25, "Fail2MakePeriodic"},    {26, "SimplifyErrorElement"},
                  {28, "FaceChangedSrfType"}, {29, "OffsetFailure"},       {30, "SkippedKinematics"},
                  {31, "Undefined"},         {-1, "Undefined"}};
    for (const auto& c : azCase) {
        KfiErrorInfo z;
        // The description is empty rather than null, so no default text gets into the expected
        // element.
        z.SetData(c.iType, nullptr, "", 0, nullptr, nullptr, nullptr, nullptr, 255);
        EXPECT_EQ(std::string("<Error errorType=\"") + c.acText + "\" />\n", Written(z)) << c.iType;
    }
}

TEST_F(ErrorRecordTest, AnEdgeIsListedThroughItsBrepEntity)
{
    KfiErrorInfo z;
    z.SetData(10, nullptr, "t", 0, nullptr, nullptr, nullptr, nullptr, 255);
    // The related edge is the record's only child, so it alone causes the closing tag. Its
    // position is read from the live edge, as nothing has been recorded yet.
    z.AddQox2RelatedElement(Edge1());
    EXPECT_EQ(1u, z.GetQox2RelatedCount());
    EXPECT_EQ("<Error errorType=\"Fail2TrimSurface\" description=\"t\" >\n"
              "<VuqEntity entityType=\"Edge\" vuqId=\"1\" >\n"
              "<Position type=\"3d_coord\" value=\"0.5 0 0\" />\n"
              "</VuqEntity>\n"
              "</Error>\n",
              Written(z));
    // The edge was added by handle but is looked up as an object-model element, so the handle is
    // converted first. The second edge shows that a different edge of the same cube does not
    // match.
    EXPECT_TRUE(z.IsRelatedTo(vuq::KacElementCast::GetElementForProperty(Edge1(), false)));
    EXPECT_FALSE(z.IsRelatedTo(vuq::KacElementCast::GetElementForProperty(m_zCube.vEdge[1], false)));
}

TEST_F(ErrorRecordTest, ABodyIsListedAsItsOwningComponent)
{
    KfiErrorInfo z;
    z.SetData(6, nullptr, "e", 0, nullptr, nullptr, nullptr, nullptr, 255);
    z.AddQox2RelatedElement(m_pzBody);
    ASSERT_EQ(1u, z.GetQox2RelatedCount());
    // The component's id is not known to the test, so only the text up to the id is compared.
    const std::string str = Written(z, 3);
    EXPECT_NE(std::string::npos, str.find("<VuqEntity entityType=\"Component\" vuqId=\"")) << str;
}

TEST_F(ErrorRecordTest, AnAttributeOfTheRepresentationIsWrittenInTheVersion2FormAfterItIsGone)
{
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(5, 1, m_pzBody, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    KfiErrorInfo z;
    z.SetData(17, nullptr, "p", 0, nullptr, nullptr, nullptr, nullptr, 255);
    z.AddQox2RelatedElement(pzAttr);
    ASSERT_EQ(1u, z.GetQox2RelatedCount());
    // While it lives, a version-2 log names it by its version-2 data.
    int32_t iId = -1;
    // The id has to be read while the attribute exists, because the expected text needs it and the
    // handle is deleted further down.
    ASSERT_EQ(0, ax_getidx(pzAttr, &iId));
    const std::string strLive = Written(z, 2);
    EXPECT_NE(std::string::npos,
              strLive.find("<VuqEntity entityType=\"Attribute\" vuqId=\"" + std::to_string(iId) + "\" />"))
        << strLive;
    // Recording must come before the deletion. In the reverse order the entity has no data to
    // write and is dropped, as the next test shows.
    z.RecordEntityData();
    ASSERT_EQ(0, ax_delatr(&pzAttr));
    // Recorded, gone, and in a version-3 log: the version-2 form without an id.
    EXPECT_EQ("<Error errorType=\"PropertyError\" description=\"p\" >\n"
              "<VuqEntity entityType=\"Attribute\" />\n"
              "</Error>\n",
              Written(z, 3));
}

TEST_F(ErrorRecordTest, RecordingDropsEntitiesWhoseElementIsGoneUnrecorded)
{
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(0, 1, m_pzBody, &pzAttr));
    KfiErrorInfo z;
    z.SetData(17, nullptr, "p", 0, nullptr, nullptr, nullptr, nullptr, 255);
    z.AddQox2RelatedElement(pzAttr);
    z.AddQox2RelatedElement(Edge1());
    // The attribute is deleted before anything was recorded, while the edge stays alive, so one
    // call to RecordEntityData meets both cases.
    ASSERT_EQ(0, ax_delatr(&pzAttr));
    z.RecordEntityData();
    // The attribute's entity had nothing recorded; the edge stays.
    EXPECT_EQ(1u, z.GetQox2RelatedCount());
    const std::string str = Written(z, 3);
    EXPECT_NE(std::string::npos, str.find("entityType=\"Edge\"")) << str;
    EXPECT_EQ(std::string::npos, str.find("Attribute")) << str;
}

TEST_F(ErrorRecordTest, ReplaceWithoutVersion2EntitiesLeavesTheRecordUnchanged)
{
    KfiErrorInfo z;
    z.SetData(11, nullptr, "m", 0, nullptr, nullptr, nullptr, nullptr, 255);
    const std::string strBefore = Written(z);
    // With an empty version-2 list the new edge must not be added either, so the count stays 0 and
    // the text is the same as before.
    z.ReplaceQox2RelatedElement(vuq::KacElementCast::GetElementForProperty(Edge1(), false), m_zCube.vEdge[1]);
    EXPECT_EQ(0u, z.GetQox2RelatedCount());
    EXPECT_EQ(strBefore, Written(z));
    // With one, the old element gives way to the new one.
    z.AddQox2RelatedElement(Edge1());
    z.ReplaceQox2RelatedElement(vuq::KacElementCast::GetElementForProperty(Edge1(), false), m_zCube.vEdge[1]);
    ASSERT_EQ(1u, z.GetQox2RelatedCount());
    // Id 2 belongs to the new edge. The count of 1 alone would also hold if nothing had been
    // replaced.
    EXPECT_NE(std::string::npos, Written(z).find("vuqId=\"2\""));
}

TEST_F(ErrorRecordTest, TransformMovesThePositionsAndACopyWritesTheSame)
{
    const double adPoint[1][3] = {{1.0, 2.0, 3.0}};
    KfiErrorInfo z;
    z.SetData(12, nullptr, "g", 1, adPoint, nullptr, "E7", "EDGE", 2);
    z.AddQox2RelatedElement(Edge1());
    // Recorded positions follow the transformation; live ones are read
    // from the element at each write.
    z.RecordEntityData();
    // A translation by (10, 0, -1), row-major with the offsets last in rows.
    const double adMatrix[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, -1, 0, 0, 0, 1};
    // The point (1, 2, 3) moves to (11, 2, 2), and the edge's recorded point (0.5, 0, 0) to (10.5,
    // 0, -1). Without the recording above, the edge's position would be read from the unmoved
    // element.
    z.TransformErrorInfo(1e-12, adMatrix);
    const std::string str = Written(z);
    EXPECT_NE(std::string::npos, str.find("value=\"11 2 2\"")) << str;
    EXPECT_NE(std::string::npos, str.find("value=\"10.5 0 -1\"")) << str;
    // The caller owns the copy. It holds its own entities, because each record deletes its
    // entities when destroyed and sharing them would delete them twice.
    std::unique_ptr<vuq::KelErrorInfoBase> pzCopy(z.CopyErrorInfo(nullptr));
    std::ostringstream os;
    ASSERT_EQ(0, pzCopy->Serialize(os, 3));
    EXPECT_EQ(str, os.str());
}

TEST_F(ErrorRecordTest, ARecordInTheLogIsWellFormed)
{
    const double adPoint[1][3] = {{0.0, 0.0, 0.0}};
    KfiErrorInfo z;
    z.SetData(26, "IgnoredFilletFace", "<&>\"'", 1, adPoint, "dir/a&b.prt", "F&1", "FACE<x>", 6);
    z.AddQox2RelatedElement(Edge1());
    z.AddQox2RelatedElement(m_pzBody);
    // A null element still adds a general entity to the version-3 list, so this checks that such
    // an entity does not disturb the record's output.
    z.AddQox3RelatedElement(mox::KxmSmartPtr<mox::KxmElement>());
    const std::string strLog = RunLog([&] {
        std::ostringstream os;
        EXPECT_EQ(0, z.Serialize(os, 3));
        EXPECT_EQ(0, ax_LogWriteXMLString(os.str().c_str()));
    });
    // Position 0 means the log text has to begin with this record. Only the opening tag is
    // compared, with the escaping of the description and of the file name.
    EXPECT_EQ(0u, strLog.find("<Error errorType=\"SimplifyErrorElement\" subType=\"IgnoredFilletFace\" "
                              "description=\"&lt;&amp;&gt;&quot;&apos;\" fileName=\"dir/a&amp;b.prt\" >\n"))
        << strLog;
}

} // namespace
