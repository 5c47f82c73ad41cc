/*
 * Carries a numeric cause and an archive name from the point of failure to whoever catches it.
 * MogThrowArchiveException turns the cause into text through CauseText, pushes it on the error log
 * and then throws; OnGetMessage later derives the same text from the stored cause.
 */
#include "mox_model/archive/KxmArchiveException.h"

#include "mox_utility/base/KxuErrorLog.h"

namespace mox {

namespace {
// Indexed by the Cause value, so order and length must follow the enum: badIndex is 5 and picks
// the sixth text.
const char* const s_aacCauseText[] = {"none",     "generic",  "readOnly", "endOfFile",
                                      "writeOnly", "badIndex", "badClass", "badSchema"};
}

KxmArchiveException::KxmArchiveException(int32_t iCause, const std::string& strArchiveName,
                                         const std::string& strText)
    : m_iCause(iCause), m_strArchiveName(strArchiveName), m_strText(strText)
{
}

const char* KxmArchiveException::CauseText(int32_t iCause)
{
    if (iCause < 0 || iCause > badSchema)
        return "unknown";
    return s_aacCauseText[iCause];
}

const char* KxmArchiveException::OnGetMessage() const
{
    return CauseText(m_iCause);
}

void MogThrowArchiveException(int32_t iCause, const std::string& strArchiveName)
{
    KxuErrorLog::ErrorPush("MogThrowArchiveException", iCause, KxmArchiveException::CauseText(iCause), __FILE__,
                           __LINE__);
    if (!strArchiveName.empty())
        KxuErrorLog::ErrorPush("MogThrowArchiveException", iCause, strArchiveName.c_str(), __FILE__, __LINE__);
    throw KxmArchiveException(iCause, strArchiveName, std::string());
}

} // namespace mox
