// The swap storage of one out-of-core manager: a fast file container over
// two private memory-mapped scratch files (entries and free-space index).
// Every payload is one container entry, named by its file index (never 0).
//
// The manager reaches the storage only through the st_ functions below; each
// returns 0 on success or its own failure code, and logs and re-throws what
// the container raises.
#ifndef KXM_EP_OUT_OF_CORE_MEMORY_STORAGE_H
#define KXM_EP_OUT_OF_CORE_MEMORY_STORAGE_H

#include "mox_utility/file/KxuFile.h"

#include <cstdint>
#include <string>

namespace mox {

class KxuFastFileContainer;
class KxuWinMappedFile;

class KxmEpOutOfCoreMemoryStorage {
public:
    // Creates the data file at the base path and the index file at the base
    // path followed by ".urf"; both are removed again when the storage goes.
    explicit KxmEpOutOfCoreMemoryStorage(const char* acBasePath);
    KxmEpOutOfCoreMemoryStorage(const KxmEpOutOfCoreMemoryStorage&) = delete;
    KxmEpOutOfCoreMemoryStorage& operator=(const KxmEpOutOfCoreMemoryStorage&) = delete;
    virtual ~KxmEpOutOfCoreMemoryStorage();

    bool HasContainer() const { return m_pzContainer != nullptr; }
    bool HasDirectData() const { return m_pzDirectFile != nullptr; }

private:
    friend int32_t st_AddOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage*, const void*, uint64_t, uint64_t,
                                                    uint64_t*);
    friend int32_t st_ReplaceOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage*, uint64_t, const void*,
                                                        uint64_t);
    friend int32_t st_ReadOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage*, uint64_t, uint64_t, uint64_t,
                                                     void*, uint64_t*);
    friend int32_t st_ReadOutOfCoreMemoryStorageDataPartially(KxmEpOutOfCoreMemoryStorage*, uint64_t, uint64_t,
                                                              const uint64_t*, const uint64_t*, void* const*);
    friend int32_t st_GetOutOfCoreMemoryStorageDirectData(KxmEpOutOfCoreMemoryStorage*, uint64_t, bool, void**,
                                                          uint64_t*);
    friend int32_t st_ReleaseOutOfCoreMemoryStorageDirectData(KxmEpOutOfCoreMemoryStorage*);
    friend int32_t st_RemoveOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage*, uint64_t);

    KxuFastFileContainer* m_pzContainer;
    KxuWinMappedFile* m_pzDataFile;
    KxuWinMappedFile* m_pzIndexFile;
    // The entry lent out for direct access; at most one at a time.
    KxuFile* m_pzDirectFile;
};

// Codes: 1 out null, 2 the storage got no container. *ppzStorage is null on
// any failure.
int32_t st_CreateOutOfCoreMemoryStorage(const char* acBasePath, KxmEpOutOfCoreMemoryStorage** ppzStorage);
// Codes: 1 ppzStorage null. Sets *ppzStorage to null.
int32_t st_DeleteOutOfCoreMemoryStorage(KxmEpOutOfCoreMemoryStorage** ppzStorage);
// The entry is nSize payload bytes followed by nReserve bytes of unspecified
// content. Codes: 1 null argument, 2 no container, 3 no entry made.
int32_t st_AddOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage* pzStorage, const void* pPayload,
                                         uint64_t nSize, uint64_t nReserve, uint64_t* piId);
// Overwrites the start of the entry. Codes: 1 null argument, 2 no container,
// 3 the entry is shorter than nSize.
int32_t st_ReplaceOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage* pzStorage, uint64_t iId,
                                             const void* pPayload, uint64_t nSize);
// Codes: 1 null argument, 2 no container, 3 entry shorter than nOffset +
// nSize, 4 short read. *pnRead gets the bytes read.
int32_t st_ReadOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage* pzStorage, uint64_t iId, uint64_t nOffset,
                                          uint64_t nSize, void* pBuffer, uint64_t* pnRead);
// nCount ranges of one entry. Codes as for the read, from the first range
// that fails.
int32_t st_ReadOutOfCoreMemoryStorageDataPartially(KxmEpOutOfCoreMemoryStorage* pzStorage, uint64_t iId,
                                                   uint64_t nCount, const uint64_t* anOffsets,
                                                   const uint64_t* anSizes, void* const* apBuffers);
// A pointer into the mapped entry, *pnLength its whole length (the reserved
// size). The container stays locked until the release. Codes: 1 null
// argument, 2 a pointer is already out, 3 no container, -1 the entry lends
// no buffer.
int32_t st_GetOutOfCoreMemoryStorageDirectData(KxmEpOutOfCoreMemoryStorage* pzStorage, uint64_t iId,
                                               bool bReadOnly, void** ppData, uint64_t* pnLength);
// Codes: 1 storage null. Nothing out is no failure.
int32_t st_ReleaseOutOfCoreMemoryStorageDirectData(KxmEpOutOfCoreMemoryStorage* pzStorage);
// Codes: 1 storage null, 2 no container.
int32_t st_RemoveOutOfCoreMemoryStorageData(KxmEpOutOfCoreMemoryStorage* pzStorage, uint64_t iId);

// A read-only file over a caller's payload followed by nReserve bytes that
// are counted but never written: the source of a new entry.
class st_FixedMemFile : public KxuFile {
public:
    st_FixedMemFile(const void* pData, uint64_t nSize, uint64_t nReserve);

    std::string OnGetFilePath() override;
    uint64_t OnRead(void* pBuf, uint64_t nCount) override;
    void OnWrite(const void* pBuf, uint64_t nCount) override;
    // -1 for an unknown origin or a target before the start.
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override;
    int64_t OnGetPosition() override;
    void OnFlush() override;
    int64_t OnGetLength() override;
    void* OnGetDirectBuffer(bool bForReading, uint64_t nPosition, uint64_t nCount) override;
    void OnReleaseDirectBuffer() override;

private:
    const unsigned char* m_pData;
    uint64_t m_nSize;
    uint64_t m_nReserve;
    uint64_t m_nPosition;
};

} // namespace mox

#endif
