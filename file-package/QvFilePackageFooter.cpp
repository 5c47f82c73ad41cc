#include "file-package/QvFilePackageFooter.h"

#include "file-package/QvXer.h"
#include "platform/codepage.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cinttypes>
#include <cstdio>
#include <charconv>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

using namespace QvFilePackageUtil;
using namespace xercesc;

namespace {

const char* const UNSERIALIZE = "QvFilePackageFooter::UnSerialize";

// The footer names no DTD; an internal one gets no room to expand entities.
constexpr XMLSize_t ENTITY_EXPANSION_LIMIT = 1000;

// XML characters into the process's ANSI code page ("_" for what it lacks).
std::string st_ToAcp(const XMLCh* pwcText)
{
    if (pwcText == nullptr || pwcText[0] == 0)
        return std::string();
    const size_t n = PlatWideCharToMultiByte(PLAT_CP_ACP, pwcText, nullptr, 0, "_");
    if (n == 0)
        return std::string();
    std::vector<char> vec(n);
    if (PlatWideCharToMultiByte(PLAT_CP_ACP, pwcText, vec.data(), n, "_") == 0)
        return std::string();
    return std::string(vec.data());
}

bool st_ParseDecimal(const std::string& str, int64_t* piValue)
{
    const char* pEnd = str.data() + str.size();
    const auto zResult = std::from_chars(str.data(), pEnd, *piValue, 10);
    return !str.empty() && zResult.ec == std::errc() && zResult.ptr == pEnd;
}

bool st_ParseHex(const std::string& str, uint64_t* pnValue)
{
    if (str.empty() || str[0] == '-' || str[0] == '+')
        return false;
    const char* pEnd = str.data() + str.size();
    const auto zResult = std::from_chars(str.data(), pEnd, *pnValue, 16);
    return zResult.ec == std::errc() && zResult.ptr == pEnd;
}

// Collects the root element, its attributes in document order and its
// children; anything else at the root's level counts as a child without the
// name of a member. Fatal parse errors leave as the parser's exception.
class st_FooterReader : public DefaultHandler {
public:
    struct Child {
        std::string m_strName;
        std::vector<std::pair<std::string, std::string>> m_vecAttributes;

        // Empty when missing.
        std::string Attribute(const char* acName) const
        {
            for (const auto& z : m_vecAttributes) {
                if (z.first == acName)
                    return z.second;
            }
            return std::string();
        }
    };

    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const pwcName,
                      const Attributes& zAttributes) override
    {
        ++m_iDepth;
        if (m_iDepth == 1) {
            m_bRoot = true;
            m_strRootName = st_ToAcp(pwcName);
            Collect(zAttributes, &m_vecRootAttributes);
        } else if (m_iDepth == 2) {
            m_vecChildren.emplace_back();
            m_vecChildren.back().m_strName = st_ToAcp(pwcName);
            Collect(zAttributes, &m_vecChildren.back().m_vecAttributes);
        }
    }
    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { --m_iDepth; }
    void characters(const XMLCh* const, const XMLSize_t) override { Stray(); }
    void ignorableWhitespace(const XMLCh* const, const XMLSize_t) override { Stray(); }
    void processingInstruction(const XMLCh* const, const XMLCh* const) override { Stray(); }
    void comment(const XMLCh* const, const XMLSize_t) override { Stray(); }
    void fatalError(const SAXParseException& e) override { throw e; }

    bool m_bRoot = false;
    std::string m_strRootName;
    std::vector<std::pair<std::string, std::string>> m_vecRootAttributes;
    std::vector<Child> m_vecChildren;

private:
    static void Collect(const Attributes& zAttributes, std::vector<std::pair<std::string, std::string>>* pvec)
    {
        for (XMLSize_t i = 0; i < zAttributes.getLength(); ++i)
            pvec->emplace_back(st_ToAcp(zAttributes.getQName(i)), st_ToAcp(zAttributes.getValue(i)));
    }
    void Stray()
    {
        if (m_iDepth == 1)
            m_vecChildren.emplace_back();
    }

    int m_iDepth = 0;
};

} // namespace

QvFilePackageFooter::QvFilePackageFooter() = default;

QvFilePackageFooter::~QvFilePackageFooter() = default;

void QvFilePackageFooter::AddFileInfo(const QvPackagedFileInfo& zInfo)
{
    m_zFileInfos.Add(zInfo.GetId(), zInfo);
}

size_t QvFilePackageFooter::GetFileInfoNum() const
{
    return m_zFileInfos.GetCount();
}

const char* QvFilePackageFooter::GetFileInfoKey(size_t i) const
{
    return m_zFileInfos.GetKey(i).c_str();
}

const QvPackagedFileInfo& QvFilePackageFooter::GetFileInfoValue(const std::string& strId) const
{
    return m_zFileInfos.GetValue(strId);
}

bool QvFilePackageFooter::AddAttribute(const std::string& strKey, const std::string& strValue)
{
    return m_zAttributes.Add(strKey, strValue);
}

bool QvFilePackageFooter::HasAttribute(const std::string& strKey) const
{
    return m_zAttributes.Contains(strKey);
}

size_t QvFilePackageFooter::GetAttributeNum() const
{
    return m_zAttributes.GetCount();
}

const char* QvFilePackageFooter::GetAttributeKey(size_t i) const
{
    return m_zAttributes.GetKey(i).c_str();
}

const char* QvFilePackageFooter::GetAttributeValue(const std::string& strKey) const
{
    return m_zAttributes.GetValue(strKey).c_str();
}

std::string QvFilePackageFooter::Serialize(uint64_t nAddress) const
{
    char acNumber[32];
    std::string strText = "<?xml version=\"1.0\" ?><QvFilePackage";
    strText += QvXer::MakeXmlAttribute("mainfile", m_strMainFileId);
    std::snprintf(acNumber, sizeof(acNumber), "%" PRId64, static_cast<int64_t>(nAddress));
    strText += QvXer::MakeXmlAttribute("contents_size", acNumber);
    for (size_t i = 0; i < m_zAttributes.GetCount(); ++i) {
        const std::string& strKey = m_zAttributes.GetKey(i);
        strText += QvXer::MakeXmlAttribute(strKey, m_zAttributes.GetValue(strKey));
    }
    strText += ">";
    for (size_t i = 0; i < m_zFileInfos.GetCount(); ++i) {
        const QvPackagedFileInfo& zInfo = m_zFileInfos.GetValue(m_zFileInfos.GetKey(i));
        strText += "<QvFile";
        strText += QvXer::MakeXmlAttribute("ID", zInfo.GetId());
        strText += QvXer::MakeXmlAttribute("encryption", zInfo.IsEncryption() ? "yes" : "no");
        strText += QvXer::MakeXmlAttribute("compress", zInfo.IsCompress() ? "yes" : "no");
        std::snprintf(acNumber, sizeof(acNumber), "%" PRIx64, zInfo.GetAddress());
        strText += QvXer::MakeXmlAttribute("address", acNumber);
        strText += "/>";
    }
    strText += "</QvFilePackage>";
    return strText;
}

void QvFilePackageFooter::UnSerialize(const char* acText, uint64_t nAddress)
{
    QvRethrowing(UNSERIALIZE, [&] { UnSerializeImpl(acText, nAddress); });
}

void QvFilePackageFooter::UnSerializeImpl(const char* acText, uint64_t nAddress)
{
    if (acText == nullptr)
        QvRaise(QVFP_RC_INVALID_ARGUMENT, UNSERIALIZE, "null pointer");

    // The whole text is parsed first, so that a text that is not well formed
    // ends in the parser's exception whatever else is wrong with it.
    st_FooterReader zReader;
    {
        const std::unique_ptr<SAX2XMLReader> pParser(XMLReaderFactory::createXMLReader());
        pParser->setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
        pParser->setFeature(XMLUni::fgSAX2CoreValidation, true);
        pParser->setFeature(XMLUni::fgXercesDynamic, true);
        pParser->setFeature(XMLUni::fgXercesSchema, false);
        pParser->setFeature(XMLUni::fgXercesLoadSchema, false);
        // Nothing outside the footer is read.
        pParser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        pParser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        SecurityManager zSecurity;
        zSecurity.setEntityExpansionLimit(ENTITY_EXPANSION_LIMIT);
        pParser->setProperty(XMLUni::fgXercesSecurityManager, &zSecurity);
        pParser->setContentHandler(&zReader);
        pParser->setLexicalHandler(&zReader);
        pParser->setErrorHandler(&zReader);
        const MemBufInputSource zSource(reinterpret_cast<const XMLByte*>(acText), std::strlen(acText),
                                        "application/xml", false, &QvXer::GetMemoryManager());
        pParser->parse(zSource);
    }

    if (!zReader.m_bRoot)
        QvRaise(QVFP_RC_FOOTER, UNSERIALIZE, "File ID may Include Multibyte Character");
    if (zReader.m_strRootName != "QvFilePackage")
        QvRaise(QVFP_RC_FOOTER, UNSERIALIZE, "File is Broken");
    for (const auto& zAttribute : zReader.m_vecRootAttributes)
        AddAttribute(zAttribute.first, zAttribute.second);

    int64_t iContentsSize = 0;
    if (!st_ParseDecimal(m_zAttributes.GetValue("contents_size"), &iContentsSize) || iContentsSize < 0 ||
        static_cast<uint64_t>(iContentsSize) != nAddress)
        QvRaise(QVFP_RC_FOOTER, UNSERIALIZE, "File is Broken");
    m_strMainFileId = m_zAttributes.GetValue("mainfile");

    for (const st_FooterReader::Child& zChild : zReader.m_vecChildren) {
        // Text, comments and processing instructions between the elements
        // are no member.
        if (zChild.m_strName != "QvFile")
            QvRaise(QVFP_RC_FOOTER, UNSERIALIZE, "File is Broken");
        QvPackagedFileInfo zInfo;
        zInfo.SetId(zChild.Attribute("ID").c_str());
        uint64_t nMemberAddress = 0;
        if (!st_ParseHex(zChild.Attribute("address"), &nMemberAddress))
            QvRaise(QVFP_RC_FOOTER, UNSERIALIZE, "File is Broken");
        zInfo.SetAddress(nMemberAddress);
        zInfo.SetText(zChild.Attribute("text") == "yes");
        zInfo.SetEncryption(zChild.Attribute("encryption") == "yes");
        zInfo.SetCompress(zChild.Attribute("compress") == "yes");
        AddFileInfo(zInfo);
    }
}
