/*
 * Stores swapped-out payloads as entries of one container that lies over two mapped files, data
 * and index. The st_ functions are the way in: each checks its arguments, does its work inside a
 * guard and returns 0 on success or another number for the reason of refusal. Adding wraps the
 * payload in an st_FixedMemFile from which the container reads, and the id it yields names the
 * entry in later calls. At most one entry at a time is open for direct access, held in
 * m_pzDirectFile until it is released.
 */
#include "mox_model/ooc/KxmEpOutOfCoreMemoryStorage.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/storage/KxuFastFileContainer.h"
#include "mox_utility/storage/KxuWinMappedFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace mox {

namespace {

// The free-space index of a swap storage is a tree of the largest order.
constexpr int32_t INDEX_ORDER = 20;
// File lengths and positions are signed 64-bit numbers, so no entry may be longer than their
// largest value.
constexpr uint64_t MAX_ENTRY_LENGTH = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());

// An opened entry counts as long as it says; a negative length is none.
uint64_t EntryLength(KxuFile* pzFile)
{
    const int64_t iLength = pzFile->OnGetLength();
    return iLength > 0 ? static_cast<uint64_t>(iLength) : 0;
}

// The size is compared with what is left after the offset, because a sum of offset and size could
// wrap. For length 16, offset 7 and size 3, 3 is checked against 9. An empty range exactly at the
// end fits.
bool RangeFits(uint64_t nLength, uint64_t nOffset, uint64_t nSize)
{
    return nOffset <= nLength && nSize <= nLength - nOffset;
}

} // namespace

KxmEpOutOfCoreMemoryStorage::KxmEpOutOfCoreMemoryStorage(const char* acBasePath)
    : m_pzContainer(nullptr), m_pzDataFile(nullptr), m_pzIndexFile(nullptr), m_pzDirectFile(nullptr)
{
    KXU_GUARD("KxmEpOutOfCoreMemoryStorage::KxmEpOutOfCoreMemoryStorage", [&] {
        const std::string strBase = acBasePath != nullptr ? acBasePath : "";
        const std::string strIndex = strBase + ".urf";
        // Either file failing leaves none behind: the first is destroyed with
        // its guard when the second throws.
        std::unique_ptr<KxuWinMappedFile> pzData(new KxuWinMappedFile(strBase.c_str()));
        std::unique_ptr<KxuWinMappedFile> pzIndex(new KxuWinMappedFile(strIndex.c_str()));
        std::unique_ptr<KxuFastFileContainer> pzContainer(
            new KxuFastFileContainer(pzData.get(), pzIndex.get(), INDEX_ORDER));
        // The members take over only after all three objects exist. If a constructor throws, they
        // stay null and the local owners clean up, the container before the files it uses.
        m_pzDataFile = pzData.release();
        m_pzIndexFile = pzIndex.release();
        m_pzContainer = pzContainer.release();
    });
}

KxmEpOutOfCoreMemoryStorage::~KxmEpOutOfCoreMemoryStorage()
{
    KXU_GUARD_CLEAR("KxmEpOutOfCoreMemoryStorage::~KxmEpOutOfCoreMemoryStorage", "ignore unexpected exception", [&] {
        // An entry still open for direct access came from the container, so its buffer and the
        // entry itself go before the container does.
        if (m_pzDirectFile != nullptr) {
            m_pzDirectFile->OnReleaseDirectBuffer();
            delete m_pzDirectFile;
            m_pzDirectFile = nullptr;
        }
        // The container writes through the files, so it goes first.
        delete m_pzContainer;
        m_pzContainer = nullptr;
        delete m_pzDataFile;
        m_pzDataFile = nullptr;
        delete m_pzIndexFile;
        m_pzIndexFile = nullptr;
    });
}

int32_t st_CreateOutOfCoreMemoryStorage(const char* acBasePath, KxmEpOutOfCoreMemoryStorage** ppzStorage)
{
    return KXU_GUARD("st_CreateOutOfCoreMemoryStorage", [&]() -> int32_t {
        if (ppzStorage == nullptr)
            return 1;
        *ppzStorage = nullptr;
        // The caller's pointer is already null and stays so if the construction throws or ends
        // without a container.
        std::unique_ptr<KxmEpOutOfCoreMemoryStorage> pzStorage(new KxmEpOutOfCoreMemoryStorage(acBasePath));
        if (!pzStorage->HasContainer())
            return 2;
        *ppzStorage = pzStorage.release();
        return 0;
    });
}

int32_t st_DeleteOutOfCoreMemoryStorage(KxmEpOutOfCoreMemoryStorage** ppzStorage)
{
    return KXU_GUARD("st_DeleteOutOfCoreMemoryStorage", [&]() -> int32_t {
        if (ppzStorage == nullptr)
            return 1;
        // Deleting null is harmless, and the caller's pointer is cleared afterwards, so a second
        // call does nothing and returns 0 too.
        delete *ppzStorage;
        *ppzStorage = nullptr;
        return 0;
    });
}

int32_t st_AddOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage* pzStorage, const void* pPayload,
                                         uint64_t nSize, uint64_t nReserve, uint64_t* piId)
{
    return KXU_GUARD("st_AddOutOfCoreMemoryStorageData", [&]() -> int32_t {
        if (pzStorage == nullptr || pPayload == nullptr || piId == nullptr)
            return 1;
        if (pzStorage->m_pzContainer == nullptr)
            return 2;
        // A length that a file position cannot hold would wrap in the source.
        if (nSize > MAX_ENTRY_LENGTH || nReserve > MAX_ENTRY_LENGTH - nSize)
            return 3;
        // The source only points at the payload and copies nothing itself, so the caller's memory
        // must stay valid until AddFile has returned. With 10 bytes and a reserve of 6 the entry
        // is 16 long.
        st_FixedMemFile zSource(pPayload, nSize, nReserve);
        const uint64_t iId = pzStorage->m_pzContainer->AddFile(&zSource);
        if (iId == KxuFileContainer::NULL_FILE_INDEX)
            return 3;
        *piId = iId;
        return 0;
    });
}

int32_t st_ReplaceOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage* pzStorage, uint64_t iId,
                                             const void* pPayload, uint64_t nSize)
{
    return KXU_GUARD("st_ReplaceOutOfCoreMemoryStorageData", [&]() -> int32_t {
        if (pzStorage == nullptr || pPayload == nullptr)
            return 1;
        if (pzStorage->m_pzContainer == nullptr)
            return 2;
        std::unique_ptr<KxuFile> pzEntry(pzStorage->m_pzContainer->OpenFileToWrite(iId));
        // An entry never grows here: the new payload must fit the old length, reserve included. A
        // shorter one overwrites the front and leaves the rest as it was.
        if (EntryLength(pzEntry.get()) < nSize)
            return 3;
        pzEntry->OnSeek(0, KxuFile::FROM_BEGIN);
        pzEntry->OnWrite(pPayload, nSize);
        return 0;
    });
}

int32_t st_ReadOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage* pzStorage, uint64_t iId, uint64_t nOffset,
                                          uint64_t nSize, void* pBuffer, uint64_t* pnRead)
{
    return KXU_GUARD("st_ReadOutOfCoreMemoryStorageData", [&]() -> int32_t {
        if (pzStorage == nullptr || pBuffer == nullptr || pnRead == nullptr)
            return 1;
        if (pzStorage->m_pzContainer == nullptr)
            return 2;
        std::unique_ptr<KxuFile> pzEntry(pzStorage->m_pzContainer->OpenFileToRead(iId));
        if (!RangeFits(EntryLength(pzEntry.get()), nOffset, nSize))
            return 3;
        // A freshly opened entry is taken to stand at its start, so offset 0 needs no seek.
        if (nOffset != 0)
            pzEntry->OnSeek(static_cast<int64_t>(nOffset), KxuFile::FROM_BEGIN);
        const uint64_t nRead = pzEntry->OnRead(pBuffer, nSize);
        *pnRead = nRead;
        // On a short read the caller gets 4, and *pnRead tells how many bytes did arrive.
        return nRead < nSize ? 4 : 0;
    });
}

int32_t st_ReadOutOfCoreMemoryStorageDataPartially(KxmEpOutOfCoreMemoryStorage* pzStorage, uint64_t iId,
                                                   uint64_t nCount, const uint64_t* anOffsets,
                                                   const uint64_t* anSizes, void* const* apBuffers)
{
    return KXU_GUARD("st_ReadOutOfCoreMemoryStorageDataPartially", [&]() -> int32_t {
        if (pzStorage == nullptr || anOffsets == nullptr || anSizes == nullptr || apBuffers == nullptr)
            return 1;
        if (pzStorage->m_pzContainer == nullptr)
            return 2;
        std::unique_ptr<KxuFile> pzEntry(pzStorage->m_pzContainer->OpenFileToRead(iId));
        const uint64_t nLength = EntryLength(pzEntry.get());
        // Ranges are checked and read one after the other, so when a later one fails, the buffers
        // before it are already filled. A count of 0 succeeds.
        for (uint64_t i = 0; i < nCount; ++i) {
            if (!RangeFits(nLength, anOffsets[i], anSizes[i]))
                return 3;
            // An empty range may come with a null buffer, but its offset has been checked like the
            // others.
            if (anSizes[i] == 0)
                continue;
            if (apBuffers[i] == nullptr)
                return 1;
            // The ranges may come in any order and overlap, so each one is sought from the start.
            pzEntry->OnSeek(static_cast<int64_t>(anOffsets[i]), KxuFile::FROM_BEGIN);
            if (pzEntry->OnRead(apBuffers[i], anSizes[i]) < anSizes[i])
                return 4;
        }
        return 0;
    });
}

int32_t st_GetOutOfCoreMemoryStorageDirectData(KxmEpOutOfCoreMemoryStorage* pzStorage, uint64_t iId,
                                               bool bReadOnly, void** ppData, uint64_t* pnLength)
{
    return KXU_GUARD("st_GetOutOfCoreMemoryStorageDirectData", [&]() -> int32_t {
        if (pzStorage == nullptr || ppData == nullptr || pnLength == nullptr)
            return 1;
        // The codes differ from the other functions: 2 means that a direct entry is still held, 3
        // that there is no container.
        if (pzStorage->m_pzDirectFile != nullptr)
            return 2;
        if (pzStorage->m_pzContainer == nullptr)
            return 3;
        // A writable pointer comes from an entry opened for writing too.
        std::unique_ptr<KxuFile> pzEntry(bReadOnly ? pzStorage->m_pzContainer->OpenFileToRead(iId)
                                                   : pzStorage->m_pzContainer->OpenFileToReadWrite(iId));
        const uint64_t nLength = EntryLength(pzEntry.get());
        void* pData = pzEntry->OnGetDirectBuffer(bReadOnly, 0, nLength);
        if (pData == nullptr)
            return -1;
        *ppData = pData;
        *pnLength = nLength;
        // The entry stays open for as long as the caller uses the pointer, as the buffer is given
        // back through it. On the failing paths above it is closed instead.
        pzStorage->m_pzDirectFile = pzEntry.release();
        return 0;
    });
}

int32_t st_ReleaseOutOfCoreMemoryStorageDirectData(KxmEpOutOfCoreMemoryStorage* pzStorage)
{
    return KXU_GUARD("st_ReleaseOutOfCoreMemoryStorageDirectData", [&]() -> int32_t {
        if (pzStorage == nullptr)
            return 1;
        if (pzStorage->m_pzDirectFile != nullptr) {
            // The entry is taken out of the storage before its buffer is released. If that throws,
            // the entry is still deleted and no stale pointer remains. With nothing held the call
            // succeeds.
            std::unique_ptr<KxuFile> pzEntry(pzStorage->m_pzDirectFile);
            pzStorage->m_pzDirectFile = nullptr;
            pzEntry->OnReleaseDirectBuffer();
        }
        return 0;
    });
}

int32_t st_RemoveOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage* pzStorage, uint64_t iId)
{
    return KXU_GUARD("st_RemoveOutOfCoreMemoryStorageData", [&]() -> int32_t {
        if (pzStorage == nullptr)
            return 1;
        if (pzStorage->m_pzContainer == nullptr)
            return 2;
        pzStorage->m_pzContainer->RemoveFile(iId);
        return 0;
    });
}

st_FixedMemFile::st_FixedMemFile(const void* pData, uint64_t nSize, uint64_t nReserve)
    : m_pData(static_cast<const unsigned char*>(pData)), m_nSize(nSize), m_nReserve(nReserve), m_nPosition(0)
{
}

std::string st_FixedMemFile::OnGetFilePath()
{
    return std::string();
}

// Reads on from the current position, over payload and reserve as one range. With 10 bytes, a
// reserve of 6 and position 8, a request for 20 ends at 16: two bytes are copied and 8 are
// reported as read. At or past the end the result is 0.
uint64_t st_FixedMemFile::OnRead(void* pBuf, uint64_t nCount)
{
    const uint64_t nLength = m_nSize + m_nReserve;
    if (pBuf == nullptr || nCount == 0 || m_nPosition >= nLength)
        return 0;
    // The count is cut to what is left before it is added, so a huge request cannot wrap the end
    // position.
    const uint64_t nEnd = m_nPosition + std::min(nCount, nLength - m_nPosition);
    if (m_nPosition < m_nSize) {
        const uint64_t nCopyEnd = std::min(nEnd, m_nSize);
        std::memcpy(pBuf, m_pData + m_nPosition, static_cast<size_t>(nCopyEnd - m_nPosition));
    }
    const uint64_t nRead = nEnd - m_nPosition;
    m_nPosition = nEnd;
    return nRead;
}

// The source is read-only; anything written to it is dropped.
void st_FixedMemFile::OnWrite(const void*, uint64_t) {}

int64_t st_FixedMemFile::OnSeek(int64_t iOffset, int32_t nFrom)
{
    int64_t iBase = 0;
    if (nFrom == FROM_BEGIN)
        iBase = 0;
    else if (nFrom == FROM_CURRENT)
        iBase = static_cast<int64_t>(m_nPosition);
    else if (nFrom == FROM_END)
        iBase = OnGetLength();
    else
        return -1;
    // A target before the start is refused and the position stays as it was: from 10, an offset of
    // -11 gives -1. Comparing first avoids forming a negative position.
    if (iOffset < -iBase)
        return -1;
    // A position past the end is accepted, and OnRead then returns 0.
    m_nPosition = static_cast<uint64_t>(iBase) + static_cast<uint64_t>(iOffset);
    return static_cast<int64_t>(m_nPosition);
}

int64_t st_FixedMemFile::OnGetPosition()
{
    return static_cast<int64_t>(m_nPosition);
}

void st_FixedMemFile::OnFlush() {}

// The reserve counts as part of the length. st_AddOutOfCoreMemoryStorageData has checked that the
// sum fits a signed number.
int64_t st_FixedMemFile::OnGetLength()
{
    return static_cast<int64_t>(m_nSize + m_nReserve);
}

// Null says that there is no direct buffer to be had, so the bytes must be fetched with OnRead.
void* st_FixedMemFile::OnGetDirectBuffer(bool, uint64_t, uint64_t)
{
    return nullptr;
}

void st_FixedMemFile::OnReleaseDirectBuffer() {}

} // namespace mox
