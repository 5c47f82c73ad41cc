// Feeds outside bytes, as an identification text, to the reader of stored
// element ids: it must answer 0 with a number of the 32-bit range that the
// text begins with, or -1 with 0, and never read past the text.
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // An identification holds at most 255 bytes and stops at a zero.
    std::string strText(reinterpret_cast<const char*>(pData), nSize < 256 ? nSize : 255);
    strText = strText.c_str();
    int32_t iId = -7;
    const int iRc = ax_ParseStoredId(strText.c_str(), &iId);
    if (iRc != 0 && iRc != -1)
        std::abort();
    if (iRc == -1 && iId != 0)
        std::abort();
    if (iRc == 0) {
        // The same number as a wide reading of the leading digits.
        const long long llValue = std::strtoll(strText.c_str(), nullptr, 10);
        if (llValue != iId)
            std::abort();
    }
    return 0;
}
