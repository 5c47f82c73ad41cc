#include "vuq_qox3/xml/KelXmlInputSource.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuUnicodeUtil.h"

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/RuntimeException.hpp>
#include <xercesc/util/XMLExceptMsgs.hpp>

#include <cstdio>
#include <string>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

// Reads the open file; a read error fails the parse instead of looking like
// the end of the document.
class st_FileInputStream : public BinInputStream {
public:
    explicit st_FileInputStream(std::FILE* pzFile) : m_pzFile(pzFile) {}
    ~st_FileInputStream() override { mog_fclose(m_pzFile); }

    XMLFilePos curPos() const override { return m_nPos; }
    XMLSize_t readBytes(XMLByte* const pbyToFill, const XMLSize_t nMaxToRead) override
    {
        const size_t n = std::fread(pbyToFill, 1, nMaxToRead, m_pzFile);
        if (n < nMaxToRead && std::ferror(m_pzFile))
            throw RuntimeException(__FILE__, __LINE__, XMLExcepts::File_CouldNotReadFromFile);
        m_nPos += n;
        return n;
    }
    const XMLCh* getContentType() const override { return nullptr; }

private:
    std::FILE* m_pzFile;
    XMLFilePos m_nPos = 0;
};

class st_FileInputSource : public InputSource {
public:
    explicit st_FileInputSource(const KxuString& strPath)
        : m_strPath(strPath), m_strSystemId(KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(strPath.GetUTF8String()))
    {
        setSystemId(m_strSystemId.c_str());
    }
    // Null when the file cannot be opened; the parser reports that as a
    // fatal error of the document.
    BinInputStream* makeStream() const override
    {
        KxuString strPath = m_strPath;
        std::FILE* pzFile = mog_fopen(strPath.GetString().c_str(), "rb");
        return pzFile != nullptr ? new st_FileInputStream(pzFile) : nullptr;
    }

private:
    KxuString m_strPath;
    std::u16string m_strSystemId;
};

} // namespace

KelXmlInputSource::~KelXmlInputSource() = default;

KelLocalFileXmlInputSource::KelLocalFileXmlInputSource(const KxuString& strPath)
{
    m_strPath = strPath;
}

InputSource* KelLocalFileXmlInputSource::OnCreateXercesObject() const
{
    return KXU_GUARD("KelLocalFileXmlInputSource::OnCreateXercesObject",
                     [&]() -> InputSource* { return new st_FileInputSource(m_strPath); });
}

} // namespace mox
