#include "vuq_qox3/xml/KelXmlAnchorText.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cctype>
#include <cinttypes>

namespace mox {

namespace {

size_t st_FindBeginOfId(const std::string& strValue)
{
    return KXU_GUARD("KelXmlAnchorText::st_FindBeginOfId", [&] {
        for (size_t i = 0; i < strValue.size(); ++i) {
            if (std::isdigit(static_cast<unsigned char>(strValue[i])))
                return i;
        }
        return strValue.size();
    });
}

} // namespace

KelXmlAnchorText::KelXmlAnchorText(const std::string& strHeader, int32_t iNumber)
{
    mog_sprintf(m_strValue, "%s%" PRId32, strHeader.c_str(), iNumber);
}

std::string KelXmlAnchorText::GetHeader() const
{
    return KXU_GUARD("KelXmlAnchorText::GetHeader", [&] {
        KXU_ASSERT(!m_strValue.empty());
        return m_strValue.substr(0, st_FindBeginOfId(m_strValue));
    });
}

int32_t KelXmlAnchorText::GetIdNumber() const
{
    return KXU_GUARD("KelXmlAnchorText::GetIdNumber", [&] {
        KXU_ASSERT(!m_strValue.empty());
        return mog_atol(m_strValue.c_str() + st_FindBeginOfId(m_strValue));
    });
}

} // namespace mox
