// The "Head" of a main document read into the session: colours, hatching
// patterns and attached files.
#include "vuq_qox3/xml/KelHeaderSubHandler.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"
#include "vuq_qox3/xml/Qox3WriterTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;

// The document gives angles in degrees and the pattern holds radians, so the expected values are
// built with this constant.
const double PI = 3.141592653589793;
// Byte 0 of a seed of the SAX reader's fuzz target: a main document.
constexpr uint8_t FUZZ_MAIN_DOCUMENT = 0;

// Gives each test a new session, reader and directory. The directory is passed as the place of the
// document, so a test that needs sub files writes them there before it reads.
class Qox3Head : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pzSession = QrvNewMoxSession();
        // A fatal failure in SetUp keeps the test body from running without a directory.
        ASSERT_TRUE(m_zDir.Ok());
    }

    // The head and an empty model component in a document; false (with the
    // error stack kept) when the read failed.
    bool Read(const std::string& strHead, const char* acSeed = nullptr)
    {
        // The head comes first, so its colours and patterns are registered by the time the
        // component is read. The component is a minimal one and plays no part in the checks.
        const std::string strDocument =
            Qox3Document("<Head>\n" + strHead + "</Head>\n<Component id=\"c1\" type=\"model\">\n"
                                                "<OccTree id=\"t1\">\n<Occ id=\"o1\" isConfigured=\"true\">\n"
                                                "</Occ>\n</OccTree>\n</Component>\n");
        // Written before the read, so that the documents that are meant to fail become seeds too.
        if (acSeed != nullptr)
            QrvWriteFuzzSeed("qox3_sax_reader", acSeed, FUZZ_MAIN_DOCUMENT, strDocument.data(), strDocument.size());
        try {
            ReadDocument(m_zReader, m_pzSession, strDocument, m_zDir.Path().string());
            return true;
        } catch (const KxuRuntimeErrorWithMsg&) {
            // The stack text is kept in a member, because the assertions print it after Read has
            // returned.
            m_strErrors = ErrorStackText();
            return false;
        }
    }
    // The container that the patterns of the head are merged into, and where a test can place
    // patterns beforehand.
    KxmHatchingPatternContainer& ModelPatterns() { return m_pzSession->GetModel()->ModifyHatchingPatternContainer(); }

    // Members are destroyed in reverse order: the reader goes before the session it read into, and
    // the directory goes last.
    QrvTestDir m_zDir;
    KxmModelSessionPtr m_pzSession;
    KelQox3XmlReader m_zReader;
    QrvErrorLogScope m_zLog;
    std::string m_strErrors;
};

// Of the six entries in the first list only id 3 is registered. Ids 0, -2 and 5 are reported,
// while the entry without a value and the one without an id leave no trace.
TEST_F(Qox3Head, ColorsAreRegisteredUnderTheirDocumentIds)
{
    ASSERT_TRUE(Read("<Colors>\n"
                     "<Color id=\"3\" value=\"1:1 0 0 \"/>\n"
                     "<Color id=\"0\" value=\"1:0 1 0 \"/>\n"
                     "<Color id=\"-2\" value=\"1:0 0 1 \"/>\n"
                     "<Color id=\"5\" value=\"7:1 2 3\"/>\n"
                     "<Color id=\"6\"/>\n"
                     "<Color value=\"1:0.5 0.5 0.5 \"/>\n"
                     "</Colors>\n"
                     "<Colors>\n<Color id=\"9\" value=\"1:1 1 0 \"/>\n</Colors>\n",
                     "head_colors"))
        << m_strErrors;
    // The session hands out one instance per colour, so comparing pointers is enough to show that
    // id 3 names red.
    KxmMaterialColor* pzRed = m_pzSession->GetMaterialColorInstanceForRGB(1, 0, 0);
    EXPECT_EQ(m_zReader.LookupColor(3), pzRed);
    // An id of 0 or less, or a value the session makes no colour of, is
    // recorded and skipped; a colour without value or id silently.
    EXPECT_EQ(m_zReader.LookupColor(0), nullptr);
    EXPECT_EQ(m_zReader.LookupColor(-2), nullptr);
    EXPECT_EQ(m_zReader.LookupColor(5), nullptr);
    EXPECT_EQ(m_zReader.LookupColor(6), nullptr);
    const char* acName = "KelHeaderSubHandler::AddColor";
    // The message repeats the value unchanged, including the blank at its end.
    EXPECT_TRUE(m_zLog.HasExact(acName, "Invalid color : id=0, value=1:0 1 0 ")) << ErrorStackText();
    EXPECT_TRUE(m_zLog.HasExact(acName, "Invalid color : id=-2, value=1:0 0 1 "));
    EXPECT_TRUE(m_zLog.HasExact(acName, "Invalid color : id=5, value=7:1 2 3"));
    // An entry with a missing attribute returns before the message is built.
    EXPECT_FALSE(m_zLog.Has(acName, "Invalid color : id=6"));
    // Only the first list is read.
    EXPECT_EQ(m_zReader.LookupColor(9), nullptr);
}

// The property holds the number "4", which is a document id and not a colour. It gets its meaning
// only through the reader's table, which the head filled earlier in the same document.
TEST_F(Qox3Head, ColoursOfTheHeadResolveColourProperties)
{
    const std::string strDocument =
        Qox3Document("<Head>\n<Colors>\n<Color id=\"4\" value=\"1:0 0 1 \"/>\n</Colors>\n</Head>\n"
                     "<Component id=\"c2\" type=\"part\">\n<Properties>\n"
                     "<Property key=\"$Color\" type=\"color\" value=\"4\" />\n</Properties>\n</Component>\n");
    // Read is not used here, because it would add its own component in place of the part with the
    // property.
    ReadDocument(m_zReader, m_pzSession, strDocument, m_zDir.Path().string());
    // The component written as "c2" is looked up by the number 2.
    const KxmComponentPtr pzPart = m_zReader.LookupCreatedComponent(2);
    ASSERT_FALSE(pzPart.IsNull());
    KxmMaterialColor* pzColor = nullptr;
    EXPECT_TRUE(pzPart->GetMaterialColorProperty("$Color", &pzColor));
    EXPECT_EQ(pzColor, m_pzSession->GetMaterialColorInstanceForRGB(0, 0, 1));
}

// Follows three patterns through the nested sub-handler and the merge: one with sub-patterns and
// lines, some of them incomplete, one without a name, and one with a coded name.
TEST_F(Qox3Head, HatchingPatternsWithSubpatternsAndLines)
{
    // The name holds a carriage return, which an XML parser would turn into a blank if it stood in
    // the attribute as it is. Coding the name carries it through.
    const std::string strEncoded = vuq::KelBinaryDataCoder::Encode(std::string("Hatch\r1"));
    ASSERT_TRUE(Read("<Colors>\n<Color id=\"3\" value=\"1:1 0 0 \"/>\n</Colors>\n"
                     "<HatchingPatterns>\n"
                     "<HatchingPattern id=\"4\" name=\"Cross\">\n"
                     "<Subpattern angle=\"90\" pitch=\"2.5\" offset=\"0\" color=\"3\">\n"
                     "<Line v=\"0.5\"/>\n"
                     "<Line u=\"1\" v=\"2\">\n1 2\n3 4\n</Line>\n"
                     "<Line u=\"7\"/>\n"
                     "<Line u=\"1\" v=\"3\">\n5 6\n\n7 8\n</Line>\n"
                     "</Subpattern>\n"
                     "<Subpattern angle=\"45\" pitch=\"1\">\n<Line v=\"9\"/>\n</Subpattern>\n"
                     "<Subpattern angle=\"-30\" pitch=\"1\" offset=\"0.25\" color=\"99\">\n</Subpattern>\n"
                     "</HatchingPattern>\n"
                     "<HatchingPattern id=\"5\">\n<Subpattern angle=\"1\" pitch=\"1\" offset=\"1\"/>\n"
                     "</HatchingPattern>\n"
                     "<HatchingPattern id=\"6\" name=\"" +
                         strEncoded +
                         "\" encode=\"true\"/>\n"
                         "</HatchingPatterns>\n",
                     "head_hatching_patterns"))
        << m_strErrors;
    const KxmHatchingPatternPtr pzCross = m_zReader.LookupHatchingPattern(4);
    ASSERT_FALSE(pzCross.IsNull());
    EXPECT_TRUE(pzCross->IsValid());
    EXPECT_EQ(std::string(KxuString(pzCross->GetName()).GetString()), "Cross");
    // The sub-pattern without "offset" is skipped with its lines.
    ASSERT_EQ(pzCross->GetSubpatternCount(), 2);
    // The pattern holds radians: angle="90" becomes PI / 2.
    const KxmHatchingSubpattern& zFirst = pzCross->GetSubpattern(0);
    EXPECT_DOUBLE_EQ(zFirst.dAngle, PI / 2);
    EXPECT_DOUBLE_EQ(zFirst.dPitch, 2.5);
    EXPECT_DOUBLE_EQ(zFirst.dOffset, 0);
    // color="3" is resolved through the "Colors" list, which therefore stands before the patterns
    // in this head.
    EXPECT_EQ(zFirst.pColor, m_pzSession->GetMaterialColorInstanceForRGB(1, 0, 0));
    // The "Line" without "v" is ignored; the blank stroke line ends the strokes.
    ASSERT_EQ(pzCross->GetLinePatternCount(0), 3);
    // A line without "u" is solid. One with "u" carries strokes, read from the text of the
    // element.
    EXPECT_TRUE(pzCross->IsSolidLine(0, 0));
    EXPECT_DOUBLE_EQ(pzCross->GetLinePatternV(0, 0), 0.5);
    EXPECT_FALSE(pzCross->IsSolidLine(0, 1));
    EXPECT_DOUBLE_EQ(pzCross->GetLinePatternU(0, 1), 1);
    EXPECT_DOUBLE_EQ(pzCross->GetLinePatternV(0, 1), 2);
    // Each text line gives one stroke of two numbers, so "1 2" and "3 4" make two strokes.
    EXPECT_EQ(pzCross->GetStrokeArray(0, 1), (std::vector<KxmHatchingStroke>{{1, 2}, {3, 4}}));
    EXPECT_EQ(pzCross->GetStrokeArray(0, 2), (std::vector<KxmHatchingStroke>{{5, 6}}));
    // A colour number that names no colour gives a sub-pattern without one.
    const KxmHatchingSubpattern& zSecond = pzCross->GetSubpattern(1);
    // Index 1 is the third "Subpattern" of the document, because the one at 45 degrees has no
    // "offset" and took no index.
    EXPECT_DOUBLE_EQ(zSecond.dAngle, -30 / 180.0 * PI);
    EXPECT_EQ(zSecond.pColor, nullptr);
    // No name, no pattern; a coded name is decoded.
    EXPECT_TRUE(m_zReader.LookupHatchingPattern(5).IsNull());
    const KxmHatchingPatternPtr pzCoded = m_zReader.LookupHatchingPattern(6);
    ASSERT_FALSE(pzCoded.IsNull());
    EXPECT_EQ(std::string(KxuString(pzCoded->GetName()).GetString()), "Hatch\r1");
    // The patterns live in the model's container, the temporary ones are gone.
    EXPECT_EQ(ModelPatterns().GetAllHatchingPattern(nullptr), 2);
    // The lookup goes by the pattern's own id in the container, not by the document id used with
    // the reader.
    EXPECT_TRUE(ModelPatterns().GetHatchingPatternById(pzCross->GetId()) == pzCross);
}

// The coded bytes are UTF-8 in both cases, but the name has to come out in the character set that
// is current during the read.
TEST_F(Qox3Head, CodedPatternNameEndsInTheCurrentMode)
{
    const std::string strCoded = vuq::KelBinaryDataCoder::Encode(std::string("Caf\xC3\xA9"));
    // The letter after "Caf" is the two bytes C3 A9 in UTF-8 and the single byte E9 in the local
    // code page.
    const struct {
        KxuCharSetMode eMode;
        const char* acName;
    } aCases[] = {{KXU_CHARSET_ACP, "Caf\xE9"}, {KXU_CHARSET_UTF8, "Caf\xC3\xA9"}};
    for (const auto& zCase : aCases) {
        // The mode holds for one pass of the loop and covers both the read and the conversion of
        // the name in the check.
        const CharSetModeScope zMode(zCase.eMode);
        // The reader holds what it read in a session: one of each per case.
        const KxmModelSessionPtr pzSession = QrvNewMoxSession();
        KelQox3XmlReader zReader;
        ReadDocument(zReader, pzSession,
                     Qox3Document("<Head>\n<HatchingPatterns>\n<HatchingPattern id=\"2\" name=\"" + strCoded +
                                  "\" encode=\"true\"/>\n</HatchingPatterns>\n</Head>\n"),
                     m_zDir.Path().string());
        const KxmHatchingPatternPtr pzPattern = zReader.LookupHatchingPattern(2);
        ASSERT_FALSE(pzPattern.IsNull());
        EXPECT_EQ(std::string(KxuString(pzPattern->GetName()).GetString()), zCase.acName) << zCase.eMode;
    }
}

// Twin 11 is copied into the model, twin 12 finds that copy, and 13 finds the pattern that was
// there before the read. All three have the same lines, so the name must count in the comparison:
// otherwise the twins would share "Known" as well.
TEST_F(Qox3Head, EqualPatternsShareTheModelsPattern)
{
    // Made directly in the model, with the same numbers as acSame below, so that the document's
    // "Known" equals it.
    const KxmHatchingPatternPtr pzKnown = ModelPatterns().CreatePattern("Known");
    pzKnown->AddSubpattern(0, 1, 0, nullptr);
    pzKnown->AddSolidLine(0, 0.5);
    const char* acSame = "<Subpattern angle=\"0\" pitch=\"1\" offset=\"0\">\n<Line v=\"0.5\"/>\n</Subpattern>\n";
    ASSERT_TRUE(Read(std::string("<HatchingPatterns>\n") + "<HatchingPattern id=\"11\" name=\"Twin\">\n" + acSame +
                     "</HatchingPattern>\n<HatchingPattern id=\"12\" name=\"Twin\">\n" + acSame +
                     "</HatchingPattern>\n<HatchingPattern id=\"13\" name=\"Known\">\n" + acSame +
                     "</HatchingPattern>\n</HatchingPatterns>\n<HatchingPatterns>\n"
                     "<HatchingPattern id=\"14\" name=\"Late\"/>\n</HatchingPatterns>\n"))
        << m_strErrors;
    const KxmHatchingPatternPtr pzTwin = m_zReader.LookupHatchingPattern(11);
    ASSERT_FALSE(pzTwin.IsNull());
    EXPECT_TRUE(m_zReader.LookupHatchingPattern(12) == pzTwin);
    EXPECT_TRUE(m_zReader.LookupHatchingPattern(13) == pzKnown);
    // The second list is not read.
    EXPECT_TRUE(m_zReader.LookupHatchingPattern(14).IsNull());
    // "Known" and one "Twin": three entries read, one pattern added.
    EXPECT_EQ(ModelPatterns().GetAllHatchingPattern(nullptr), 2);
}

// A head that must make the whole read fail. acName also serves as test name and as part of the
// seed name, so it has to be unique and made of letters, digits and underscores.
struct FailingHeadCase {
    const char* acName;
    const char* acHead;
    const char* acRaised; // the text of the failure
};

class Qox3HeadFailure : public Qox3Head, public ::testing::WithParamInterface<FailingHeadCase> {};

TEST_P(Qox3HeadFailure, FailsTheDocument)
{
    const FailingHeadCase& zCase = GetParam();
    // Read returns false only for the reader's own exception type; another type would escape and
    // fail the test.
    EXPECT_FALSE(Read(zCase.acHead, (std::string("head_") + zCase.acName).c_str()));
    // Checking the text makes sure that the document failed for the intended reason and not for
    // some other one.
    EXPECT_TRUE(m_zLog.Has(nullptr, zCase.acRaised)) << m_strErrors;
}

// The first two cases break the strokes of a line: one number where two are needed, and "u" with
// no strokes at all. The other three concern the attached file's id. "x/../../escape" is printable
// ASCII, so it passes the check of the id and is refused only when the sub file is opened;
// "nothing" is a good name without a file.
const FailingHeadCase FAILING_HEADS[] = {
    {"single_stroke_number",
     "<HatchingPatterns>\n<HatchingPattern id=\"1\" name=\"P\">\n<Subpattern angle=\"0\" pitch=\"1\" offset=\"0\">\n"
     "<Line u=\"1\" v=\"2\">\n1 2\n3\n</Line>\n</Subpattern>\n</HatchingPattern>\n</HatchingPatterns>\n",
     "sscanf"},
    {"dash_without_strokes",
     "<HatchingPatterns>\n<HatchingPattern id=\"1\" name=\"P\">\n<Subpattern angle=\"0\" pitch=\"1\" offset=\"0\">\n"
     "<Line u=\"1\" v=\"2\"/>\n</Subpattern>\n</HatchingPattern>\n</HatchingPatterns>\n",
     "!m_strStrokes.empty()"},
    {"attached_file_id_not_ascii", "<ModelAttachedFiles>\n<AttachedFile id=\"caf\xC3\xA9\"/>\n</ModelAttachedFiles>\n",
     "!KelXmlWriter::IsNeedEncode( strId.c_str() )"},
    {"attached_file_outside_directory",
     "<ModelAttachedFiles>\n<AttachedFile id=\"x/../../escape\"/>\n</ModelAttachedFiles>\n", "not a plain file name"},
    {"attached_file_missing", "<ModelAttachedFiles>\n<AttachedFile id=\"nothing\"/>\n</ModelAttachedFiles>\n",
     "failed to open filebuf."},
};

INSTANTIATE_TEST_SUITE_P(Cases, Qox3HeadFailure, ::testing::ValuesIn(FAILING_HEADS),
                         [](const ::testing::TestParamInfo<FailingHeadCase>& info) { return info.param.acName; });

TEST_F(Qox3Head, AttachedFilesComeFromTheirSubFiles)
{
    // The files must exist under the prefixed name before the read, since the head opens them as
    // it meets their entries.
    m_zDir.Write("AttachedFile_Model_notes.txt", "hello");
    m_zDir.Write("AttachedFile_Model_empty", "");
    // The entry without an id stands between two good ones, to show that skipping it does not end
    // the list.
    ASSERT_TRUE(Read("<ModelAttachedFiles>\n<AttachedFile id=\"notes.txt\"/>\n<AttachedFile/>\n"
                     "<AttachedFile id=\"empty\"/>\n</ModelAttachedFiles>\n",
                     "head_attached_files"))
        << m_strErrors;
    ASSERT_TRUE(m_pzSession->IsAttachedFileId("notes.txt"));
    KxuMemFile zCopy(4096, nullptr);
    ASSERT_TRUE(m_pzSession->GetModelAttachedFile("notes.txt", &zCopy));
    // The copy was just written, so the position has to go back to the start before reading.
    zCopy.OnSeek(0, KxuFile::FROM_BEGIN);
    char acBytes[16] = {};
    // Sixteen bytes are asked for and five come back, so nothing follows "hello".
    EXPECT_EQ(zCopy.OnRead(acBytes, sizeof(acBytes)), 5u);
    EXPECT_EQ(std::string(acBytes, 5), "hello");
    // An empty sub file is still an attached file.
    EXPECT_TRUE(m_pzSession->IsAttachedFileId("empty"));
}

TEST_F(Qox3Head, CompRepDocumentReadsOnlyTheColoursOfItsHead)
{
    // A comp-rep document has no session of its own to add patterns and
    // files to, but its rep's colour properties name the head's colours.
    const std::string strPath =
        m_zDir.Write("rep.rep_xml", Qox3Document("<Head>\n<Colors>\n<Color id=\"1\" value=\"1:1 0 0 \"/>\n</Colors>\n"
                                                 "<HatchingPatterns>\n<HatchingPattern id=\"7\" name=\"Extra\"/>\n"
                                                 "</HatchingPatterns>\n<ModelAttachedFiles>\n"
                                                 "<AttachedFile id=\"missing\"/>\n</ModelAttachedFiles>\n</Head>\n"
                                                 "<Rep id=\"r1\">\n<Properties>\n"
                                                 "<Property key=\"$Color\" type=\"color\" value=\"1\" />\n"
                                                 "</Properties>\n</Rep>\n",
                                                 "3.2"));
    // The rep is hung into a part of the model before the read, and the document then fills this
    // existing object.
    const KxmComponentPtr pzPart = m_pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    const KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
    pzPart->GetComponentScope()->AddRepresentation(pzRep);
    m_zReader.ReadQox3CompRep(m_pzSession, pzRep, strPath);
    KxmMaterialColor* pzColor = nullptr;
    EXPECT_TRUE(pzRep->GetMaterialColorProperty("$Color", &pzColor)) << ErrorStackText();
    EXPECT_EQ(pzColor, m_pzSession->GetMaterialColorInstanceForRGB(1, 0, 0));
    // The pattern "Extra" was passed over, although its entry is complete.
    EXPECT_EQ(ModelPatterns().GetAllHatchingPattern(nullptr), 0);
    // No sub file was written for "missing", so an attempt to read it would have failed the
    // document as well.
    EXPECT_FALSE(m_pzSession->IsAttachedFileId("missing"));
}

} // namespace
