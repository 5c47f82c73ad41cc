/*
 * Converts a path to the ANSI code page and opens regular files for reading, turning each failure
 * into a return value.
 */
#include "vuq_utility/st_AcpPath.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int st_PathToAcp(const char* acName, const char* acPath, const char* acSource, int iLine, std::string* pstrAcp)
{
    // True only once the converted text is stored; an exception yields false.
    const bool bConverted = KXU_GUARD_RC(acName, false, [&] {
        KxuK2A zAcp;
        zAcp.SetValue(acPath);
        *pstrAcp = zAcp.GetValue();
        return true;
    });
    if (bConverted)
        return 0;
    ax_ErrorPush(acName, 1, "Exception while converting character set", acSource, iLine);
    return 1;
}

std::FILE* st_OpenRegularFileToRead(const char* acOsPath)
{
    if (acOsPath == nullptr)
        return nullptr;
    // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer.
    const int fd = ::open(acOsPath, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat zStat;
    const int iStatus = ::fcntl(fd, F_GETFL);
    // Testing the open descriptor, not the path, ensures that the file checked is the file read.
    // Blocking reads are then restored.
    if (::fstat(fd, &zStat) != 0 || !S_ISREG(zStat.st_mode) || iStatus < 0 ||
        ::fcntl(fd, F_SETFL, iStatus & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* pFile = ::fdopen(fd, "r");
    if (pFile == nullptr)
        ::close(fd);
    return pFile;
}

bool st_IsThereButNotAFile(const char* acOsPath)
{
    struct stat zStat;
    return acOsPath != nullptr && ::stat(acOsPath, &zStat) == 0 && !S_ISREG(zStat.st_mode);
}
