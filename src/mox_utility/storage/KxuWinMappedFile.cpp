#include "mox_utility/storage/KxuWinMappedFile.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/storage/KxuWinFileGuard.h"
#include "platform/mapped_file.h"

#include <cstring>
#include <unistd.h>

namespace mox {

KxuWinMappedFile::KxuWinMappedFile()
    : m_bMapping(false), m_nMappingSize(0), m_bReadOnly(true), m_nPosition(0), m_bLent(false)
{
}

KxuWinMappedFile::KxuWinMappedFile(Handle hFile, const char* acFileName)
    : KxuWinFile(hFile, acFileName), m_bMapping(false), m_nMappingSize(0), m_bReadOnly(true), m_nPosition(0),
      m_bLent(false)
{
}

KxuWinMappedFile::KxuWinMappedFile(const char* acFileName)
    : KxuWinFile(acFileName), m_bMapping(false), m_nMappingSize(0), m_bReadOnly(true), m_nPosition(0),
      m_bLent(false)
{
}

KxuWinMappedFile::~KxuWinMappedFile()
{
    // The base destructor's Close can no longer reach this class's OnClose.
    try {
        CloseFileMapping();
    } catch (KxuException& e) {
        KxuErrorLog::ErrorClear("KxuWinMappedFile::~KxuWinMappedFile", e.GetErrorCode(),
                                "ignore unexpected exception", __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorClear("KxuWinMappedFile::~KxuWinMappedFile", 0, "ignore unexpected exception", __FILE__,
                                __LINE__);
    }
}

uint64_t KxuWinMappedFile::GetAllocationGranularity()
{
    return PLATFORM_MAPPING_GRANULARITY;
}

bool KxuWinMappedFile::PrepareFileMapping(uint64_t nSize, bool bReadOnly)
{
    return KXU_GUARD("KxuWinMappedFile::PrepareFileMapping", [&] {
        if (!IsOpen())
            return false;
        OnFlush();
        CloseFileMapping();
        m_nPosition = static_cast<uint64_t>(lseek(GetHandle(), 0, SEEK_CUR));
        const uint64_t nGranularity = GetAllocationGranularity();
        if (nSize != 0 && nSize < nGranularity)
            nSize = nGranularity;
        // Size 0 becomes the file's size here, so that the mapping size
        // always tells what the views may cover.
        if (!PlatformPrepareMapping(GetHandle(), &nSize, bReadOnly))
            return false;
        m_bMapping = true;
        m_nMappingSize = nSize;
        m_bReadOnly = bReadOnly;
        return true;
    });
}

void KxuWinMappedFile::UnmapView(View& zView)
{
    if (zView.pBase != nullptr)
        PlatformUnmapView(zView.pBase, zView.nEnd - zView.nFirst);
    zView = View();
}

void KxuWinMappedFile::CloseFileMapping()
{
    KXU_GUARD("KxuWinMappedFile::CloseFileMapping", [&] {
        UnmapView(m_zReadView);
        UnmapView(m_zWriteView);
        if (m_bMapping) {
            m_bMapping = false;
            m_nMappingSize = 0;
            m_bReadOnly = true;
            m_bLent = false;
            if (IsOpen())
                lseek(GetHandle(), static_cast<off_t>(m_nPosition), SEEK_SET);
        }
    });
}

void KxuWinMappedFile::OnClose()
{
    KXU_GUARD("KxuWinMappedFile::OnClose", [&] { CloseFileMapping(); });
}

void* KxuWinMappedFile::GetMappedPointer(uint64_t nPosition, uint64_t nCount, View& zView, bool bForReading)
{
    return KXU_GUARD("KxuWinMappedFile::GetMappedPointer", [&]() -> void* {
        if (!m_bMapping || (!bForReading && m_bReadOnly) || m_bLent)
            return nullptr;
        if (nPosition > m_nMappingSize || nCount > m_nMappingSize - nPosition)
            return nullptr;
        const uint64_t nRequestEnd = nPosition + nCount;
        const auto bCovers = [&] {
            return zView.pBase != nullptr && zView.nFirst <= nPosition && nRequestEnd <= zView.nEnd;
        };
        if (!bCovers()) {
            UnmapView(zView);
            const uint64_t g = GetAllocationGranularity();
            const uint64_t nFirst = nPosition / g * g;
            uint64_t nLength = g * (nCount / g + 2);
            if (nLength > m_nMappingSize - nFirst)
                nLength = m_nMappingSize - nFirst;
            void* pView = PlatformMapView(GetHandle(), nFirst, nLength, bForReading);
            if (pView == nullptr)
                return nullptr;
            zView.pBase = static_cast<unsigned char*>(pView);
            zView.nFirst = nFirst;
            zView.nEnd = nFirst + nLength;
            if (!bCovers())
                return nullptr;
        }
        m_bLent = true;
        return zView.pBase + (nPosition - zView.nFirst);
    });
}

std::string KxuWinMappedFile::OnGetFilePath()
{
    return KXU_GUARD("KxuWinMappedFile::OnGetFilePath",
                     [&] { return KxuWinFileHandleException([&] { return KxuWinFile::OnGetFilePath(); }); });
}

uint64_t KxuWinMappedFile::OnRead(void* pBuf, uint64_t nCount)
{
    if (!m_bMapping)
        return KxuWinFile::OnRead(pBuf, nCount);
    return KXU_GUARD("KxuWinMappedFile::OnRead", [&] {
        return KxuWinFileHandleException([&]() -> uint64_t {
            if (nCount == 0)
                return 0;
            const void* p = OnGetDirectBuffer(true, m_nPosition, nCount);
            if (p == nullptr)
                KXU_THROW("fail to get view.");
            std::memcpy(pBuf, p, static_cast<size_t>(nCount));
            OnReleaseDirectBuffer();
            OnSeek(static_cast<int64_t>(m_nPosition + nCount), FROM_BEGIN);
            return nCount;
        });
    });
}

void KxuWinMappedFile::OnWrite(const void* pBuf, uint64_t nCount)
{
    if (!m_bMapping) {
        KxuWinFile::OnWrite(pBuf, nCount);
        return;
    }
    KXU_GUARD("KxuWinMappedFile::OnWrite", [&] {
        KxuWinFileHandleException([&] {
            if (nCount == 0)
                return;
            void* p = OnGetDirectBuffer(false, m_nPosition, nCount);
            if (p == nullptr)
                KXU_THROW("fail to get view.");
            std::memcpy(p, pBuf, static_cast<size_t>(nCount));
            OnReleaseDirectBuffer();
            OnSeek(static_cast<int64_t>(m_nPosition + nCount), FROM_BEGIN);
        });
    });
}

int64_t KxuWinMappedFile::OnSeek(int64_t iOffset, int32_t nFrom)
{
    if (!m_bMapping)
        return KxuWinFile::OnSeek(iOffset, nFrom);
    return KXU_GUARD("KxuWinMappedFile::OnSeek", [&] {
        return KxuWinFileHandleException([&] {
            switch (nFrom) {
            case FROM_BEGIN:
                m_nPosition = static_cast<uint64_t>(iOffset);
                break;
            case FROM_CURRENT:
                m_nPosition += static_cast<uint64_t>(iOffset);
                break;
            case FROM_END:
                m_nPosition = static_cast<uint64_t>(OnGetLength()) + static_cast<uint64_t>(iOffset);
                break;
            default:
                KXU_THROW("unknown nFrom value.");
            }
            return static_cast<int64_t>(m_nPosition);
        });
    });
}

int64_t KxuWinMappedFile::OnGetPosition()
{
    if (!m_bMapping)
        return KxuWinFile::OnGetPosition();
    return KXU_GUARD("KxuWinMappedFile::OnGetPosition",
                     [&] { return KxuWinFileHandleException([&] { return static_cast<int64_t>(m_nPosition); }); });
}

void KxuWinMappedFile::OnFlush()
{
    KxuWinFileHandleException([&] {
        // A lent pointer may lie in the write view: it stays mapped until the
        // pointer is given back.
        if (m_bMapping) {
            if (!m_bLent)
                UnmapView(m_zWriteView);
        }
        else
            KxuWinFile::OnFlush();
    });
}

int64_t KxuWinMappedFile::OnGetLength()
{
    return KxuWinFile::OnGetLength();
}

void* KxuWinMappedFile::OnGetDirectBuffer(bool bForReading, uint64_t nPosition, uint64_t nCount)
{
    return KXU_GUARD("KxuWinMappedFile::OnGetDirectBuffer", [&] {
        return bForReading ? GetMappedPointer(nPosition, nCount, m_zReadView, true)
                           : GetMappedPointer(nPosition, nCount, m_zWriteView, false);
    });
}

void KxuWinMappedFile::OnReleaseDirectBuffer()
{
    m_bLent = false;
}

} // namespace mox
