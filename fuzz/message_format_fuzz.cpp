// Feeds outside bytes to the message format reader: the file is indexed and
// every number that starts one of its lines is looked up with both flags.
#include "FuzzInputFile.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_MessageFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const std::string s_strPath = [] {
        KxuErrorLog::SetLoggingFlag(false);
        return FuzzInputPath("message_format_fuzz", ".msg");
    }();
    if (!WriteFuzzInputFile(s_strPath, pData, nSize))
        return 0;
    if (ax_OpenMessageFormat(s_strPath.c_str()) == 0) {
        const std::string strBytes(reinterpret_cast<const char*>(pData), nSize);
        char acBuffer[AX_MESSAGE_FORMAT_SIZE];
        size_t nStart = 0;
        while (nStart <= strBytes.size()) {
            const int32_t iNumber = mog_atol(strBytes.c_str() + nStart);
            const int32_t iNext = iNumber < INT32_MAX ? iNumber + 1 : iNumber;
            for (int32_t iAsk : {iNumber, iNext}) {
                for (int iKeep = 0; iKeep < 2; ++iKeep) {
                    if (ax_GetMessageFormat(iAsk, iKeep, "%ld %s\n", acBuffer) == 0 &&
                        std::strlen(acBuffer) >= AX_MESSAGE_FORMAT_SIZE)
                        std::abort();
                }
            }
            const size_t nEnd = strBytes.find('\n', nStart);
            if (nEnd == std::string::npos)
                break;
            nStart = nEnd + 1;
        }
        ax_CloseMessageFormat();
    }
    erClear();
    std::remove(s_strPath.c_str());
    return 0;
}
