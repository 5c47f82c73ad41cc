/*
 * Runs the embedding sub-handler over documents held in memory and compares the text it writes
 * byte for byte. Each test goes through Copy, which joins a string stream, a small factory and the
 * XML reader. The cases cover which elements are taken, how characters are written in both modes,
 * and a document that breaks off.
 */
#include "vuq_qox3/xml/KelEmbeddingQox3CompRepSubHandler.h"

#include "mox_utility/base/KxuException.h"
#include "testing/FuzzSeed.h"
#include "vuq_qox3/xml/KelXmlReader.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace mox;
using qox3test::MemoryXmlInputSource;

// Passes a plain stream to the sub-handler, so no document writer is needed. It keeps a reference,
// so the stream must outlive it.
class StreamFactory : public KelSax2InitialSubHandlerFactory {
public:
    StreamFactory(std::ostream& zStream, uint8_t byMode) : m_zStream(zStream), m_byMode(byMode) {}
    KelQox3Sax2SubHandler* CreateInitialSubHandler() override
    {
        return new KelEmbeddingQox3CompRepSubHandler(m_zStream, m_byMode);
    }

private:
    std::ostream& m_zStream;
    uint8_t m_byMode;
};

// Returns everything written for the document; an exception from the read passes through to the
// caller.
std::string Copy(const std::string& strDocument, uint8_t byMode = 1)
{
    std::ostringstream os;
    StreamFactory zFactory(os, byMode);
    KelXmlReader zReader;
    zReader.ReadXml(zFactory, MemoryXmlInputSource(strDocument));
    return os.str();
}

const char DECLARATION[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

TEST(Qox3EmbeddedCopy, ChildrenOfRepOtherThanPropertiesAreCopied)
{
    // Holds escaped characters, a text with a line break and a "Properties" nested in an
    // attribute. The nested one must survive, as only a direct child of "Rep" by that name is left
    // out.
    const std::string strContent = "<Attrs>\n<Attr id=\"a1\" type=\"1000\">\n"
                                   "<Property key=\"$Text\" type=\"str\" value=\"a &amp; &lt;b&gt; &quot;q&quot;\" />\n"
                                   "<Property key=\"$Note\" type=\"str\">line one\nline &lt;two&gt;</Property>\n"
                                   "<Properties>\n</Properties>\n"
                                   "</Attr>\n</Attrs>\n"
                                   "<Aliases>\n<Alias id=\"5\" ref=\"a1\"/>\n</Aliases>\n";
    const std::string strDocument = std::string(DECLARATION) +
                                    "<QOX3 xmlns=\"urn:qox3\" version=\"3.2\">\n\n<Head>\n<Colors>\n"
                                    "<Color id=\"1\" value=\"1:1 0 0\"/>\n</Colors>\n</Head>\n"
                                    "<Rep>\n<Properties>\n<Property key=\"$Name\" type=\"str\" value=\"n\" />\n"
                                    "</Properties>\n" +
                                    strContent + "</Rep>\n</QOX3>\n";
    QrvWriteFuzzSeed("qox3_sax_reader", "embedded_rep", 1, strDocument.data(), strDocument.size());
    // The content comes out as the writers write it: the same bytes.
    EXPECT_EQ(Copy(strDocument), strContent);
}

TEST(Qox3EmbeddedCopy, OnlyTheRepOfAQox3RootIsCopied)
{
    EXPECT_EQ(Copy("<QOX4><Rep><Attrs><Attr id=\"a1\" type=\"5\"/></Attrs></Rep></QOX4>"), "");
    // "Other" at depth 2 is not a "Rep", so its content is dropped. The inner "Rep" at depth 3 is
    // ordinary content and is copied with its tags.
    EXPECT_EQ(Copy("<QOX3><Other><Attrs/></Other><Rep><Rep><Attrs/></Rep></Rep></QOX3>"), "<Rep><Attrs/></Rep>\n");
    // Names are compared with their prefix, so "x:Rep" does not match.
    EXPECT_EQ(Copy("<QOX3><x:Rep xmlns:x=\"urn:x\"><Attrs/></x:Rep></QOX3>"), "");
}

TEST(Qox3EmbeddedCopy, TextsAreWrittenInTheGivenMode)
{
    const std::string strDocument = "<QOX3><Rep><Attrs><Attr key=\"caf\xC3\xA9\">\xC3\xA9\t</Attr></Attrs></Rep></QOX3>";
    EXPECT_EQ(Copy(strDocument, 1), "<Attrs><Attr key=\"caf\xC3\xA9\">\xC3\xA9\t</Attr></Attrs>\n");
    // The local code page (Windows-1252 by default) holds the character as one byte.
    EXPECT_EQ(Copy(strDocument, 0), "<Attrs><Attr key=\"caf\xE9\">\xE9\t</Attr></Attrs>\n");
    // Tabs and line feeds in attribute values stay characters.
    EXPECT_EQ(Copy("<QOX3><Rep><A v=\"a&#9;b&#10;c\"/></Rep></QOX3>"), "<A v=\"a&#x9;b&#xA;c\"/>\n");
}

TEST(Qox3EmbeddedCopy, BrokenTemporaryDocumentFails)
{
    // The text ends with three elements still open.
    EXPECT_THROW(Copy("<QOX3><Rep><Attrs>"), KxuRuntimeErrorWithMsg);
}

} // namespace
