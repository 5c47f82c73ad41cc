// Scope guard over one open element of the comparison log.
#ifndef AUTO_CLOSE_XML_TAG_H
#define AUTO_CLOSE_XML_TAG_H

#include <string>

// Construction writes nothing; an open operation writes the opening tag
// (children follow) and throws KxuRuntimeErrorWithMsg naming the failed
// primitive. The destructor writes the closing tag only when an opening
// tag was written, so a failed open never leaves a stray closing tag; a
// failed close is pushed ("ax_LogCloseTag") and never thrown.
class AutoCloseXmlTag {
public:
    explicit AutoCloseXmlTag(const char* acTag);
    virtual ~AutoCloseXmlTag();
    AutoCloseXmlTag(const AutoCloseXmlTag&) = delete;
    AutoCloseXmlTag& operator=(const AutoCloseXmlTag&) = delete;

    void OpenTag();
    void OpenTagOneAttr(const char* acName, const std::string& strValue);
    void OpenTagTwoAttr(const char* acName1, const std::string& strValue1, const char* acName2,
                        const std::string& strValue2);
    void OpenTagThreeAttr(const char* acName1, const std::string& strValue1, const char* acName2,
                          const std::string& strValue2, const char* acName3, const std::string& strValue3);

    bool IsOpen() const { return m_bOpen; }

private:
    std::string m_strTag;
    bool m_bOpen = false;
};

#endif
