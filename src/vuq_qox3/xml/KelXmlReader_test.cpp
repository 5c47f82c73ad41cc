/*
 * Runs small XML documents through KelXmlReader and checks what the sub-handlers receive and how a
 * failed parse is reported. A recording factory makes the bottom sub-handler, "init", which can
 * pass control to a child held by the test; both append their calls as text lines to one shared
 * vector. Parse feeds a document from memory and turns the "parse error" exception into false. The
 * tests then compare the log, the count of OnPostRead calls and the entries on the error stack.
 * The vector has to be declared before the recorders and the factory, which keep references to it.
 */
#include "vuq_qox3/xml/KelXmlReader.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuUnicodeUtil.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"
#include "vuq_qox3/xml/KelQox3Sax2Handler.h"
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"

#include <xercesc/sax2/Attributes.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mox;
using qox3test::MemoryXmlInputSource;

// Turns the parser's UTF-16 text into UTF-8 so that log entries can be compared with plain
// literals. Only a pointer is passed on, so the text has to end with a zero character.
std::string Narrow(const XMLCh* ac)
{
    return KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(ac);
}

// Writes every call it receives into a shared log, with its depth.
class RecordingSubHandler : public KelQox3Sax2SubHandler {
public:
    RecordingSubHandler(std::string strName, std::vector<std::string>& vecLog) : m_strName(strName), m_vecLog(vecLog)
    {
    }
    void StartHandler() override { m_vecLog.push_back(m_strName + " begin"); }
    void EndHandler() override { m_vecLog.push_back(m_strName + " end"); }
    // The call is logged before the sub-handler throws or hands over, so the element that causes
    // either one still shows in the log. The depth counts from 1 within each sub-handler: in a
    // document r holding a, "init" logs r with 1 and a with 2.
    KelQox3Sax2SubHandler* StartElement(const XMLCh*, const XMLCh*, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& /*zAttributes*/) override
    {
        const std::string strName = Narrow(acQName);
        m_vecLog.push_back(m_strName + " <" + strName + "> " + std::to_string(GetDepth()));
        if (strName == ThrowAt)
            throw KxuRuntimeErrorWithMsg("refused by the sub-handler", __FILE__, __LINE__);
        // A returned child receives the events inside this element, while null leaves this
        // sub-handler in charge of them.
        if (strName == HandOverAt && Child != nullptr)
            return Child;
        return nullptr;
    }
    void EndElement(const XMLCh*, const XMLCh*, const XMLCh* acQName) override
    {
        m_vecLog.push_back(m_strName + " </" + Narrow(acQName) + "> " + std::to_string(GetDepth()));
    }
    // The parser may deliver one text in several calls (at entity references):
    // consecutive calls make one entry.
    void Characters(const XMLCh* acText, XMLSize_t nLength) override
    {
        const std::string strPrefix = m_strName + " text '";
        // SAX gives the text as a pointer and a length without promising a terminator, so the copy
        // supplies the zero that Narrow relies on.
        const std::string strText = Narrow(std::u16string(acText, nLength).c_str());
        if (!m_vecLog.empty() && m_vecLog.back().compare(0, strPrefix.size(), strPrefix) == 0) {
            std::string& strLast = m_vecLog.back();
            // An entry ends with its closing quote, so the new piece goes in just before the last
            // character. A piece "&" that follows the entry child text ' y' makes it child text '
            // y&'.
            strLast.insert(strLast.size() - 1, strText);
        } else {
            m_vecLog.push_back(strPrefix + strText + "'");
        }
    }

    std::string ThrowAt;
    std::string HandOverAt;
    // Not owned: the tests point it at objects on their own stack, so it must not be deleted here
    // or by the parse.
    KelQox3Sax2SubHandler* Child = nullptr;

private:
    std::string m_strName;
    std::vector<std::string>& m_vecLog;
};

// Hands the parse a recording sub-handler that it owns.
class RecordingFactory : public KelSax2InitialSubHandlerFactory {
public:
    explicit RecordingFactory(std::vector<std::string>& vecLog) : m_vecLog(vecLog) {}
    // The sub-handler comes into being only during the parse, out of the test's reach. The test
    // therefore sets names and child on the factory beforehand, and they are copied over here.
    KelQox3Sax2SubHandler* CreateInitialSubHandler() override
    {
        if (!Make)
            return nullptr;
        RecordingSubHandler* pz = new RecordingSubHandler("init", m_vecLog);
        pz->ThrowAt = ThrowAt;
        pz->HandOverAt = HandOverAt;
        pz->Child = Child;
        return pz;
    }
    bool Make = true;
    std::string ThrowAt;
    std::string HandOverAt;
    KelQox3Sax2SubHandler* Child = nullptr;

private:
    std::vector<std::string>& m_vecLog;
};

// Makes the protected hook visible as a number. The count adds up over all parses of one reader
// and is never reset.
class CountingReader : public KelXmlReader {
public:
    int PostReads = 0;

protected:
    void OnPostRead() override { ++PostReads; }
};

// Feeds the document to the reader; true when the parse succeeded.
bool Parse(const std::string& strDocument, KelSax2InitialSubHandlerFactory& zFactory, CountingReader* pzReader = nullptr)
{
    // Without a reader from the caller each call gets a new one, with the flag off and the count
    // at 0.
    CountingReader zOwn;
    CountingReader& zReader = pzReader != nullptr ? *pzReader : zOwn;
    try {
        zReader.ReadXml(zFactory, MemoryXmlInputSource(strDocument));
        return true;
    } catch (const KxuRuntimeErrorWithMsg& e) {
        // A wrong message fails the test but still returns false. An exception of an unrelated
        // type is not caught here and fails the calling test.
        EXPECT_STREQ(e.GetMessage(), "parse error");
        return false;
    }
}

// Follows the depth across a hand-over. Element b starts at 2 for "init"; the child then counts c
// as 1 and d as 2, and b ends at 2 again. The child's end comes before the end of b reaches
// "init".
TEST(Sax2HandlerStack, DepthsAndHandOver)
{
    std::vector<std::string> vecLog;
    RecordingSubHandler zChild("child", vecLog);
    RecordingFactory zFactory(vecLog);
    zFactory.HandOverAt = "b";
    zFactory.Child = &zChild;
    ASSERT_TRUE(Parse("<r><a/><b><c><d/></c></b><e/></r>", zFactory));
    const std::vector<std::string> vecExpected = {
        "init begin",
        "init <r> 1",
        "init <a> 2",
        "init </a> 2",
        // The element that hands over keeps the depth of its start for its end.
        "init <b> 2",
        "child begin",
        "child <c> 1",
        "child <d> 2",
        "child </d> 2",
        "child </c> 1",
        "child end",
        "init </b> 2",
        "init <e> 2",
        "init </e> 2",
        "init </r> 1",
        "init end",
    };
    EXPECT_EQ(vecLog, vecExpected);
}

TEST(Sax2HandlerStack, TextGoesToTheTopIncludingWhiteSpace)
{
    std::vector<std::string> vecLog;
    RecordingSubHandler zChild("child", vecLog);
    RecordingFactory zFactory(vecLog);
    zFactory.HandOverAt = "b";
    zFactory.Child = &zChild;
    // Three places for text: before b, inside b with a leading space and an entity reference, and
    // a lone line feed after b. The last one shows that white space between tags is delivered and
    // goes back to "init".
    ASSERT_TRUE(Parse("<r>x<b> y&amp;<c/></b>\n</r>", zFactory));
    std::vector<std::string> vecText;
    for (const std::string& str : vecLog)
        if (str.find(" text ") != std::string::npos)
            vecText.push_back(str);
    const std::vector<std::string> vecExpected = {"init text 'x'", "child text ' y&'", "init text '\n'"};
    EXPECT_EQ(vecText, vecExpected);
}

// A null sub-handler is no error: the well-formed document is still parsed to its end, the call
// succeeds and the hook runs once.
TEST(Sax2HandlerStack, FactoryWithoutSubHandlerReadsNothing)
{
    std::vector<std::string> vecLog;
    RecordingFactory zFactory(vecLog);
    zFactory.Make = false;
    CountingReader zReader;
    EXPECT_TRUE(Parse("<r><a/></r>", zFactory, &zReader));
    EXPECT_TRUE(vecLog.empty());
    EXPECT_EQ(zReader.PostReads, 1);
}

// The child takes the flag over from the reader once it is given an element, here c inside b.
TEST(Sax2HandlerStack, KeepTolerancesFlagReachesTheSubHandlers)
{
    std::vector<std::string> vecLog;
    RecordingSubHandler zChild("child", vecLog);
    RecordingFactory zFactory(vecLog);
    zFactory.HandOverAt = "b";
    zFactory.Child = &zChild;
    CountingReader zReader;
    zReader.SetFlag(true);
    ASSERT_TRUE(Parse("<r><b><c/></b></r>", zFactory, &zReader));
    EXPECT_TRUE(zChild.IsKeepTolerances());
    RecordingSubHandler zOther("other", vecLog);
    zFactory.Child = &zOther;
    // This parse runs on Parse's own new reader, whose flag is off, and the empty b gives zOther
    // no element of its own.
    ASSERT_TRUE(Parse("<r><b/></r>", zFactory));
    // Pushed but never given an element start.
    EXPECT_FALSE(zOther.IsKeepTolerances());
}

// The failure is recorded twice: first where the event was dispatched, then by ReadXml. The second
// entry begins with "SAXException : " although the sub-handler threw a KxuRuntimeErrorWithMsg, so
// the exception reaches ReadXml in SAX form.
TEST(Sax2HandlerStack, SubHandlerFailureEndsTheParse)
{
    QrvErrorLogScope zLog;
    std::vector<std::string> vecLog;
    RecordingFactory zFactory(vecLog);
    zFactory.ThrowAt = "bad";
    CountingReader zReader;
    EXPECT_FALSE(Parse("<r><a/><bad/><after/></r>", zFactory, &zReader));
    EXPECT_EQ(zReader.PostReads, 1);
    for (const std::string& str : vecLog)
        EXPECT_EQ(str.find("after"), std::string::npos) << str;
    EXPECT_TRUE(zLog.HasExact("KelQox3Sax2Handler::startElement", "refused by the sub-handler"));
    EXPECT_TRUE(zLog.HasExact("KelXmlReader::ReadXml", "SAXException : refused by the sub-handler"));
}

// Documents the reader must refuse, each with the start of its reason.
struct RefusedDocument {
    // Serves as test name and as part of the seed name, so it must be unique and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* acName;
    std::string strDocument;
    const char* acReason;
};

// Builds nested entities: l0 is "ha" and each further one refers ten times to the one before, so
// l9 stands for 10^9 copies, from a document of less than 1 KB. Expanding l4 once already takes 1
// + 10 + 100 + 1000 + 10000 = 11111 expansions, more than ENTITY_EXPANSION_LIMIT allows.
std::string BillionLaughs()
{
    std::string str = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY l0 \"ha\">\n";
    for (int i = 1; i <= 9; ++i) {
        str += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            str += "&l" + std::to_string(i - 1) + ";";
        str += "\">\n";
    }
    return str + "]>\n<r>&l9;</r>\n";
}

class RefusedDocuments : public ::testing::TestWithParam<RefusedDocument> {};

TEST_P(RefusedDocuments, EndWithParseErrorAndTheReason)
{
    QrvErrorLogScope zLog;
    std::vector<std::string> vecLog;
    RecordingFactory zFactory(vecLog);
    CountingReader zReader;
    EXPECT_FALSE(Parse(GetParam().strDocument, zFactory, &zReader));
    EXPECT_EQ(zReader.PostReads, 1);
    EXPECT_TRUE(zLog.Has("KelXmlReader::ReadXml", GetParam().acReason));
    QrvWriteFuzzSeed("qox3_sax_reader", std::string("refused_") + GetParam().acName, GetParam().strDocument);
}

// Where the message is the parser's own, only the prefix is compared, so its wording may vary. The
// two external entity cases also check the message with the entity's system id. Each of them
// refers to its entity, once in the content and once inside the DTD, because the declaration alone
// is not what gets refused.
INSTANTIATE_TEST_SUITE_P(
    Xml, RefusedDocuments,
    ::testing::Values(
        RefusedDocument{"not_well_formed", "<r><a></r>", "SAXException : "},
        RefusedDocument{"truncated", "<?xml version=\"1.0\"?>\n<r><a x=\"1\"", "SAXException : "},
        RefusedDocument{"empty", "", "SAXException : "},
        RefusedDocument{"two_roots", "<r/><s/>", "SAXException : "},
        RefusedDocument{"external_entity",
                        "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<r>&x;</r>",
                        "SAXException : External entities are not read: file:///etc/passwd"},
        RefusedDocument{"external_parameter_entity",
                        "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY % p SYSTEM \"file:///etc/hostname\"> %p;]>\n<r/>",
                        "SAXException : External entities are not read: file:///etc/hostname"},
        RefusedDocument{"billion_laughs", BillionLaughs(), "SAXException : "}),
    [](const ::testing::TestParamInfo<RefusedDocument>& info) { return std::string(info.param.acName); });

TEST(XmlReaderSecurity, ExternalDtdIsNotLoaded)
{
    // The DTD does not exist: loading it would fail the parse.
    std::vector<std::string> vecLog;
    RecordingFactory zFactory(vecLog);
    EXPECT_TRUE(Parse("<?xml version=\"1.0\"?>\n<!DOCTYPE r SYSTEM \"/nonexistent/qox3.dtd\">\n<r><a/></r>", zFactory));
    // Success alone would not show that the elements were delivered, so the log is checked as
    // well.
    EXPECT_NE(std::find(vecLog.begin(), vecLog.end(), "init <a> 2"), vecLog.end());
}

// The counterpart to the refused documents: one expansion lies far below the bound, and its
// replacement text arrives as ordinary characters.
TEST(XmlReaderSecurity, ModestInternalEntitiesStillExpand)
{
    std::vector<std::string> vecLog;
    RecordingFactory zFactory(vecLog);
    ASSERT_TRUE(Parse("<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e \"ok\">]>\n<r>&e;</r>", zFactory));
    EXPECT_NE(std::find(vecLog.begin(), vecLog.end(), "init text 'ok'"), vecLog.end());
}

TEST(XmlReaderFiles, MissingFileAndDirectoryFail)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    QrvErrorLogScope zLog;
    std::vector<std::string> vecLog;
    RecordingFactory zFactory(vecLog);
    CountingReader zReader;
    EXPECT_THROW(zReader.ReadXml(zFactory, zDir.File("missing.xml")), KxuRuntimeErrorWithMsg);
    // The directory does exist, so this call fails for another reason than the missing file before
    // it.
    EXPECT_THROW(zReader.ReadXml(zFactory, zDir.Path().string()), KxuRuntimeErrorWithMsg);
    EXPECT_EQ(zReader.PostReads, 2);
    // Not even "init begin" was logged, so both calls failed before a sub-handler was started. The
    // hook ran for each of them all the same.
    EXPECT_TRUE(vecLog.empty());
    EXPECT_TRUE(zLog.HasName("KelXmlReader::ReadXml"));
}

TEST(XmlReaderFiles, FileWithNonAsciiNameIsRead)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strPath = zDir.Write("d\xC3\xA4ta.xml", "<r><a/></r>");
    std::vector<std::string> vecLog;
    RecordingFactory zFactory(vecLog);
    CountingReader zReader;
    // The path is marked as UTF-8 explicitly, so the result does not hang on the process-wide
    // character-set mode, which the overload taking a std::string uses. An exception here fails
    // the test.
    zReader.ReadXml(zFactory, KelLocalFileXmlInputSource(KxuString(strPath, KXU_CHARSET_UTF8)));
    EXPECT_NE(std::find(vecLog.begin(), vecLog.end(), "init <a> 2"), vecLog.end());
}

TEST(XmlReaderNames, QualifiedNamesAreMatchedAsWritten)
{
    // A handler that hands over "b" does not see "x:b" as "b".
    std::vector<std::string> vecLog;
    RecordingSubHandler zChild("child", vecLog);
    RecordingFactory zFactory(vecLog);
    zFactory.HandOverAt = "b";
    zFactory.Child = &zChild;
    // The prefix is bound to a namespace, so the document is valid for a namespace-aware parser.
    // The recorder compares the qualified name, finds "x:b" different from "b", and "init" keeps
    // the element and its content.
    ASSERT_TRUE(Parse("<r xmlns:x=\"urn:x\"><x:b><c/></x:b></r>", zFactory));
    EXPECT_NE(std::find(vecLog.begin(), vecLog.end(), "init <x:b> 2"), vecLog.end());
    EXPECT_EQ(std::find(vecLog.begin(), vecLog.end(), "child begin"), vecLog.end());
}

} // namespace
