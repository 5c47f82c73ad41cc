/*
 * Implements KxuFile on a POSIX descriptor, with the recorded scratch name deciding what happens
 * at the end. Open records that name and Close then removes the file, while an attached descriptor
 * has no such name and is merely closed. Close and DetachFile both finish in ForgetHandle, after
 * which the object can be opened or attached again. No position is kept here: the descriptor's own
 * offset serves reads, writes and seeks.
 */
#include "mox_utility/storage/KxuWinFile.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/storage/KxuWinFileGuard.h"
#include "platform/mapped_file.h"
#include "platform/scratch_file.h"

#include <cerrno>

#include <unistd.h>

namespace mox {

KxuWinFile::KxuWinFile() : m_hFile(INVALID_HANDLE_VALUE) {}

KxuWinFile::KxuWinFile(Handle hFile, const char* acFileName) : m_hFile(hFile)
{
    if (acFileName != nullptr)
        m_strFileName = acFileName;
}

KxuWinFile::KxuWinFile(const char* acFileName) : m_hFile(INVALID_HANDLE_VALUE)
{
    // If this throws, the destructor does not run; nothing is left open, because a failed Open
    // holds no handle.
    KXU_GUARD("KxuWinFile::KxuWinFile", [&] {
        if (!Open(acFileName))
            MogThrowFileException(KXU_FILE_GENERIC, acFileName);
    });
}

KxuWinFile::~KxuWinFile()
{
    // An exception leaving a destructor would end the process, so failures are only logged.
    try {
        // During destruction the call reaches this class's OnClose, not an override. A derived
        // class that needs its own must call Close from its own destructor.
        Close();
    } catch (KxuException& e) {
        KxuErrorLog::ErrorClear("KxuWinFile::~KxuWinFile", e.GetErrorCode(), "ignore unexpected exception", __FILE__,
                                __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorClear("KxuWinFile::~KxuWinFile", 0, "ignore unexpected exception", __FILE__, __LINE__);
    }
}

bool KxuWinFile::Open(const char* acFileName)
{
    return KXU_GUARD("KxuWinFile::Open", [&] {
        // Must come before the names are overwritten, since it needs the old scratch name to
        // remove the old file.
        Close();
        m_strFileName = acFileName != nullptr ? acFileName : "";
        const std::string strSystemName = m_strFileName.GetUTF8String();
        m_hFile = PlatformOpenScratchFile(strSystemName.c_str());
        if (m_hFile == INVALID_HANDLE_VALUE)
            return false;
        // Set only after success. Close skips ForgetHandle when there is no handle, so a name kept
        // from a failed Open would survive into a later AttachFile and be used for removal.
        m_strScratchPath = strSystemName;
        return true;
    });
}

void KxuWinFile::Close()
{
    KXU_GUARD("KxuWinFile::Close", [&] {
        OnClose();
        if (m_hFile != INVALID_HANDLE_VALUE) {
            PlatformRemoveScratchFile(m_hFile, m_strScratchPath.c_str());
            // The descriptor is released even when close reports an error
            // (on Linux also after EINTR), so it is forgotten first.
            const int iClose = close(m_hFile);
            // Saved at once, because the string work in ForgetHandle may change errno.
            const int iError = errno;
            ForgetHandle();
            KXU_ASSERT(iClose == 0 || iError == EINTR);
        }
    });
}

void KxuWinFile::AttachFile(Handle hFile, const char* acFileName)
{
    // Afterwards the scratch name is empty, which is what keeps the adopted file from being
    // removed later.
    Close();
    m_hFile = hFile;
    m_strFileName = acFileName != nullptr ? acFileName : "";
}

KxuWinFile::Handle KxuWinFile::DetachFile()
{
    return KXU_GUARD("KxuWinFile::DetachFile", [&] {
        KXU_ASSERT(m_hFile != INVALID_HANDLE_VALUE);
        const Handle hFile = m_hFile;
        // Linux cannot remove a file when some other owner closes the handle
        // later; the name goes now, the open handle keeps the contents.
        PlatformRemoveScratchFile(m_hFile, m_strScratchPath.c_str());
        ForgetHandle();
        return hFile;
    });
}

void KxuWinFile::ForgetHandle()
{
    m_hFile = INVALID_HANDLE_VALUE;
    m_strFileName = "";
    m_strScratchPath.clear();
}

void KxuWinFile::OnClose() {}

std::string KxuWinFile::OnGetFilePath()
{
    return KXU_GUARD("KxuWinFile::OnGetFilePath",
                     [&] { return KxuWinFileHandleException([&] { return std::string(m_strFileName.GetString()); }); });
}

uint64_t KxuWinFile::OnRead(void* pBuf, uint64_t nCount)
{
    return KXU_GUARD("KxuWinFile::OnRead", [&] {
        return KxuWinFileHandleException([&] {
            // A negative result is a failure; a short count is a normal result at the end of the
            // file.
            const int64_t iRead = PlatformReadFully(m_hFile, pBuf, nCount);
            const int iRet = iRead >= 0 ? 1 : 0;
            KXU_ASSERT(iRet != 0);
            return static_cast<uint64_t>(iRead);
        });
    });
}

void KxuWinFile::OnWrite(const void* pBuf, uint64_t nCount)
{
    KXU_GUARD("KxuWinFile::OnWrite", [&] {
        KxuWinFileHandleException([&] {
            int iError = 0;
            const uint64_t liNumberOfBytesWritten = PlatformWriteFully(m_hFile, pBuf, nCount, &iError);
            // An error with a partial count fails here; a partial count without an error is caught
            // by the comparison below.
            const int iRet = iError == 0 || liNumberOfBytesWritten == nCount ? 1 : 0;
            KXU_ASSERT(iRet != 0);
            KXU_ASSERT(liNumberOfBytesWritten == (size_t)nCount);
        });
    });
}

int64_t KxuWinFile::OnSeek(int64_t iOffset, int32_t nFrom)
{
    return KXU_GUARD("KxuWinFile::OnSeek", [&] {
        return KxuWinFileHandleException([&]() -> int64_t {
            // Raises for an unknown origin before the offset is touched.
            const int iWhence = ToWhence(nFrom);
            return static_cast<int64_t>(lseek(m_hFile, static_cast<off_t>(iOffset), iWhence));
        });
    });
}

int64_t KxuWinFile::OnGetPosition()
{
    return KXU_GUARD("KxuWinFile::OnGetPosition", [&] {
        return KxuWinFileHandleException([&] { return static_cast<int64_t>(lseek(m_hFile, 0, SEEK_CUR)); });
    });
}

void KxuWinFile::OnFlush()
{
    KxuWinFileHandleException([&] {
        if (m_hFile == INVALID_HANDLE_VALUE)
            return;
        // A handle of a pipe or a read-only file system has nothing to sync;
        // any other failure means written bytes may not be on the disk.
        const int iSync = fsync(m_hFile);
        KXU_ASSERT(iSync == 0 || errno == EINVAL || errno == EROFS);
    });
}

int64_t KxuWinFile::OnGetLength()
{
    return PlatformGetFileSize(m_hFile);
}

} // namespace mox
