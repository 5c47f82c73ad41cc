/*
 * Wraps POSIX file-system calls for listing, inspecting, creating and removing entries, and for
 * finding or preparing temporary directories. Removal and private-directory preparation work
 * through open directory descriptors, so an entry swapped for a link in between isn't followed.
 * Failures come back as false, a kind or an errno value, depending on the function; a null path is
 * handled as a failure.
 */
#include "platform/fs.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_NOFOLLOW makes the open fail when the last path component is a link; O_CLOEXEC keeps the
// descriptor out of executed programs.
constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool IsDotName(const char* ac)
{
    // Matches exactly "." and ".."; names such as ".a" or "..." are ordinary entries.
    return ac[0] == '.' && (ac[1] == '\0' || (ac[1] == '.' && ac[2] == '\0'));
}

// Empties the directory open at fd (which it closes); every entry is reached
// through its parent's descriptor, so a link swapped in on the way is removed
// as a link and never followed.
bool RemoveContents(int fd)
{
    // On success the stream owns fd and closedir closes it; on failure fd is still ours to close.
    DIR* pDir = fdopendir(fd);
    if (pDir == nullptr) {
        close(fd);
        return false;
    }
    // Collect first: removing while reading may skip entries.
    std::vector<std::string> vecNames;
    // readdir returns null both at the end and on an error, and only errno tells them apart.
    errno = 0;
    while (struct dirent* pEntry = readdir(pDir)) {
        if (!IsDotName(pEntry->d_name))
            vecNames.emplace_back(pEntry->d_name);
    }
    bool bOk = errno == 0;
    // Belongs to pDir, so the stream has to stay open until the last entry is handled. Each level
    // of recursion holds one descriptor.
    const int dfd = dirfd(pDir);
    for (const std::string& strName : vecNames) {
        struct stat st;
        if (fstatat(dfd, strName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            bOk = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int sub = openat(dfd, strName.c_str(), kDirFlags);
            if (sub < 0) {
                bOk = false;
                continue;
            }
            if (!RemoveContents(sub))
                bOk = false;
            // Only an empty directory can be removed this way, so its contents go first. After a
            // failure the loop still carries on with the other entries.
            if (unlinkat(dfd, strName.c_str(), AT_REMOVEDIR) != 0)
                bOk = false;
        } else if (unlinkat(dfd, strName.c_str(), 0) != 0) {
            bOk = false;
        }
    }
    closedir(pDir);
    return bOk;
}

} // namespace

PlatFsKind PlatFsGetKind(const char* acPath)
{
    struct stat st;
    if (acPath == nullptr || lstat(acPath, &st) != 0)
        return PlatFsKind::None;
    if (S_ISLNK(st.st_mode))
        return PlatFsKind::Link;
    if (S_ISDIR(st.st_mode))
        return PlatFsKind::Directory;
    if (S_ISREG(st.st_mode))
        return PlatFsKind::File;
    return PlatFsKind::Other;
}

bool PlatFsListDirectory(const char* acPath, std::vector<std::string>* pvecNames)
{
    if (acPath == nullptr || pvecNames == nullptr)
        return false;
    DIR* pDir = opendir(acPath);
    if (pDir == nullptr)
        return false;
    // Gathered locally so that a read error midway leaves the caller's list as it was.
    std::vector<std::string> vecNames;
    errno = 0;
    while (struct dirent* pEntry = readdir(pDir)) {
        if (!IsDotName(pEntry->d_name))
            vecNames.emplace_back(pEntry->d_name);
    }
    // Taken before closedir, which may change errno.
    const bool bOk = errno == 0;
    closedir(pDir);
    if (!bOk)
        return false;
    pvecNames->insert(pvecNames->end(), vecNames.begin(), vecNames.end());
    return true;
}

bool PlatFsIsWritableDirectory(const char* acPath)
{
    struct stat st;
    if (acPath == nullptr || acPath[0] == '\0' || stat(acPath, &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // Creating an entry needs search permission on the directory as well as write permission.
    return access(acPath, W_OK | X_OK) == 0;
}

int PlatFsMakeDirectory(const char* acPath, unsigned uMode)
{
    if (acPath == nullptr)
        return EINVAL;
    // The process's umask can still take bits away from uMode.
    return mkdir(acPath, static_cast<mode_t>(uMode)) == 0 ? 0 : errno;
}

int PlatFsRemoveDirectory(const char* acPath)
{
    if (acPath == nullptr)
        return EINVAL;
    return rmdir(acPath) == 0 ? 0 : errno;
}

bool PlatFsRemoveTree(const char* acPath)
{
    struct stat st;
    if (acPath == nullptr || lstat(acPath, &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode))
        return unlink(acPath) == 0;
    const int fd = open(acPath, kDirFlags);
    if (fd < 0) {
        // Replaced by a link or a file since the lstat: remove that entry itself.
        return errno == ELOOP || errno == ENOTDIR ? unlink(acPath) == 0 : false;
    }
    const bool bOk = RemoveContents(fd);
    // rmdir stands first so that it is tried even when bOk is already false.
    return rmdir(acPath) == 0 && bOk;
}

int PlatFsPreparePrivateDirectory(const char* acPath)
{
    if (acPath == nullptr || acPath[0] == '\0')
        return EINVAL;
    // An existing entry is accepted for now; the checks below decide whether it will do.
    if (mkdir(acPath, 0700) != 0 && errno != EEXIST)
        return errno;
    // Checked through a descriptor opened without following links, so the
    // entry tested is the entry used.
    const int fd = open(acPath, kDirFlags);
    if (fd < 0)
        return errno;
    struct stat st;
    int iRc = 0;
    // The first failing check decides the result. Ownership is tested before the mode is changed;
    // a mode of 0755 has 055 in common with 077 and becomes 0700, while 0700 is left alone.
    if (fstat(fd, &st) != 0)
        iRc = errno;
    else if (!S_ISDIR(st.st_mode))
        iRc = ENOTDIR;
    else if (st.st_uid != geteuid())
        iRc = EPERM;
    else if ((st.st_mode & 077) != 0 && fchmod(fd, 0700) != 0)
        iRc = errno;
    close(fd);
    return iRc;
}

std::string PlatFsGetTempPath()
{
    const char* acTmp = std::getenv("TMPDIR");
    if (acTmp != nullptr && PlatFsIsWritableDirectory(acTmp)) {
        std::string str(acTmp);
        // "/var/tmp//" becomes "/var/tmp", while "/" alone is kept.
        while (str.size() > 1 && str.back() == '/')
            str.pop_back();
        return str;
    }
    return "/tmp";
}

std::string PlatFsUserDirectoryName()
{
    // Uses the effective id, the same one PlatFsPreparePrivateDirectory compares the owner with;
    // id 1000 gives "qrv-1000".
    return "qrv-" + std::to_string(static_cast<unsigned long>(geteuid()));
}
