/*
 * One buffer serves either direction, and the meaning of m_pCursor and m_pLimit depends on it.
 * When loading, the bytes between them have been read from the file but not yet consumed; when
 * storing, the bytes from the buffer's start up to m_pCursor wait to be written, and m_pLimit is
 * the buffer's end. Small transfers touch only the buffer, while long ones pass whole multiples of
 * its size straight between caller and file. Flush brings file and buffer into step, which is why
 * RedirectTo and Close start with it. Abort drops what is still buffered and releases the storage.
 */
#include "mox_model/archive/KxmArchiveBase.h"

#include "mox_model/archive/KxmArchiveException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuBufferFile.h"

#include <cstring>

namespace mox {

KxmArchiveBase::KxmArchiveBase(KxuFile* pFile, uint32_t nMode, int32_t iBufferSize)
    : m_nMode(nMode), m_iBufferSize(iBufferSize), m_pCurrentFile(nullptr), m_pCursor(nullptr), m_pLimit(nullptr)
{
    KXU_ASSERT(pFile != NULL);
    // The primitives take up to 9 bytes from the buffer at once.
    KXU_ASSERT(iBufferSize >= 16);
    m_strFilePath = pFile->OnGetFilePath();
    m_pBufferFile.reset(new KxuBufferFile(pFile, iBufferSize));
    m_pCurrentFile = m_pBufferFile.get();
    m_pBuffer.reset(new uint8_t[static_cast<size_t>(iBufferSize)]);
    if (IsLoading()) {
        m_pLimit = m_pBuffer.get() + iBufferSize;
        // Cursor equal to limit means nothing is buffered, so the first read goes to the file.
        m_pCursor = m_pLimit;
    } else {
        m_pCursor = m_pBuffer.get();
        m_pLimit = m_pBuffer.get() + iBufferSize;
    }
}

KxmArchiveBase::~KxmArchiveBase()
{
    KXU_GUARD_CLEAR("KxmArchiveBase::~KxmArchiveBase", "ignore unexpected exception", [&] {
        if (m_pCurrentFile != nullptr && (m_nMode & MODE_NO_CLOSE_ON_DESTROY) == 0)
            Close();
    });
    // Works after Close as well as without it: it only resets members that may already be null.
    KXU_GUARD_CLEAR("KxmArchiveBase::~KxmArchiveBase", "ignore unexpected exception", [&] { Abort(); });
}

uint64_t KxmArchiveBase::ReadFromFile(uint8_t* pDest, uint64_t n)
{
    // A file may deliver less than asked before its end: ask again until it
    // answers 0.
    uint64_t nGot = 0;
    while (nGot < n) {
        uint64_t nNow = m_pCurrentFile->OnRead(pDest + nGot, n - nGot);
        if (nNow == 0)
            break;
        nGot += nNow;
    }
    return nGot;
}

// Serves the request in up to three steps: buffered bytes, whole buffer sizes directly into pDest,
// then the tail through a refilled buffer. With a 16-byte buffer holding 5 unread bytes, a request
// for 40 copies 5, reads 32 directly and takes the last 3 from the refill.
uint64_t KxmArchiveBase::Read(void* pDest, uint64_t n)
{
    return KXU_GUARD("KxmArchiveBase::Read", [&]() -> uint64_t {
        KXU_ASSERT(m_pCurrentFile != NULL && IsLoading());
        uint8_t* pOut = static_cast<uint8_t*>(pDest);
        uint64_t nBuffered = static_cast<uint64_t>(m_pLimit - m_pCursor);
        uint64_t nCopy = n < nBuffered ? n : nBuffered;
        if (nCopy > 0) {
            std::memcpy(pOut, m_pCursor, static_cast<size_t>(nCopy));
            m_pCursor += nCopy;
        }
        uint64_t nDone = nCopy;
        uint64_t nRest = n - nDone;
        if (nRest == 0)
            return nDone;

        uint64_t nSize = static_cast<uint64_t>(m_iBufferSize);
        uint64_t nDirect = nRest - nRest % nSize;
        if (nDirect > 0) {
            uint64_t nGot = ReadFromFile(pOut + nDone, nDirect);
            nDone += nGot;
            if (nGot < nDirect)
                return nDone;
            nRest -= nGot;
        }
        if (nRest == 0)
            return nDone;

        // Refill: read until the rest is buffered or the file ends.
        uint8_t* pStart = m_pBuffer.get();
        uint64_t nIn = 0;
        while (nIn < nRest) {
            // Asks for all the free room, not just the rest, so that later small reads find their
            // bytes buffered. The rest is smaller than the buffer here, so the room cannot run out
            // before the loop ends.
            uint64_t nNow = m_pCurrentFile->OnRead(pStart + nIn, nSize - nIn);
            if (nNow == 0)
                break;
            nIn += nNow;
        }
        m_pCursor = pStart;
        m_pLimit = pStart + nIn;
        uint64_t nTail = nIn < nRest ? nIn : nRest;
        std::memcpy(pOut + nDone, m_pCursor, static_cast<size_t>(nTail));
        m_pCursor += nTail;
        return nDone + nTail;
    });
}

// Fills the buffer first, then flushes, writes whole buffer sizes directly and keeps the tail.
// With a 16-byte buffer holding 10 bytes, writing 30 copies 6, flushes 16, writes 16 directly and
// leaves 8 buffered. Data that exactly fills the buffer stays there until a later call flushes it.
void KxmArchiveBase::Write(const void* pSource, uint64_t n)
{
    KXU_GUARD("KxmArchiveBase::Write", [&] {
        KXU_ASSERT(m_pCurrentFile != NULL && IsStoring());
        const uint8_t* pIn = static_cast<const uint8_t*>(pSource);
        uint64_t nRoom = static_cast<uint64_t>(m_pLimit - m_pCursor);
        uint64_t nCopy = n < nRoom ? n : nRoom;
        if (nCopy > 0) {
            std::memcpy(m_pCursor, pIn, static_cast<size_t>(nCopy));
            m_pCursor += nCopy;
        }
        uint64_t nRest = n - nCopy;
        if (nRest == 0)
            return;
        // Must come before the direct write, or later bytes would reach the file ahead of earlier
        // ones. It also empties the buffer, so the tail is sure to fit.
        Flush();
        uint64_t nSize = static_cast<uint64_t>(m_iBufferSize);
        uint64_t nDirect = nRest - nRest % nSize;
        if (nDirect > 0)
            m_pCurrentFile->OnWrite(pIn + nCopy, nDirect);
        uint64_t nTail = nRest - nDirect;
        std::memcpy(m_pCursor, pIn + nCopy + nDirect, static_cast<size_t>(nTail));
        m_pCursor += nTail;
    });
}

// Unread bytes and nMissing together must fit the buffer; the loop stops when it is full, and a
// larger request ends in the exception too. The unread bytes move to the front, so pointers into
// the buffer obtained earlier no longer show the same data.
void KxmArchiveBase::FillBuffer(uint64_t nMissing)
{
    KXU_GUARD("KxmArchiveBase::FillBuffer", [&] {
        KXU_ASSERT(m_pCurrentFile != NULL);
        uint8_t* pStart = m_pBuffer.get();
        uint64_t nSize = static_cast<uint64_t>(m_iBufferSize);
        uint64_t nUnread = static_cast<uint64_t>(m_pLimit - m_pCursor);
        uint64_t nNeeded = nUnread + nMissing;
        if (m_pCursor > pStart && nUnread > 0)
            std::memmove(pStart, m_pCursor, static_cast<size_t>(nUnread));
        uint64_t nIn = nUnread;
        while (nIn < nSize && nIn < nNeeded) {
            uint64_t nNow = m_pCurrentFile->OnRead(pStart + nIn, nSize - nIn);
            if (nNow == 0)
                break;
            nIn += nNow;
        }
        // Set before the check below, so that after the exception the bytes that did arrive are
        // still there to be read.
        m_pCursor = pStart;
        m_pLimit = pStart + nIn;
        if (nIn < nNeeded)
            MogThrowArchiveException(KxmArchiveException::endOfFile, std::string());
    });
}

void KxmArchiveBase::Flush()
{
    KXU_GUARD("KxmArchiveBase::Flush", [&] {
        if (m_pCurrentFile == nullptr)
            return;
        if (IsLoading()) {
            uint64_t nUnread = static_cast<uint64_t>(m_pLimit - m_pCursor);
            // The file is ahead of the reader by the unread bytes. At file position 64 with 10
            // unread it goes back to 54, and the buffer then counts as empty.
            if (nUnread > 0)
                m_pCurrentFile->OnSeek(-static_cast<int64_t>(nUnread), KxuFile::FROM_CURRENT);
            m_pCursor = m_pLimit;
        } else {
            uint64_t nBytes = static_cast<uint64_t>(m_pCursor - m_pBuffer.get());
            if (nBytes > 0)
                m_pCurrentFile->OnWrite(m_pBuffer.get(), nBytes);
            // Rewound only once OnWrite has returned; if that throws, the bytes still count as
            // pending.
            m_pCursor = m_pBuffer.get();
        }
    });
}

void KxmArchiveBase::FlushForce()
{
    KXU_GUARD("KxmArchiveBase::FlushForce", [&] {
        Flush();
        if (!IsLoading() && m_pCurrentFile != nullptr)
            m_pCurrentFile->OnFlush();
    });
}

// A second call does nothing, since both the current file and the buffer file are null by then.
// Flush writes to whichever file is current, so a redirection should be undone before closing.
void KxmArchiveBase::Close()
{
    KXU_GUARD("KxmArchiveBase::Close", [&] {
        Flush();
        // The buffer file's own destructor cannot report a failed write.
        if (m_pBufferFile != nullptr)
            m_pBufferFile->OnFlush();
        m_pCurrentFile = nullptr;
        m_pBufferFile.reset();
    });
}

// Bytes still in the buffer are discarded, not flushed. References obtained from GetClassSchemaMap
// end here, while block files given back stay until the archive is destroyed.
void KxmArchiveBase::Abort()
{
    KXU_GUARD("KxmArchiveBase::Abort", [&] {
        m_pCurrentFile = nullptr;
        m_pBufferFile.reset();
        m_pBuffer.reset();
        m_pCursor = nullptr;
        m_pLimit = nullptr;
        m_pClassSchemaMap.reset();
    });
}

KxuFile* KxmArchiveBase::RedirectTo(KxuFile* pFile)
{
    // Has to run while the old file is still current: pending bytes belong to it when storing, and
    // its position is corrected for unread bytes when loading.
    Flush();
    KxuFile* pPrevious = m_pCurrentFile;
    m_pCurrentFile = pFile;
    return pPrevious;
}

// Everything buffered goes to pFile, so all of it must belong behind the prefix; a RedirectTo
// before those bytes ensures this because it flushes. Bytes already flushed to the earlier file
// are not moved. With 20 bytes buffered and a 4-byte prefix, the buffer ends up holding 24.
bool KxmArchiveBase::RedirectWithPrefix(KxuFile* pFile, const uint8_t* pPrefix, size_t nPrefix)
{
    KXU_ASSERT(IsStoring() && m_pCursor != nullptr);
    uint8_t* pStart = m_pBuffer.get();
    const size_t nBuffered = static_cast<size_t>(m_pCursor - pStart);
    if (nPrefix > static_cast<size_t>(m_pLimit - m_pCursor))
        return false;
    // The two ranges may overlap, hence memmove; the prefix can be copied in only after its place
    // is free.
    std::memmove(pStart + nPrefix, pStart, nBuffered);
    std::memcpy(pStart, pPrefix, nPrefix);
    m_pCursor += nPrefix;
    m_pCurrentFile = pFile;
    return true;
}

// When loading, the file is ahead by the unread bytes: position 64 with 10 unread gives 54. When
// storing, it lags by the pending ones: position 100 with 20 pending gives 120.
uint64_t KxmArchiveBase::GetLogicalPosition()
{
    KXU_ASSERT(m_pCurrentFile != NULL);
    int64_t iPos = m_pCurrentFile->OnGetPosition();
    if (IsLoading())
        return static_cast<uint64_t>(iPos) - static_cast<uint64_t>(m_pLimit - m_pCursor);
    return static_cast<uint64_t>(iPos) + static_cast<uint64_t>(m_pCursor - m_pBuffer.get());
}

uint64_t KxmArchiveBase::GetRemainingBytes()
{
    KXU_ASSERT(m_pCurrentFile != NULL);
    uint64_t nLength = static_cast<uint64_t>(m_pCurrentFile->OnGetLength());
    uint64_t nPos = GetLogicalPosition();
    return nPos < nLength ? nLength - nPos : 0;
}

void KxmArchiveBase::CheckRemaining(uint64_t nCount, uint64_t nItemSize)
{
    if (!IsLoading() || nCount == 0 || nItemSize == 0)
        return;
    // The bytes in the buffer are still to be read: most counts fit in them
    // without asking the file. Division keeps the product from overflowing.
    const uint64_t nBuffered = static_cast<uint64_t>(m_pLimit - m_pCursor);
    if (nCount <= nBuffered / nItemSize)
        return;
    // Rounding down keeps the test exact: 1000 items of 8 bytes pass with 8000 bytes remaining,
    // but 7999 / 8 is 999 and throws.
    if (nCount > GetRemainingBytes() / nItemSize)
        MogThrowArchiveException(KxmArchiveException::endOfFile, m_strFilePath);
}

std::unique_ptr<KxmArchiveBlockFile> KxmArchiveBase::TakeBlockFile()
{
    if (m_vFreeBlockFiles.empty())
        return std::unique_ptr<KxmArchiveBlockFile>(new KxmArchiveBlockFile);
    std::unique_ptr<KxmArchiveBlockFile> pFile = std::move(m_vFreeBlockFiles.back());
    m_vFreeBlockFiles.pop_back();
    return pFile;
}

void KxmArchiveBase::GiveBackBlockFile(std::unique_ptr<KxmArchiveBlockFile> pFile)
{
    if (pFile == nullptr)
        return;
    // Emptied here, so TakeBlockFile can hand it out as it is.
    pFile->Reset();
    m_vFreeBlockFiles.push_back(std::move(pFile));
}

std::map<const KxmRuntimeClass*, int32_t>& KxmArchiveBase::GetClassSchemaMap()
{
    if (!m_pClassSchemaMap)
        m_pClassSchemaMap.reset(new std::map<const KxmRuntimeClass*, int32_t>());
    return *m_pClassSchemaMap;
}

// The buffer is empty after the flush, but the copy itself checks no bounds: n must not exceed the
// buffer size.
void KxmArchiveBase::PutBytesAfterFlush(const uint8_t* pBytes, size_t n)
{
    KXU_ASSERT(m_pCurrentFile != NULL && IsStoring());
    Flush();
    PutBytesInBuffer(pBytes, n);
}

// The result points into the buffer and must be used before the next call that refills it. With 3
// bytes buffered and n = 9, FillBuffer is asked for 6 more.
const uint8_t* KxmArchiveBase::TakeBytes(size_t n)
{
    KXU_ASSERT(m_pCurrentFile != NULL && IsLoading());
    size_t nBuffered = static_cast<size_t>(m_pLimit - m_pCursor);
    if (nBuffered < n)
        FillBuffer(n - nBuffered);
    // Read only after FillBuffer, which moves the cursor to the buffer's start.
    const uint8_t* p = m_pCursor;
    m_pCursor += n;
    return p;
}

} // namespace mox
