#include "vuq_utility/ax_IsValidFilenameOnWindows.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuFilePath.h"
#include "vuq_utility/ax_StringUtil.h"

#include <cstring>
#include <string>

namespace {

const int AX_RC_INTERNAL = 99;
// The Windows path limit: 259 bytes and the NUL.
const size_t kNameBuffer = 260;

const char* const s_aacReserved[] = {"con",  "aux",  "prn",  "nul",  "clock$", "com0", "com1",
                                     "com2", "com3", "com4", "com5", "com6",   "com7", "com8",
                                     "com9", "lpt0", "lpt1", "lpt2", "lpt3",   "lpt4", "lpt5",
                                     "lpt6", "lpt7", "lpt8", "lpt9"};

// Byte offset of the file-name part: what follows the last separator. The
// name is taken from the end of the path so that the offset can never point
// outside it, whatever the split returns.
size_t st_FileNameOffset(const char* acPath)
{
    const size_t nLength = std::strlen(acPath);
    const size_t nName = KxuFilePath(acPath).GetFileName().size();
    return nName < nLength ? nLength - nName : 0;
}

} // namespace

int ax_IsValidFilenameOnWindows(const char* acPath, int* piValid)
{
    const char* const acName = "ax_IsValidFilenameOnWindows";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (acPath == nullptr || piValid == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        char acFileName[kNameBuffer];
        std::strncpy(acFileName, acPath + st_FileNameOffset(acPath), kNameBuffer - 1);
        acFileName[kNameBuffer - 1] = '\0';
        for (char* p = acFileName; *p != '\0'; ++p)
            if (*p >= 'A' && *p <= 'Z')
                *p = static_cast<char>(*p - 'A' + 'a');
        *piValid = 1;
        for (const char* acReserved : s_aacReserved) {
            const size_t n = std::strlen(acReserved);
            if (std::strncmp(acFileName, acReserved, n) != 0)
                continue;
            // Only the first prefix decides: "com1" answers for "com10".
            if (acFileName[n] == '\0' || acFileName[n] == '.')
                *piValid = 0;
            break;
        }
        return 0;
    });
}

int ax_CreateSanitizedFilename(int nBuffer, char* acPath)
{
    const char* const acName = "ax_CreateSanitizedFilename";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (acPath == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        const size_t nLength = std::strlen(acPath);
        // One more byte and the NUL must fit: length + 2 <= nBuffer.
        if (nBuffer <= 1 || nLength >= static_cast<size_t>(nBuffer) - 1)
            return -1;
        char* acFile = acPath + st_FileNameOffset(acPath);
        const char* acDot = ax_StrChr(acFile, '.');
        char* acAt = acDot != nullptr ? acPath + (acDot - acPath) : acPath + nLength;
        std::memmove(acAt + 1, acAt, static_cast<size_t>(acPath + nLength - acAt) + 1);
        *acAt = '_';
        return 0;
    });
}
