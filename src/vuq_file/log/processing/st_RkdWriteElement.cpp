#include "vuq_file/log/processing/st_RkdWriteElement.h"

#include "vuq_file/log/processing/ax_LogXML.h"

int st_RkdWriteElement(const char* acTag, const RkdAttrList& azAttr, int bClose)
{
    if (azAttr.empty())
        return ax_LogOpenTag(acTag, nullptr, nullptr, bClose);
    std::vector<const char*> aacName;
    std::vector<const char*> aacValue;
    aacName.reserve(azAttr.size());
    aacValue.reserve(azAttr.size());
    for (const auto& z : azAttr) {
        aacName.push_back(z.first);
        aacValue.push_back(z.second.c_str());
    }
    return ax_LogOpenTag2(acTag, static_cast<int>(azAttr.size()), aacName.data(), aacValue.data(), nullptr, bClose);
}

RkdOpenElement::~RkdOpenElement()
{
    if (m_bOpen)
        ax_LogCloseTag(m_strTag.c_str());
}

int RkdOpenElement::Open(const RkdAttrList& azAttr)
{
    const int iRc = st_RkdWriteElement(m_strTag.c_str(), azAttr, 0);
    m_bOpen = iRc == 0;
    return iRc;
}

int RkdOpenElement::Close()
{
    if (!m_bOpen)
        return 0;
    m_bOpen = false;
    return ax_LogCloseTag(m_strTag.c_str());
}
