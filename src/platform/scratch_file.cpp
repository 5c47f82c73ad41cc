/*
 * Creates, removes, reads and writes files that one handle holds exclusively. Opening first clears
 * an old file out of the way, then creates a new one and locks it; the lock lives as long as the
 * open file, and a later opener tests it before replacing anything. Device and inode numbers
 * decide whether a path still means the file that was opened. The transfer functions hide short
 * counts and interrupted calls from their callers.
 */
#include "platform/scratch_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Clears the way for a new file at acPath: only our own regular file that no
// other handle is using may be replaced. Returns 0 or an errno value.
int RemoveStaleFile(const char* acPath)
{
    struct stat zPath;
    if (lstat(acPath, &zPath) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(zPath.st_mode) || zPath.st_uid != geteuid())
        return EEXIST;
    // O_NONBLOCK keeps the open from hanging should the name have become a FIFO since lstat.
    const int iFd = open(acPath, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (iFd < 0)
        return errno;
    int iError = 0;
    struct stat zOpened;
    // The name may have changed between lstat and open, so both must show the same inode. The
    // chain reaches unlink only with the lock held.
    if (fstat(iFd, &zOpened) != 0 || !SameFile(zOpened, zPath))
        iError = EEXIST;
    else if (flock(iFd, LOCK_EX | LOCK_NB) != 0)
        iError = EBUSY; // another handle has it, like a sharing violation
    else if (unlink(acPath) != 0)
        iError = errno;
    close(iFd);
    return iError;
}

} // namespace

int PlatformOpenScratchFile(const char* acPath)
{
    if (acPath == nullptr || *acPath == '\0') {
        errno = ENOENT;
        return -1;
    }
    const int iError = RemoveStaleFile(acPath);
    if (iError != 0) {
        errno = iError;
        return -1;
    }
    // O_EXCL makes this fail if something has appeared at the path since it was cleared.
    const int iFd = open(acPath, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (iFd < 0)
        return -1;
    if (flock(iFd, LOCK_EX | LOCK_NB) != 0) {
        // unlink and close may change errno, so the reason is kept for the caller.
        const int iLockError = errno;
        unlink(acPath);
        close(iFd);
        errno = iLockError;
        return -1;
    }
    return iFd;
}

void PlatformRemoveScratchFile(int iFd, const char* acPath)
{
    if (iFd < 0 || acPath == nullptr || *acPath == '\0')
        return;
    struct stat zOpened;
    struct stat zPath;
    if (fstat(iFd, &zOpened) == 0 && lstat(acPath, &zPath) == 0 && SameFile(zOpened, zPath))
        unlink(acPath);
}

int64_t PlatformReadFully(int iFd, void* pBuf, uint64_t nCount)
{
    unsigned char* pb = static_cast<unsigned char*>(pBuf);
    uint64_t nDone = 0;
    while (nDone < nCount) {
        // One call reads at most about 2 GiB on Linux; loop for the rest.
        const uint64_t nAsk = nCount - nDone < (uint64_t(1) << 30) ? nCount - nDone : (uint64_t(1) << 30);
        const ssize_t n = read(iFd, pb + nDone, static_cast<size_t>(nAsk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        // End of file: the count so far is returned, so a short result is not an error.
        if (n == 0)
            break;
        nDone += static_cast<uint64_t>(n);
    }
    return static_cast<int64_t>(nDone);
}

uint64_t PlatformWriteFully(int iFd, const void* pBuf, uint64_t nCount, int* piError)
{
    const unsigned char* pb = static_cast<const unsigned char*>(pBuf);
    uint64_t nDone = 0;
    if (piError != nullptr)
        *piError = 0;
    while (nDone < nCount) {
        const uint64_t nAsk = nCount - nDone < (uint64_t(1) << 30) ? nCount - nDone : (uint64_t(1) << 30);
        const ssize_t n = write(iFd, pb + nDone, static_cast<size_t>(nAsk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (piError != nullptr)
                *piError = errno;
            break;
        }
        // A write without progress is reported as a full disk, as retrying could loop forever.
        if (n == 0) {
            if (piError != nullptr)
                *piError = ENOSPC;
            break;
        }
        nDone += static_cast<uint64_t>(n);
    }
    return nDone;
}
