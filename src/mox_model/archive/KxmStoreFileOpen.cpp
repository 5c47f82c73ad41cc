#include "mox_model/archive/KxmStoreFileOpen.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuStdioFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace mox {

namespace {

// The system takes UTF-8 names.
std::string st_SystemPath(const std::string& strPath)
{
    return KxuString(strPath, KxuString::GetCurrentCharSetMode()).GetUTF8String();
}

int32_t st_CauseOf(int iErrno)
{
    switch (iErrno) {
    case ENOENT:
        return KXU_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
    case ELOOP:
    case EISDIR:
        return KXU_FILE_ACCESS_DENIED;
    case EMFILE:
    case ENFILE:
        return KXU_FILE_TOO_MANY_OPEN_FILES;
    case ENOSPC:
    case EDQUOT:
        return KXU_FILE_DISK_FULL;
    default:
        return KXU_FILE_GENERIC;
    }
}

// Wraps the descriptor in a stream; null (descriptor closed) on failure.
std::unique_ptr<KxuStdioFile> st_Stream(int iFd, const char* acMode, const std::string& strPath)
{
    if (iFd < 0)
        return nullptr;
    FILE* pFile = ::fdopen(iFd, acMode);
    if (pFile == nullptr) {
        const int iErrno = errno;
        ::close(iFd);
        errno = iErrno;
        return nullptr;
    }
    return std::unique_ptr<KxuStdioFile>(new KxuStdioFile(pFile, strPath.c_str()));
}

int st_FailFd(int iFd, int iErrno)
{
    if (iFd >= 0)
        ::close(iFd);
    errno = iErrno;
    return -1;
}

// O_NOFOLLOW refuses a link as the last component; a directory, pipe or
// device would read as something else than the stored file.
int st_OpenExisting(const std::string& strSystemPath, int iFlags)
{
    const int iFd = ::open(strSystemPath.c_str(), iFlags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (iFd < 0)
        return -1;
    struct stat zStat;
    if (::fstat(iFd, &zStat) != 0)
        return st_FailFd(iFd, errno);
    if (!S_ISREG(zStat.st_mode))
        return st_FailFd(iFd, EISDIR);
    // Back to blocking I/O for the stream.
    const int iFlagsNow = ::fcntl(iFd, F_GETFL);
    if (iFlagsNow < 0 || ::fcntl(iFd, F_SETFL, iFlagsNow & ~O_NONBLOCK) != 0)
        return st_FailFd(iFd, errno);
    return iFd;
}

int st_CreateExclusive(const std::string& strSystemPath, mode_t uMode)
{
    return ::open(strSystemPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, uMode);
}

// 1 when a regular file is at the path, 0 when nothing is, -1 (errno set)
// for a link or anything else, or when the path cannot be examined.
int st_Replaceable(const std::string& strSystemPath)
{
    struct stat zStat;
    if (::lstat(strSystemPath.c_str(), &zStat) != 0)
        return errno == ENOENT ? 0 : -1;
    if (S_ISREG(zStat.st_mode))
        return 1;
    errno = S_ISLNK(zStat.st_mode) ? ELOOP : EISDIR;
    return -1;
}

std::atomic<uint32_t> s_nTempCounter{0};

} // namespace

std::unique_ptr<KxuStdioFile> MogOpenStoreFile(const std::string& strPath, bool bWrite)
{
    const int iFd = st_OpenExisting(st_SystemPath(strPath), bWrite ? O_RDWR : O_RDONLY);
    return st_Stream(iFd, bWrite ? "rb+" : "rb", strPath);
}

std::unique_ptr<KxuStdioFile> MogCreateStoreFile(const std::string& strPath)
{
    const std::string strSystemPath = st_SystemPath(strPath);
    const int iKind = st_Replaceable(strSystemPath);
    if (iKind < 0)
        return nullptr;
    if (iKind > 0 && ::unlink(strSystemPath.c_str()) != 0 && errno != ENOENT)
        return nullptr;
    // Whatever appears at the path between the removal and here makes the
    // exclusive creation fail instead of being written through.
    return st_Stream(st_CreateExclusive(strSystemPath, 0600), "wb", strPath);
}

void MogThrowStoreFileError(const std::string& strPath)
{
    MogThrowFileException(st_CauseOf(errno), strPath.c_str());
}

bool KxmStoreOutputFile::Open(const std::string& strPath)
{
    Discard();
    m_strSystemPath = st_SystemPath(strPath);
    if (st_Replaceable(m_strSystemPath) < 0)
        return false;
    // A name that exists already is somebody else's: take the next.
    for (int iTry = 0; iTry < 100; ++iTry) {
        const std::string strTemp = m_strSystemPath + ".tmp" + std::to_string(::getpid()) + "_" +
                                    std::to_string(s_nTempCounter.fetch_add(1));
        const int iFd = st_CreateExclusive(strTemp, 0666);
        if (iFd < 0 && errno == EEXIST)
            continue;
        m_pzFile = st_Stream(iFd, "wb", strPath);
        if (m_pzFile == nullptr) {
            const int iErrno = errno;
            if (iFd >= 0)
                ::unlink(strTemp.c_str());
            errno = iErrno;
            return false;
        }
        m_strTempPath = strTemp;
        return true;
    }
    errno = EEXIST;
    return false;
}

KxmStoreOutputFile::~KxmStoreOutputFile()
{
    Discard();
}

void KxmStoreOutputFile::Discard()
{
    // The stream's destructor logs a failed close; the file goes anyway.
    m_pzFile.reset();
    if (!m_strTempPath.empty())
        ::unlink(m_strTempPath.c_str());
    m_strTempPath.clear();
}

void KxmStoreOutputFile::Commit()
{
    KXU_ASSERT(m_pzFile != NULL);
    try {
        m_pzFile->Close();
        if (::rename(m_strTempPath.c_str(), m_strSystemPath.c_str()) != 0)
            MogThrowFileException(st_CauseOf(errno), m_strSystemPath.c_str());
        m_strTempPath.clear();
        m_pzFile.reset();
    } catch (...) {
        Discard();
        throw;
    }
}

} // namespace mox
