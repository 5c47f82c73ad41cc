// Feeds outside bytes to the reader of the identification texts that mark
// the copies of the S-brep construction's work body. The reader must accept
// exactly the texts of an optional "-" and decimal digits whose value fits
// 32 bits, and read that value.
#include "vuq_sbrep/KsbBody4SbrepConstruction.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The value of a well-formed id text, by an independent reading.
bool IsIdText(const std::string& strText, long long* pllValue)
{
    size_t i = strText.size() > 0 && strText[0] == '-' ? 1 : 0;
    if (i == strText.size())
        return false;
    for (size_t j = i; j < strText.size(); ++j)
        if (strText[j] < '0' || strText[j] > '9')
            return false;
    errno = 0;
    *pllValue = std::strtoll(strText.c_str(), nullptr, 10);
    return errno == 0 && *pllValue >= INT32_MIN && *pllValue <= INT32_MAX;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    KxuErrorLog::SetLoggingFlag(false);
    // The reader takes a zero-terminated text: bytes after a zero are cut.
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    const std::string strRead(strText.c_str());
    int32_t iId = 0;
    const bool bAccepted = st_ParseIdText(strRead.c_str(), &iId) == 0;
    long long llValue = 0;
    const bool bIdText = IsIdText(strRead, &llValue);
    if (bAccepted != bIdText || (bAccepted && iId != llValue)) {
        std::fprintf(stderr, "id text \"%s\": accepted %d, read %d\n", strRead.c_str(), bAccepted ? 1 : 0,
                     static_cast<int>(iId));
        std::abort();
    }
    erClear();
    return 0;
}
