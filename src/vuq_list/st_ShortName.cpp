/*
 * Copies a name into a caller's fixed buffer, or refuses it before the first byte is written.
 */
#include "vuq_list/st_ShortName.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>

namespace st_access {

int CopyShortName(const char* acName, bool bHasName, const std::string& strName, char* acBuffer)
{
    const size_t nLength = bHasName ? strName.size() : 0;
    // The terminator needs a byte: 79 characters fit, while 80 push code 80 - 79 = 1.
    if (nLength >= static_cast<size_t>(AX_SHORT_NAME_SIZE)) {
        ax_ErrorPush(acName, static_cast<int>(nLength - (AX_SHORT_NAME_SIZE - 1)), "Warning: Check bytes owerwrite",
                     __FILE__, __LINE__);
        return 99;
    }
    if (nLength > 0)
        std::memcpy(acBuffer, strName.c_str(), nLength);
    acBuffer[nLength] = '\0';
    return 0;
}

} // namespace st_access
