// One streaming SAX2 pass over an XML document of neutral format 3, with
// the events dispatched to a stack of sub-handlers (KelQox3Sax2Handler)
// whose bottom the factory makes.
//
// The parser never reads outside text: external DTDs, schemas and external
// entities are not loaded (a document that refers to an external entity is
// refused), and entity expansion is bounded, so a document that expands
// entities beyond the bound is refused too.
#ifndef KEL_XML_READER_H
#define KEL_XML_READER_H

#include <cstdint>
#include <string>

namespace mox {

class KelQox3Sax2SubHandler;
class KelXmlInputSource;

// Makes the bottom sub-handler of one parse; the parse owns it.
class KelSax2InitialSubHandlerFactory {
public:
    virtual ~KelSax2InitialSubHandlerFactory();
    // A new sub-handler, or null for a parse that reads nothing.
    virtual KelQox3Sax2SubHandler* CreateInitialSubHandler() = 0;
};

class KelXmlReader {
public:
    // The bound on entity expansions of one document.
    enum : uint32_t { ENTITY_EXPANSION_LIMIT = 10000 };

    KelXmlReader() = default;
    KelXmlReader(const KelXmlReader&) = delete;
    KelXmlReader& operator=(const KelXmlReader&) = delete;
    virtual ~KelXmlReader();

    // Parses the document. A document that cannot be read (missing, not
    // well formed, refused) or a KxuException of a sub-handler ends the
    // parse: the reason goes on the error stack under "KelXmlReader::ReadXml"
    // with code -1 ("SAXException : ...", "XMLException : ..." or
    // "KxuException : ...") and KxuRuntimeErrorWithMsg "parse error" is
    // thrown. What the sub-handlers made before the failure stays.
    // OnPostRead runs after every parse, failed ones included.
    void ReadXml(KelSax2InitialSubHandlerFactory& zFactory, const KelXmlInputSource& zInputSource);
    // The path is in the process-wide character-set mode.
    void ReadXml(KelSax2InitialSubHandlerFactory& zFactory, const std::string& strPath);

    // Passed on to the SAX2 handler of every parse (keep the tolerances read).
    void SetFlag(bool bOn) { m_byFlag = bOn ? 1 : 0; }
    bool GetFlag() const { return m_byFlag != 0; }

protected:
    // After each parse; a KxuException from it is recorded and does not
    // stop ReadXml.
    virtual void OnPostRead();

private:
    uint8_t m_byFlag = 0;
};

} // namespace mox

#endif
