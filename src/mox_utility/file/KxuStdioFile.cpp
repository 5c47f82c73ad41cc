#include "mox_utility/file/KxuStdioFile.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <sys/types.h>

namespace mox {

namespace {

// The stream operations log a marker record below the operation's own.
template <class F>
decltype(auto) HandleException(F&& body)
{
    try {
        return body();
    } catch (const KxuException&) {
        KxuErrorLog::ErrorPush("KxuStdioFile::HandleException", 0, "", __FILE__, __LINE__);
        throw;
    }
}

} // namespace

KxuStdioFile::KxuStdioFile()
    : m_pFile(nullptr), m_strFileName("", KxuString::GetCurrentCharSetMode()), m_nLastAccess(ACCESS_NONE)
{
}

KxuStdioFile::KxuStdioFile(FILE* pFile, const char* acFileName)
    : m_pFile(pFile), m_strFileName("", KxuString::GetCurrentCharSetMode()), m_nLastAccess(ACCESS_NONE)
{
    if (acFileName != nullptr)
        m_strFileName = acFileName;
}

KxuStdioFile::KxuStdioFile(const char* acFileName, const char* acMode)
    : m_pFile(nullptr), m_strFileName("", KxuString::GetCurrentCharSetMode()), m_nLastAccess(ACCESS_NONE)
{
    KXU_GUARD("KxuStdioFile::KxuStdioFile", [&] {
        if (!Open(acFileName, acMode))
            MogThrowFileException(KXU_FILE_GENERIC, acFileName);
    });
}

KxuStdioFile::~KxuStdioFile()
{
    try {
        Close();
    } catch (const KxuException& e) {
        KxuErrorLog::ErrorClear("KxuStdioFile::~KxuStdioFile", e.GetErrorCode(), "ignore unexpected exception",
                                __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorClear("KxuStdioFile::~KxuStdioFile", 0, "ignore unexpected exception", __FILE__,
                                __LINE__);
    }
}

bool KxuStdioFile::Open(const char* acFileName, const char* acMode)
{
    return KXU_GUARD("KxuStdioFile::Open", [&] {
        Close();
        m_strFileName = acFileName != nullptr ? acFileName : "";
        m_pFile = mog_fopen(acFileName, acMode);
        if (m_pFile == nullptr)
            return false;
        m_nLastAccess = ACCESS_NONE;
        return true;
    });
}

void KxuStdioFile::Close()
{
    KXU_GUARD("KxuStdioFile::Close", [&] {
        if (m_pFile == nullptr)
            return;
        FILE* pFile = m_pFile;
        m_pFile = nullptr;
        m_strFileName = "";
        // The stream is gone either way. A failure means bytes never reached
        // the file (a full disk, the file-size limit): at this close, or at an
        // earlier write-out whose error stayed with the stream.
        const bool bStreamError = std::ferror(pFile) != 0;
        const int iClose = mog_fclose(pFile);
        KXU_ASSERT(iClose == 0 && !bStreamError);
    });
}

void KxuStdioFile::AttachFile(FILE* pFile, const char* acFileName)
{
    Close();
    m_pFile = pFile;
    m_strFileName = acFileName != nullptr ? acFileName : "";
}

FILE* KxuStdioFile::DetachFile()
{
    return KXU_GUARD("KxuStdioFile::DetachFile", [&] {
        KXU_ASSERT(m_pFile);
        FILE* pFile = m_pFile;
        m_pFile = nullptr;
        m_strFileName = "";
        return pFile;
    });
}

std::string KxuStdioFile::OnGetFilePath()
{
    return KXU_GUARD("KxuStdioFile::OnGetFilePath", [&] {
        return HandleException([&] { return m_strFileName.GetString(); });
    });
}

uint64_t KxuStdioFile::OnRead(void* pBuf, uint64_t nCount)
{
    return KXU_GUARD("KxuStdioFile::OnRead", [&] {
        return HandleException([&]() -> uint64_t {
            KXU_ASSERT(m_pFile != NULL);
            if (m_nLastAccess == ACCESS_WRITE)
                OnSeek(0, FROM_CURRENT);
            m_nLastAccess = ACCESS_READ;
            return std::fread(pBuf, 1, static_cast<size_t>(nCount), m_pFile);
        });
    });
}

void KxuStdioFile::OnWrite(const void* pBuf, uint64_t nCount)
{
    KXU_GUARD("KxuStdioFile::OnWrite", [&] {
        HandleException([&] {
            KXU_ASSERT(m_pFile != NULL);
            if (m_nLastAccess == ACCESS_READ)
                OnSeek(0, FROM_CURRENT);
            m_nLastAccess = ACCESS_WRITE;
            const size_t nWrite = std::fwrite(pBuf, 1, static_cast<size_t>(nCount), m_pFile);
            KXU_ASSERT(nWrite == (size_t)nCount);
        });
    });
}

int64_t KxuStdioFile::OnSeek(int64_t iOffset, int32_t nFrom)
{
    return KXU_GUARD("KxuStdioFile::OnSeek", [&] {
        return HandleException([&]() -> int64_t {
            const int iWhence = ToWhence(nFrom);
            KXU_ASSERT(m_pFile != NULL);
            m_nLastAccess = ACCESS_NONE;
            fseeko(m_pFile, static_cast<off_t>(iOffset), iWhence);
            return static_cast<int64_t>(ftello(m_pFile));
        });
    });
}

int64_t KxuStdioFile::OnGetPosition()
{
    return KXU_GUARD("KxuStdioFile::OnGetPosition", [&] {
        return HandleException([&]() -> int64_t {
            KXU_ASSERT(m_pFile != NULL);
            return static_cast<int64_t>(ftello(m_pFile));
        });
    });
}

void KxuStdioFile::OnFlush()
{
    HandleException([&] {
        KXU_ASSERT(m_pFile != NULL);
        const int iFlush = std::fflush(m_pFile);
        KXU_ASSERT(iFlush == 0);
    });
}

int64_t KxuStdioFile::OnGetLength()
{
    return GetLengthBySeek();
}

} // namespace mox
