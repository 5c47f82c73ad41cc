#include "vuq_file/record_file/KfiApplicationLogString.h"

#include "vuq_file/log/processing/ax_LogXML.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/misc/KxuXmlUtil.h"

namespace vuq {

namespace {

std::string st_ToLogCharSet(const char* pcStr)
{
    const KxuCharSetMode eCurrent = KxuString::GetCurrentCharSetMode();
    const int iLogMode = ax_LogGetEncoding();
    if (iLogMode == static_cast<int>(eCurrent))
        return pcStr;
    const KxuString str(pcStr, eCurrent);
    if (iLogMode == KXU_CHARSET_UTF8)
        return str.GetUTF8String();
    if (iLogMode == KXU_CHARSET_ACP)
        return str.GetAcpString();
    throw KxuRuntimeErrorWithMsg("Unknown Charset", __FILE__, __LINE__);
}

} // namespace

KfiApplicationLogString::KfiApplicationLogString(const char* pcStr)
{
    m_strText = KXU_GUARD("KfiApplicationLogString::KfiApplicationLogString", [&] {
        KXU_ASSERT(pcStr != 0);
        std::string strText = st_ToLogCharSet(pcStr);
        KxuXmlUtil::ReplaceSpecialCharacters(&strText);
        return strText;
    });
}

} // namespace vuq
