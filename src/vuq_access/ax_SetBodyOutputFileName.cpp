/*
 * Checks a file name completely before copying it into the body, so a refused name leaves the
 * stored one as it was.
 */
#include "vuq_access/ax_SetBodyOutputFileName.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>

int ax_SetBodyOutputFileName(_AX_BODY* pzBody, const char* acName)
{
    static const char* const acFunction = "ax_SetBodyOutputFileName";
    if (pzBody == nullptr || acName == nullptr)
        return ax_Fail(acFunction, 1, "NULL pointer");
    const size_t n = std::strlen(acName);
    bool bPlain = n > 0 && n < static_cast<size_t>(AX_FILE_NAME_SIZE) && std::strcmp(acName, ".") != 0 &&
                  std::strcmp(acName, "..") != 0;
    for (size_t i = 0; bPlain && i < n; ++i) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 names, pass the 0x20 test instead of
        // turning negative where char is signed.
        const unsigned char c = static_cast<unsigned char>(acName[i]);
        bPlain = c != '/' && c != '\\' && c >= 0x20 && c != 0x7F;
    }
    if (!bPlain)
        return ax_Fail(acFunction, 2, "Invalid separated file name");
    // Copies the terminator too: the longest accepted name, 259 bytes, fills 260.
    std::memcpy(pzBody->acOutputFileName, acName, n + 1);
    return 0;
}
