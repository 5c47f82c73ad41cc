/*
 * Ties the opening and closing tag of one log element to a C++ scope. The constructor copies the
 * tag name, one of the open operations writes the opening tag and sets m_bOpen, and the destructor
 * consults that flag. Guards in nested scopes are destroyed in reverse order, which gives the
 * nesting that XML needs.
 */
#include "vuq_file/log/comparison/AutoCloseXmlTag.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_utility/ax_ErrorUtil.h"

// A null name becomes an empty string, because constructing a std::string from a null pointer is
// undefined.
AutoCloseXmlTag::AutoCloseXmlTag(const char* acTag) : m_strTag(acTag != nullptr ? acTag : "") {}

AutoCloseXmlTag::~AutoCloseXmlTag()
{
    // A closing tag after a failed open would leave the log ill-formed.
    if (!m_bOpen)
        return;
    const int iRc = ax_LogCloseTag(m_strTag.c_str());
    // Destructors are noexcept by default, so throwing here would end the program through
    // std::terminate.
    if (iRc != 0)
        ax_ErrorPush("AutoCloseXmlTag::~AutoCloseXmlTag", iRc, "ax_LogCloseTag", __FILE__, __LINE__);
}

// Turns a non-zero return code into an exception; the code's value itself is not passed on.
static void st_ThrowIfFailed(int iRc, const char* acPrimitive)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acPrimitive, __FILE__, __LINE__);
}

void AutoCloseXmlTag::OpenTag()
{
    // One guard pairs one opening tag with one closing tag, so a second open would leave the first
    // unclosed.
    KXU_ASSERT(!m_bOpen);
    st_ThrowIfFailed(ax_LogOpenTag(m_strTag.c_str(), nullptr, nullptr, 0), "ax_LogOpenTag");
    // Reached only when the call above did not throw.
    m_bOpen = true;
}

void AutoCloseXmlTag::OpenTagOneAttr(const char* acName, const std::string& strValue)
{
    KXU_ASSERT(!m_bOpen);
    st_ThrowIfFailed(ax_LogOpenTagOneAttr(m_strTag.c_str(), acName, strValue.c_str(), nullptr, 0),
                     "ax_LogOpenTagOneAttr");
    m_bOpen = true;
}

void AutoCloseXmlTag::OpenTagTwoAttr(const char* acName1, const std::string& strValue1, const char* acName2,
                                     const std::string& strValue2)
{
    KXU_ASSERT(!m_bOpen);
    st_ThrowIfFailed(ax_LogOpenTagTwoAttr(m_strTag.c_str(), acName1, strValue1.c_str(), acName2,
                                          strValue2.c_str(), nullptr, 0),
                     "ax_LogOpenTagTwoAttr");
    m_bOpen = true;
}

void AutoCloseXmlTag::OpenTagThreeAttr(const char* acName1, const std::string& strValue1, const char* acName2,
                                       const std::string& strValue2, const char* acName3,
                                       const std::string& strValue3)
{
    KXU_ASSERT(!m_bOpen);
    st_ThrowIfFailed(ax_LogOpenTagThreeAttr(m_strTag.c_str(), acName1, strValue1.c_str(), acName2,
                                            strValue2.c_str(), acName3, strValue3.c_str(), nullptr, 0),
                     "ax_LogOpenTagThreeAttr");
    m_bOpen = true;
}
