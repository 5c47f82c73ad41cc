#include "platform/mapped_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

int64_t PlatformGetFileSize(int iFd)
{
    struct stat zStat;
    if (fstat(iFd, &zStat) != 0)
        return -1;
    return static_cast<int64_t>(zStat.st_size);
}

bool PlatformPrepareMapping(int iFd, uint64_t* pnSize, bool bReadOnly)
{
    struct stat zStat;
    if (iFd < 0 || pnSize == nullptr || fstat(iFd, &zStat) != 0 || !S_ISREG(zStat.st_mode))
        return false;
    const uint64_t nFileSize = static_cast<uint64_t>(zStat.st_size);
    uint64_t nSize = *pnSize;
    if (nSize == 0)
        nSize = nFileSize;
    if (nSize == 0 || nSize > static_cast<uint64_t>(INT64_MAX))
        return false;
    if (bReadOnly) {
        // Touching a page past the end would kill the process.
        if (nSize > nFileSize)
            return false;
    } else {
        // A sparse extension would leave the blocks to be found when a page
        // of the mapping is first written; on a full disk that write kills
        // the process (SIGBUS). Reserving the whole range, holes of earlier
        // writes included, turns a full disk or the file-size limit into a
        // failure here.
        int iRet = 0;
        do {
            iRet = posix_fallocate(iFd, 0, static_cast<off_t>(nSize));
        } while (iRet == EINTR);
        if (iRet != 0) {
            errno = iRet;
            return false;
        }
    }
    *pnSize = nSize;
    return true;
}

void* PlatformMapView(int iFd, uint64_t nOffset, uint64_t nLength, bool bReadOnly)
{
    if (iFd < 0 || nLength == 0 || nOffset % PLATFORM_MAPPING_GRANULARITY != 0)
        return nullptr;
    const int iProt = bReadOnly ? PROT_READ : (PROT_READ | PROT_WRITE);
    void* p = mmap(nullptr, static_cast<size_t>(nLength), iProt, MAP_SHARED, iFd, static_cast<off_t>(nOffset));
    return p == MAP_FAILED ? nullptr : p;
}

void PlatformUnmapView(void* pView, uint64_t nLength)
{
    if (pView != nullptr && nLength != 0)
        munmap(pView, static_cast<size_t>(nLength));
}
