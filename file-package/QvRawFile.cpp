#include "file-package/QvRawFile.h"

#include "platform/codepage.h"

#include <cerrno>
#include <cstdint>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QvFilePackageUtil {

std::string QvSystemPath(const char* acPath)
{
    return acPath != nullptr ? std::string(acPath) : std::string();
}

std::string QvMemberFileName(const std::string& strId)
{
    const size_t nWide = PlatMultiByteToWideChar(PLAT_CP_ACP, strId.c_str(), nullptr, 0);
    if (nWide == 0)
        return strId;
    std::vector<char16_t> vecWide(nWide);
    if (PlatMultiByteToWideChar(PLAT_CP_ACP, strId.c_str(), vecWide.data(), nWide) == 0)
        return strId;
    const size_t nUtf8 = PlatWideCharToMultiByte(PLAT_CP_UTF8, vecWide.data(), nullptr, 0, nullptr);
    if (nUtf8 == 0)
        return strId;
    std::vector<char> vecUtf8(nUtf8);
    if (PlatWideCharToMultiByte(PLAT_CP_UTF8, vecWide.data(), vecUtf8.data(), nUtf8, nullptr) == 0)
        return strId;
    return std::string(vecUtf8.data());
}

QvRawFileBase::~QvRawFileBase() = default;

// ---------------------------------------------------------------------------

namespace {

// Largest count handed to one system call.
constexpr uint64_t kMaxCall = 1u << 30;

bool st_IsDirectory(int iFd)
{
    struct stat st;
    return fstat(iFd, &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

QvWin32RawFile::~QvWin32RawFile()
{
    Close();
}

bool QvWin32RawFile::OpenRead(const char* acPath)
{
    if (m_iFd >= 0 || acPath == nullptr)
        return false;
    const std::string strPath = QvSystemPath(acPath);
    int iFd;
    do {
        iFd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    } while (iFd < 0 && errno == EINTR);
    if (iFd < 0)
        return false;
    // Linux opens a directory for reading; it is no package.
    if (st_IsDirectory(iFd)) {
        close(iFd);
        return false;
    }
    m_iFd = iFd;
    return true;
}

bool QvWin32RawFile::OpenWrite(const char* acPath)
{
    if (m_iFd >= 0 || acPath == nullptr)
        return false;
    const std::string strPath = QvSystemPath(acPath);
    int iFd;
    do {
        iFd = open(strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (iFd < 0 && errno == EINTR);
    if (iFd < 0)
        return false;
    m_iFd = iFd;
    return true;
}

bool QvWin32RawFile::Close()
{
    if (m_iFd < 0)
        return true;
    const int iFd = m_iFd;
    m_iFd = -1;
    // The descriptor is released even when close reports an error (EINTR
    // included), so it is never retried.
    return close(iFd) == 0;
}

uint64_t QvWin32RawFile::Read(void* pBuffer, uint64_t nCount)
{
    if (m_iFd < 0)
        return 0;
    auto* pby = static_cast<unsigned char*>(pBuffer);
    uint64_t nDone = 0;
    while (nDone < nCount) {
        const uint64_t nAsk = nCount - nDone < kMaxCall ? nCount - nDone : kMaxCall;
        const ssize_t n = read(m_iFd, pby + nDone, static_cast<size_t>(nAsk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        nDone += static_cast<uint64_t>(n);
    }
    return nDone;
}

uint64_t QvWin32RawFile::Write(const void* pBuffer, uint64_t nCount)
{
    if (m_iFd < 0)
        return 0;
    const auto* pby = static_cast<const unsigned char*>(pBuffer);
    uint64_t nDone = 0;
    while (nDone < nCount) {
        const uint64_t nAsk = nCount - nDone < kMaxCall ? nCount - nDone : kMaxCall;
        const ssize_t n = write(m_iFd, pby + nDone, static_cast<size_t>(nAsk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        nDone += static_cast<uint64_t>(n);
    }
    return nDone;
}

bool QvWin32RawFile::SeekFromStart(uint64_t nOffset)
{
    if (m_iFd < 0 || nOffset > static_cast<uint64_t>(std::numeric_limits<off_t>::max()))
        return false;
    return lseek(m_iFd, static_cast<off_t>(nOffset), SEEK_SET) >= 0;
}

bool QvWin32RawFile::SeekToEnd()
{
    return m_iFd >= 0 && lseek(m_iFd, 0, SEEK_END) >= 0;
}

bool QvWin32RawFile::Tell(uint64_t* pnPosition)
{
    if (m_iFd < 0 || pnPosition == nullptr)
        return false;
    const off_t i = lseek(m_iFd, 0, SEEK_CUR);
    if (i < 0)
        return false;
    *pnPosition = static_cast<uint64_t>(i);
    return true;
}

// ---------------------------------------------------------------------------

QvCStdRawFile::~QvCStdRawFile()
{
    Close();
}

bool QvCStdRawFile::OpenRead(const char* acPath)
{
    if (m_pFile != nullptr || acPath == nullptr)
        return false;
    std::FILE* p = std::fopen(QvSystemPath(acPath).c_str(), "rbe");
    if (p == nullptr)
        return false;
    if (st_IsDirectory(fileno(p))) {
        std::fclose(p);
        return false;
    }
    m_pFile = p;
    return true;
}

bool QvCStdRawFile::OpenWrite(const char* acPath)
{
    if (m_pFile != nullptr || acPath == nullptr)
        return false;
    m_pFile = std::fopen(QvSystemPath(acPath).c_str(), "wbe");
    return m_pFile != nullptr;
}

bool QvCStdRawFile::Close()
{
    if (m_pFile == nullptr)
        return true;
    std::FILE* p = m_pFile;
    m_pFile = nullptr;
    // fclose writes out the buffer: a full disk shows here.
    return std::fclose(p) == 0;
}

uint64_t QvCStdRawFile::Read(void* pBuffer, uint64_t nCount)
{
    if (m_pFile == nullptr)
        return 0;
    return std::fread(pBuffer, 1, static_cast<size_t>(nCount), m_pFile);
}

uint64_t QvCStdRawFile::Write(const void* pBuffer, uint64_t nCount)
{
    if (m_pFile == nullptr)
        return 0;
    return std::fwrite(pBuffer, 1, static_cast<size_t>(nCount), m_pFile);
}

bool QvCStdRawFile::SeekFromStart(uint64_t nOffset)
{
    if (m_pFile == nullptr || nOffset > static_cast<uint64_t>(std::numeric_limits<off_t>::max()))
        return false;
    return fseeko(m_pFile, static_cast<off_t>(nOffset), SEEK_SET) == 0;
}

bool QvCStdRawFile::SeekToEnd()
{
    return m_pFile != nullptr && fseeko(m_pFile, 0, SEEK_END) == 0;
}

bool QvCStdRawFile::Tell(uint64_t* pnPosition)
{
    if (m_pFile == nullptr || pnPosition == nullptr)
        return false;
    const off_t i = ftello(m_pFile);
    if (i < 0)
        return false;
    *pnPosition = static_cast<uint64_t>(i);
    return true;
}

} // namespace QvFilePackageUtil
