/*
 * Checks how main documents and single comp rep documents are read, by parsing small texts into a
 * fresh session and then asking the reader and the model what was made. The fixture's Read turns a
 * failed parse into false plus the saved error text, so tests can look at failures and at what was
 * read before them. Stub comp rep readers and a table-driven file operator record what the reader
 * asks of them. The anchor marking is tested in child processes, because its environment variable
 * takes effect once per process.
 */
#include "vuq_qox3/xml/KelQox3InitialSubHandler.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/KelCompRepInitialSubHandler.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;

// Byte 0 of a seed of the SAX reader's fuzz target: a main document.
constexpr uint8_t FUZZ_MAIN_DOCUMENT = 0;
// Byte 0 for the other kind of seed, a document holding one comp rep, which is read through
// ReadQox3CompRep.
constexpr uint8_t FUZZ_COMP_REP_DOCUMENT = 1;

// Each test gets its own session, reader and error log, so component numbers registered in one
// test cannot show up in another.
class Qox3MainDocument : public ::testing::Test {
protected:
    void SetUp() override { m_pzSession = QrvNewMoxSession(); }

    // Reads the document; false (with the error stack kept) when it failed.
    bool Read(const std::string& strDocument, const char* acSeed = nullptr)
    {
        // The seed is written before the read, so documents that are meant to fail are kept as
        // seeds too. Without a name none is written.
        if (acSeed != nullptr)
            QrvWriteFuzzSeed("qox3_sax_reader", acSeed, FUZZ_MAIN_DOCUMENT, strDocument.data(), strDocument.size());
        try {
            ReadDocument(m_zReader, m_pzSession, strDocument);
            return true;
        } catch (const KxuRuntimeErrorWithMsg&) {
            // The stack text is copied at once so that a test can search it after Read has
            // returned. Only this exception type counts as a failed read; another one would leave
            // Read and fail the test.
            m_strErrors = ErrorStackText();
            return false;
        }
    }
    // Counts the components in the model, whether or not they are registered with the reader; the
    // model's own component is not among them.
    int32_t ComponentCount() { return m_pzSession->GetModel()->CollectAllComponentInModel(nullptr); }

    KxmModelSessionPtr m_pzSession;
    KelQox3XmlReader m_zReader;
    QrvErrorLogScope m_zLog;
    std::string m_strErrors;
};

TEST_F(Qox3MainDocument, ComponentsAreMadeAndRegisteredByTheirIds)
{
    // Four elements cover the id cases: "c12" gives 12, "7" lacks the letter and gives 0, a
    // missing id gives 0 as well, and "c1" belongs to the model's component.
    ASSERT_TRUE(Read(Qox3Document("<Component id=\"c12\" type=\"part\">\n</Component>\n"
                                  "<Component id=\"7\" type=\"assem\">\n</Component>\n"
                                  "<Component type=\"general\"/>\n"
                                  "<Component id=\"c1\" type=\"model\">\n</Component>\n"),
                     "components")) << m_strErrors;
    const KxmComponentPtr pz12 = m_zReader.LookupCreatedComponent(12);
    ASSERT_FALSE(pz12.IsNull());
    EXPECT_EQ(pz12->GetType(), KEL_COMPONENT_TYPE_PART);
    // Without a "c" id the number is 0; the later one under 0 replaces it.
    const KxmComponentPtr pz0 = m_zReader.LookupCreatedComponent(0);
    ASSERT_FALSE(pz0.IsNull());
    EXPECT_EQ(pz0->GetType(), KEL_COMPONENT_TYPE_GENERAL);
    // The model's own component, not a new one.
    const KxmComponentPtr pz1 = m_zReader.LookupCreatedComponent(1);
    EXPECT_TRUE(pz1 == m_pzSession->GetModel()->GetModelComponentForVuqInternalUse());
    // The part, the assem and the general component are new. The assem still counts here, although
    // its place under number 0 was taken over.
    EXPECT_EQ(ComponentCount(), 3);
    // The model's component comes last in the document, and registering it makes it the last
    // created one even though it existed before.
    EXPECT_TRUE(m_zReader.GetLastCreatedComponent() == pz1);
    // Three numbers are registered at the end: 12, 0 and 1.
    EXPECT_EQ(m_zReader.GetAllLoadedComponent(nullptr), 3);
    EXPECT_EQ(m_zReader.GetFileVersionToRead(), KutVersionInfo(3, 4, 0, 0));
}

TEST_F(Qox3MainDocument, UnknownComponentTypeEndsTheRead)
{
    // The model makes no component of an unknown type.
    EXPECT_FALSE(Read(Qox3Document("<Component id=\"c2\" type=\"part\"/>\n<Component id=\"c3\" type=\"Part\"/>\n"),
                      "unknown_component_type"));
    // The text of the failed assertion shows that the read ended in the creation of "c3", whose
    // type differs from "part" only in case.
    EXPECT_NE(m_strErrors.find("eType != KXM_COMPONENT_TYPE_UNKNOWN"), std::string::npos) << m_strErrors;
    EXPECT_NE(m_strErrors.find("parse error"), std::string::npos);
    // What was read before the failure stays.
    EXPECT_FALSE(m_zReader.LookupCreatedComponent(2).IsNull());
}

TEST_F(Qox3MainDocument, RootAttributesGiveVersionAndProductId)
{
    // This root has no "xmlns" and is read all the same. The text "3.3.1" has three parts, so the
    // fourth becomes 0.
    ASSERT_TRUE(Read("<QOX3 version=\"3.3.1\" productId=\"145023\"><Component id=\"c2\" type=\"part\"/></QOX3>")) << m_strErrors;
    EXPECT_EQ(m_zReader.GetFileVersionToRead(), KutVersionInfo(3, 3, 1, 0));
    EXPECT_EQ(m_zReader.GetProductId(), 145023);
}

TEST_F(Qox3MainDocument, OtherRootIsReadWithoutVersionCheck)
{
    // Only a root named "QOX3" has its attributes taken, so 9.0 is not compared with the newest
    // version, while the child at depth 2 is still read.
    ASSERT_TRUE(Read("<QOX4 version=\"9.0\"><Component id=\"c2\" type=\"part\"/></QOX4>", "other_root")) << m_strErrors;
    // Equal to a default-made version, as no version was taken from the root.
    EXPECT_EQ(m_zReader.GetFileVersionToRead(), KutVersionInfo());
    EXPECT_FALSE(m_zReader.LookupCreatedComponent(2).IsNull());
}

TEST_F(Qox3MainDocument, LaterVersionIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_FALSE(Read(Qox3Document("<Component id=\"c2\" type=\"part\"/>\n", "3.5"), "version_3_5"));
    // 3.5 lies above NewestVersion, which is 3.4, and the refusal is logged with exactly this
    // text.
    EXPECT_TRUE(zLog.HasExact("KelXmlReader::ReadXml",
                              "SAXException : This file is latter than available and it cannot be read."));
    // The version is checked when the root starts, before its children are reached, so the part
    // was not made.
    EXPECT_EQ(ComponentCount(), 0);
}

TEST_F(Qox3MainDocument, ElementsInWrongPlacesAreNotRead)
{
    // A "Component" below the root's children, unknown elements and an
    // "Attr" outside "Attrs" make nothing.
    ASSERT_TRUE(Read(Qox3Document("<Unknown><Component id=\"c3\" type=\"part\"/></Unknown>\n"
                                  "<Component id=\"c4\" type=\"part\">\n<Attr id=\"a1\" type=\"5\"/>\n"
                                  "<Mystery><Attrs><Attr id=\"a2\" type=\"5\"/></Attrs></Mystery>\n</Component>\n"),
                     "wrong_nesting")) << m_strErrors;
    // "c3" stands at depth 3, below an element without a handler.
    EXPECT_TRUE(m_zReader.LookupCreatedComponent(3).IsNull());
    const KxmComponentPtr pz4 = m_zReader.LookupCreatedComponent(4);
    ASSERT_FALSE(pz4.IsNull());
    EXPECT_TRUE(pz4->GetFirstAttribute().IsNull());
    // Only "c4" was made; the nested "c3" is missing from the model as well as from the reader's
    // register.
    EXPECT_EQ(ComponentCount(), 1);
}

TEST_F(Qox3MainDocument, CompRepsAreReadByTheReaderOfTheirType)
{
    // The raw pointer is kept to see what the stub recorded, so the stub has to stay alive beyond
    // the read.
    PlainCompRepReader* pzTyped = new PlainCompRepReader(&m_zReader);
    m_zReader.RegisterCompRepReader("brep", pzTyped);
    // Read by the default reader (dropped with the read's caches).
    m_zReader.SetDefaultCompRepReader(new PlainCompRepReader(&m_zReader));
    ASSERT_TRUE(Read(Qox3Document("<Component id=\"c2\" type=\"part\">\n"
                                  "<Rep id=\"r5\" type=\"brep\" file=\"datac2r5.qox_brep\">\n"
                                  "<Properties>\n<Property key=\"$Name\" type=\"str\" value=\"solid\" />\n</Properties>\n"
                                  "</Rep>\n"
                                  "<Rep id=\"t6\">\n</Rep>\n"
                                  "</Component>\n"),
                     "comp_reps")) << m_strErrors;
    // Just one entry: the second "Rep" has no type and therefore went to the default reader.
    ASSERT_EQ(pzTyped->TypeNames, (std::vector<std::string>{"brep"}));
    // Both reps end up in the component, whichever reader took them.
    EXPECT_EQ(m_zReader.LookupCreatedComponent(2)->GetComponentScope()->GetCompRepRUHList().GetSize(), 2u);
    // In a main document the "file" text reaches the comp rep reader as it is written.
    EXPECT_EQ(pzTyped->SubFileNames, (std::vector<std::string>{"datac2r5.qox_brep"}));
    const KxmComponentPtr pzComponent = m_zReader.LookupCreatedComponent(2);
    ASSERT_FALSE(pzComponent.IsNull());
    // The first rep is the "brep" one, in document order, so its name must be "solid".
    const KxmCompRepPtr pzRep = pzComponent->GetFirstCompRep();
    ASSERT_FALSE(pzRep.IsNull());
    std::string strName;
    EXPECT_TRUE(pzRep->GetTextProperty("$Name", &strName));
    EXPECT_EQ(strName, "solid");
}

TEST_F(Qox3MainDocument, CompRepOfUnknownTypeIsReadByTheDefaultReader)
{
    // No reader is registered for "x" and none is set as default, so the reader's own default has
    // to cope. Version 3.2 lies below 3.3, from which comp reps are stored by serialization.
    ASSERT_TRUE(Read(Qox3Document("<Component id=\"c2\" type=\"part\">\n<Rep id=\"r1\" type=\"x\">\n<Properties>\n"
                                  "<Property key=\"$Name\" type=\"str\" value=\"plain\" />\n</Properties>\n"
                                  "</Rep>\n</Component>\n", "3.2"))) << m_strErrors;
    std::string strName;
    EXPECT_TRUE(m_zReader.LookupCreatedComponent(2)->GetFirstCompRep()->GetTextProperty("$Name", &strName));
    EXPECT_EQ(strName, "plain");
}

// Resolves references from a table; counts what it was asked.
class TableOperator : public KelQox3XmlReader::ComponentFileOperator {
public:
    // Fills pzComponent on a hit and throws on a miss, which lets a test produce a failing
    // reference simply by leaving it out of the table.
    void ResolveComponentReference(KxmComponentPtr& pzComponent, const std::string& strReference,
                                   const std::string& strFile) override
    {
        // Recorded before the lookup, so misses are listed too. An empty file leaves the bar at
        // the end, as in "GONE|".
        Asked.push_back(strReference + "|" + strFile);
        const auto it = Table.find(strReference);
        if (it == Table.end())
            throw KxuRuntimeErrorWithMsg("no such component file", __FILE__, __LINE__);
        pzComponent = it->second;
    }
    std::map<std::string, KxmComponentPtr> Table;
    std::vector<std::string> Asked;
};

TEST_F(Qox3MainDocument, ComponentReferencesResolveOnceAndFailuresAreSkipped)
{
    TableOperator zOperator;
    // Made directly in the model, so it stands for a component that came from another file.
    const KxmComponentPtr pzBolt = m_pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    zOperator.Table["BOLT-1"] = pzBolt;
    // The key is the UTF-8 form, because references are converted to UTF-8, or decoded, before the
    // operator is asked.
    zOperator.Table["N\xC3\xBCt"] = pzBolt;
    // The reader holds only a pointer, so the operator must live until Read has returned.
    m_zReader.m_pzComponentFileOperator = &zOperator;
    const std::string strCoded = vuq::KelBinaryDataCoder::Encode(std::string("N\xC3\xBCt"));
    QrvErrorLogScope zLog;
    ASSERT_TRUE(Read(Qox3Document("<ComponentRef id=\"c3\" ref=\"BOLT-1\" file=\"bolt.qox\"/>\n"
                                  "<ComponentRef id=\"c4\" ref=\"BOLT-1\" file=\"bolt.qox\"/>\n"
                                  "<ComponentRef id=\"c5\" ref=\"GONE\" file=\"gone.qox\"/>\n"
                                  "<ComponentRef id=\"c6\" ref=\"" +
                                  strCoded + "\" encode=\"true\"/>\n" + "<ComponentRef id=\"c7\" ref=\"" + strCoded +
                                  "\" encode=\"TRUE\"/>\n"
                                  "<ComponentRef id=\"c8\" ref=\"EVIL\" file=\"../../etc/passwd\"/>\n"
                                  "<Component id=\"c9\" type=\"part\"/>\n"),
                     "component_refs")) << m_strErrors;
    EXPECT_TRUE(m_zReader.LookupCreatedComponent(3) == pzBolt);
    // The second reference to the same file gives the very same component, registered under a
    // second number.
    EXPECT_TRUE(m_zReader.LookupCreatedComponent(4) == pzBolt);
    EXPECT_TRUE(m_zReader.LookupCreatedComponent(5).IsNull());
    EXPECT_TRUE(m_zReader.LookupCreatedComponent(6) == pzBolt);
    // "TRUE" is not "true": the reference stays coded and is not found.
    EXPECT_TRUE(m_zReader.LookupCreatedComponent(7).IsNull());
    // A file outside the document's directory is never asked for.
    EXPECT_TRUE(m_zReader.LookupCreatedComponent(8).IsNull());
    // Three references before this component failed, and the read still reached it.
    EXPECT_FALSE(m_zReader.LookupCreatedComponent(9).IsNull());
    // Six references lead to four questions. "c4" repeats "c3" and is answered without asking
    // again, and "c8" is refused by the file name check before the operator is reached. "c6"
    // arrives decoded, "c7" still coded, both with an empty file.
    EXPECT_EQ(zOperator.Asked, (std::vector<std::string>{"BOLT-1|bolt.qox", "GONE|gone.qox", "N\xC3\xBCt|",
                                                         strCoded + "|"}));
    // Reported and cleared, the read went on.
    EXPECT_EQ(zLog.Count(), 0);
}

TEST_F(Qox3MainDocument, ComponentReferenceWithoutOperatorIsSkipped)
{
    // No operator is set here, so the assertion in ResolveComponentReference fails, is caught in
    // StartElement, and the following component is read as usual.
    ASSERT_TRUE(Read(Qox3Document("<ComponentRef id=\"c3\" ref=\"BOLT-1\"/>\n<Component id=\"c4\" type=\"part\"/>\n"))) << m_strErrors;
    EXPECT_TRUE(m_zReader.LookupCreatedComponent(3).IsNull());
    EXPECT_FALSE(m_zReader.LookupCreatedComponent(4).IsNull());
}

TEST(Qox3CompRepDocument, TheOneRepIsReadIntoTheCompRep)
{
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    const KxmComponentPtr pzComponent = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    const KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
    // The rep needs an owner before the read, because the owner component is registered with the
    // reader under its element id.
    pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    KelQox3XmlReader zReader;
    PlainCompRepReader* pzCompRepReader = new PlainCompRepReader(&zReader);
    zReader.RegisterCompRepReader("mesh", pzCompRepReader);
    // Two reps are given on purpose: the target is a single comp rep, so only the first may be
    // read into it.
    const std::string strDocument = Qox3Document(
        "<Rep id=\"r1\" type=\"mesh\" file=\"Repc1r1.qox_poly\">\n<Properties>\n"
        "<Property key=\"$Name\" type=\"str\" value=\"first\" />\n</Properties>\n</Rep>\n"
        "<Rep id=\"r2\" type=\"mesh\">\n<Properties>\n<Property key=\"$Name\" type=\"str\" value=\"second\" />\n"
        "</Properties>\n</Rep>\n",
        "3.2");
    QrvWriteFuzzSeed("qox3_sax_reader", "comp_rep_document", FUZZ_COMP_REP_DOCUMENT, strDocument.data(),
                     strDocument.size());
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    zReader.ReadQox3CompRep(pzSession, pzRep, zDir.Write("Repc1r1.rep_xml", strDocument));
    // One entry shows that the second "Rep" was not handed to the comp rep reader.
    EXPECT_EQ(pzCompRepReader->SubFileNames, (std::vector<std::string>{"Repc1r1.qox_poly"}));
    std::string strName;
    EXPECT_TRUE(pzRep->GetTextProperty("$Name", &strName));
    EXPECT_EQ(strName, "first");
    // The owner component is known under its element id during the read.
    EXPECT_TRUE(zReader.LookupCreatedComponent(pzComponent->GetElementId()) == pzComponent);
}

// Sets the anchor marking for a child process and reads one component.
int ReadWithAnchorSetting(const char* acSetting)
{
    // Has to come before the first read in this process, because the value is taken once and then
    // kept.
    setenv("QRV_LOAD_ELEMENT_ANCHOR_ID", acSetting, 1);
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    KelQox3XmlReader zReader;
    ReadDocument(zReader, pzSession,
                 Qox3Document("<Component id=\"c12\" type=\"part\">\n<Attrs>\n<Attr id=\"a7\" type=\"5\">\n</Attr>\n"
                              "</Attrs>\n</Component>\n"));
    // Changing the variable now changes nothing in this process.
    setenv("QRV_LOAD_ELEMENT_ANCHOR_ID", "1", 1);
    KelQox3XmlReader zSecond;
    ReadDocument(zSecond, pzSession, Qox3Document("<Component id=\"c13\" type=\"part\"/>\n"));
    // Starting from -1 keeps a property that was not found from looking like a real id.
    int32_t iComponent = -1, iAttribute = -1, iLater = -1;
    const KxmComponentPtr pz12 = zReader.LookupCreatedComponent(12);
    const bool bComponent = pz12->GetIntegerProperty("zmt/anchor", &iComponent);
    const bool bAttribute = pz12->GetFirstAttribute()->GetIntegerProperty("zmt/anchor", &iAttribute);
    const bool bLater = zSecond.LookupCreatedComponent(13)->GetIntegerProperty("zmt/anchor", &iLater);
    // With "1" the marks carry the id numbers: 12 for the component, 7 for its attribute "a7" and
    // 13 for the component of the second reader.
    if (std::string(acSetting) == "1")
        return bComponent && iComponent == 12 && bAttribute && iAttribute == 7 && bLater && iLater == 13 ? 0 : 1;
    // With another setting no mark may exist, not even on "c13", which was read after the variable
    // had become "1".
    return !bComponent && !bAttribute && !bLater ? 0 : 1;
}

TEST(Qox3AnchorIdDeathTest, MarkingFollowsTheVariableReadOnce)
{
    // In this style the child runs the test program anew, so each case starts in a process that
    // has not yet read the variable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(ReadWithAnchorSetting("1")), ::testing::ExitedWithCode(0), "");
    // "2" and "yes" must behave like a marking that is off; only "1" turns it on.
    EXPECT_EXIT(std::exit(ReadWithAnchorSetting("2")), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::exit(ReadWithAnchorSetting("yes")), ::testing::ExitedWithCode(0), "");
}

} // namespace

namespace {

TEST(Qox3CompRepDocument, RepWithoutTypeIsReadByItsOwnKind)
{
    using namespace mox;
    using namespace qox3test;
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    const KxmComponentPtr pzComponent = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    const KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
    pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    // The kind is set on the rep itself, since the "Rep" element below has no type from which a
    // reader could be chosen.
    pzRep->SetCompRepTypeName("brep");
    KelQox3XmlReader zReader;
    PlainCompRepReader* pzBrepReader = new PlainCompRepReader(&zReader);
    zReader.RegisterCompRepReader("brep", pzBrepReader);
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    // No "Head": the rep is read all the same; the "file" given is not used.
    zReader.ReadQox3CompRep(pzSession, pzRep,
                            zDir.Write("x.rep_xml", Qox3Document("<Rep id=\"r1\" file=\"other.qox_brep\">\n</Rep>\n")));
    // The name is built from the element ids and the kind: ids 3 and 5, for example, would give
    // "Repc3r5.qox_brep".
    const std::string strExpected = "Repc" + std::to_string(pzComponent->GetElementId()) + "r" +
                                    std::to_string(pzRep->GetElementId()) + ".qox_brep";
    EXPECT_EQ(pzBrepReader->SubFileNames, (std::vector<std::string>{strExpected}));
}

} // namespace
