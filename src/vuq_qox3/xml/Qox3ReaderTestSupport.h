// Test support of the format-3 reader tests (and its fuzz target): a
// document held in memory as the parser's input, a comp-rep reader of
// plain comp reps, and reading a document text into a session.
#ifndef QOX3_READER_TEST_SUPPORT_H
#define QOX3_READER_TEST_SUPPORT_H

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelXmlInputSource.h"

#include "testing/ErrorLogScope.h"

#include <xercesc/framework/MemBufInputSource.hpp>

#include <memory>
#include <string>
#include <vector>

namespace qox3test {

// The bytes of a document; the source keeps them for the parse.
class MemoryXmlInputSource : public mox::KelXmlInputSource {
public:
    explicit MemoryXmlInputSource(std::string strBytes, const char* acPath = "")
        : m_strBytes(std::move(strBytes))
    {
        m_strPath = KxuString(acPath, KXU_CHARSET_UTF8);
    }
    XERCES_CPP_NAMESPACE::InputSource* OnCreateXercesObject() const override
    {
        return new XERCES_CPP_NAMESPACE::MemBufInputSource(reinterpret_cast<const XMLByte*>(m_strBytes.data()),
                                                           m_strBytes.size(), "memory");
    }

private:
    std::string m_strBytes;
};

// Reads "Rep" elements into plain comp reps of the session being read; the
// sub-file names it was given are kept for the tests.
class PlainCompRepReader : public mox::KelCompRepReader {
public:
    explicit PlainCompRepReader(mox::KelQox3XmlReader* pzReader) : m_zSubHandler(pzReader), m_pzReader(pzReader) {}

    void CreateCompRep(const std::string& strTypeName, const std::string& strSubFileName,
                       mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep, mox::KelCompRepSubHandler** ppzSubHandler) override
    {
        TypeNames.push_back(strTypeName);
        pzCompRep = mox::MogCreateObject<mox::KxmCompRep>(m_pzReader->GetCurrentModel()->GetObjectFamily());
        *ppzSubHandler = GetSubHandler(pzCompRep, strSubFileName);
    }
    mox::KelCompRepSubHandler* GetSubHandler(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                             const std::string& strSubFileName) override
    {
        SubFileNames.push_back(strSubFileName);
        m_zSubHandler.SetCompRep(pzCompRep);
        return &m_zSubHandler;
    }

    std::vector<std::string> TypeNames;
    std::vector<std::string> SubFileNames;

private:
    mox::KelCompRepSubHandler m_zSubHandler;
    mox::KelQox3XmlReader* m_pzReader;
};

// A main document text read into the session; sub files come from the
// directory (none: the working directory, plain names only).
inline void ReadDocument(mox::KelQox3XmlReader& zReader, const mox::KxmModelSessionPtr& pzSession,
                         const std::string& strDocument, const std::string& strDirectory = std::string())
{
    const MemoryXmlInputSource zSource(strDocument, (strDirectory + "/data.xml").c_str());
    const mox::KelQox3XmlReader::FileStoragePtr pzStorage(
        new mox::DummyFileStorage(KxuString(strDirectory, KXU_CHARSET_UTF8), true));
    zReader.ReadQox3(pzSession, zSource, pzStorage);
}

// The records on the error stack, one a line, for failure messages.
inline std::string ErrorStackText()
{
    std::string str;
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
        str += std::string(QrvErrorLogScope::Entry(i).acName) + ": " + QrvErrorLogScope::Entry(i).acComment + "\n";
    return str;
}

// A main document of the version around the given content.
inline std::string Qox3Document(const std::string& strContent, const char* acVersion = "3.4")
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QOX3 xmlns=\"urn:qox3\" version=\"") +
           acVersion + "\">\n\n" + strContent + "</QOX3>\n";
}

} // namespace qox3test

#endif
