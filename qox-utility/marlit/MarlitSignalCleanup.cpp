#include "MarlitSignalCleanup.h"

#include "file-package/QvReplacingOutput.h"
#include "mox_utility/file/KxuTemporaryDirectory.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace marlit {

namespace {

constexpr int kMaxDepth = 16;
// Passes over one directory: entries made while it is emptied (another
// thread still writing) are taken by the next pass.
constexpr int kMaxPasses = 64;
constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The kernel's record of getdents64.
struct StDirent64 {
    uint64_t d_ino;
    int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

bool st_IsDotName(const char* ac)
{
    return ac[0] == '.' && (ac[1] == '\0' || (ac[1] == '.' && ac[2] == '\0'));
}

bool st_RemoveEntry(int fdDir, const char* acName, int iDepth);

// Empties the directory; true when it is empty.
bool st_RemoveContents(int fd, int iDepth)
{
    alignas(StDirent64) char acBuffer[2048];
    for (int iPass = 0; iPass < kMaxPasses; ++iPass) {
        if (lseek(fd, 0, SEEK_SET) != 0)
            return false;
        int nSeen = 0, nRemoved = 0;
        for (;;) {
            const long n = syscall(SYS_getdents64, fd, acBuffer, sizeof(acBuffer));
            if (n < 0)
                return false;
            if (n == 0)
                break;
            for (long iAt = 0; iAt < n;) {
                const StDirent64* pz = reinterpret_cast<const StDirent64*>(acBuffer + iAt);
                if (pz->d_reclen == 0)
                    return false;
                iAt += pz->d_reclen;
                if (st_IsDotName(pz->d_name))
                    continue;
                ++nSeen;
                if (st_RemoveEntry(fd, pz->d_name, iDepth))
                    ++nRemoved;
            }
        }
        if (nSeen == 0)
            return true;
        if (nRemoved == 0)
            return false;
    }
    return false;
}

// An entry that is no directory goes by unlinkat, which removes a link
// itself; a directory is opened without following a link swapped in.
bool st_RemoveEntry(int fdDir, const char* acName, int iDepth)
{
    if (unlinkat(fdDir, acName, 0) == 0 || errno == ENOENT)
        return true;
    if ((errno != EISDIR && errno != EPERM) || iDepth >= kMaxDepth)
        return false;
    const int fd = openat(fdDir, acName, kDirFlags);
    if (fd < 0)
        return false;
    const bool bEmpty = st_RemoveContents(fd, iDepth + 1);
    close(fd);
    return bEmpty && (unlinkat(fdDir, acName, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

// The next name of acPath from *piAt into acName; false for a name that is
// empty, "." or "..", or too long.
bool st_NextName(const char* acPath, size_t* piAt, char (&acName)[256], bool* pbLast)
{
    size_t n = 0;
    size_t i = *piAt;
    while (acPath[i] != '\0' && acPath[i] != '/') {
        if (n + 1 >= sizeof(acName))
            return false;
        acName[n++] = acPath[i++];
    }
    acName[n] = '\0';
    *pbLast = acPath[i] == '\0';
    *piAt = *pbLast ? i : i + 1;
    return n != 0 && !st_IsDotName(acName);
}

void st_RemoveParent(const char* acBase, const char* acBelow)
{
    RemoveTreeInSignal(acBase, acBelow);
}

} // namespace

bool RemoveTreeInSignal(const char* acBase, const char* acBelow)
{
    if (acBase == nullptr || acBelow == nullptr)
        return false;
    const int iSavedErrno = errno;
    int fd = open(acBase, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool bGone = fd < 0 && errno == ENOENT;
    char acName[256];
    size_t iAt = 0;
    bool bLast = false;
    while (fd >= 0) {
        if (!st_NextName(acBelow, &iAt, acName, &bLast))
            break;
        if (bLast) {
            struct stat zStat;
            if (fstatat(fd, acName, &zStat, AT_SYMLINK_NOFOLLOW) != 0)
                bGone = errno == ENOENT;
            else if (zStat.st_uid == geteuid())
                bGone = st_RemoveEntry(fd, acName, 0);
            break;
        }
        const int fdNext = openat(fd, acName, kDirFlags);
        close(fd);
        fd = fdNext;
        if (fd < 0 && errno == ENOENT)
            bGone = true;
    }
    if (fd >= 0)
        close(fd);
    errno = iSavedErrno;
    return bGone;
}

void RemoveRunLeftoversInSignal()
{
    QvReplacingOutput::RemovePendingFiles();
    KxuTemporaryDirectory::VisitProcessParents(st_RemoveParent);
}

} // namespace marlit
