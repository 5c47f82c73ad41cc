// The buffered byte stream under every archive: reads and writes go through
// a buffer over the current file, which sized blocks redirect for a while.
#ifndef KXM_ARCHIVE_BASE_H
#define KXM_ARCHIVE_BASE_H

#include "mox_model/archive/KxmArchiveBlockFile.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mox {

class KxuFile;
class KxuBufferFile;
class KxmRuntimeClass;

class KxmArchiveBase {
public:
    // Mode bits, the constructor's second argument.
    enum : uint32_t {
        MODE_STORE = 1,
        MODE_LOAD = 2,
        // Memento form: no head, no block sizes, no schemas.
        MODE_MEMENTO = 4,
        // The owner closes the archive itself; destruction only aborts.
        MODE_NO_CLOSE_ON_DESTROY = 8
    };

    // pFile is not owned and must outlive the archive. iBufferSize >= 16.
    KxmArchiveBase(KxuFile* pFile, uint32_t nMode, int32_t iBufferSize);
    KxmArchiveBase(const KxmArchiveBase&) = delete;
    KxmArchiveBase& operator=(const KxmArchiveBase&) = delete;
    ~KxmArchiveBase();

    // Returns the number of bytes delivered: fewer than n only at the end of
    // the data. Throws nothing of its own.
    uint64_t Read(void* pDest, uint64_t n);
    void Write(const void* pSource, uint64_t n);
    // Makes at least nMissing more bytes available after the cursor, or
    // throws the end-of-file archive exception.
    void FillBuffer(uint64_t nMissing);
    // Afterwards the current file's position is the logical position.
    void Flush();
    void FlushForce();
    void Close();
    void Abort();

    uint32_t GetMode() const { return m_nMode; }
    bool IsStoring() const { return (m_nMode & MODE_STORE) != 0; }
    bool IsLoading() const { return (m_nMode & MODE_LOAD) != 0; }
    const std::string& GetFilePath() const { return m_strFilePath; }
    int32_t GetBufferSize() const { return m_iBufferSize; }

    KxuFile* GetCurrentFile() const { return m_pCurrentFile; }
    // Flushes, then makes pFile current; returns the file that was current.
    KxuFile* RedirectTo(KxuFile* pFile);
    // Storing: makes pFile current without flushing and puts the nPrefix
    // bytes before the buffered ones, which pFile then receives after them.
    // A sized block whose bytes never left the buffer ends so without a trip
    // through its memory file. False, with nothing changed, when the prefix
    // and the buffered bytes do not fit the buffer together.
    bool RedirectWithPrefix(KxuFile* pFile, const uint8_t* pPrefix, size_t nPrefix);
    // Storing: the bytes written since the buffer was last flushed.
    size_t GetBufferedCount() const
    {
        return m_pCursor != nullptr ? static_cast<size_t>(m_pCursor - m_pBuffer.get()) : 0;
    }

    // Bytes read or written so far, counted from the file's position at
    // construction onwards as the current file sees them.
    uint64_t GetLogicalPosition();
    // Loading: the bytes that remain to be read.
    uint64_t GetRemainingBytes();
    // Loading: throws the end-of-file archive exception unless nCount items
    // of at least nItemSize bytes each can still be in the data. Counts read
    // from an archive pass here before they size or drive anything.
    void CheckRemaining(uint64_t nCount, uint64_t nItemSize);

    // Storing: an empty memory file for a sized block, one this archive
    // made before when there is one; given back when the block ends.
    std::unique_ptr<KxmArchiveBlockFile> TakeBlockFile();
    void GiveBackBlockFile(std::unique_ptr<KxmArchiveBlockFile> pFile);

    // Class schemas of this archive; made on first use.
    std::map<const KxmRuntimeClass*, int32_t>& GetClassSchemaMap();
    const std::map<const KxmRuntimeClass*, int32_t>* FindClassSchemaMap() const { return m_pClassSchemaMap.get(); }

protected:
    // Storing: copies n bytes into the buffer, flushing first when they do not fit.
    // Inline: every number an archive writes passes here.
    void PutBytes(const uint8_t* pBytes, size_t n)
    {
        // Loading, a closed archive and a full buffer all take the checked way.
        if (!IsStoring() || m_pCurrentFile == nullptr || static_cast<size_t>(m_pLimit - m_pCursor) < n)
            PutBytesAfterFlush(pBytes, n);
        else
            PutBytesInBuffer(pBytes, n);
    }
    // Loading: the next n bytes (n <= buffer size), filled when needed.
    const uint8_t* TakeBytes(size_t n);

private:
    uint64_t ReadFromFile(uint8_t* pDest, uint64_t n);
    void PutBytesInBuffer(const uint8_t* pBytes, size_t n)
    {
        std::memcpy(m_pCursor, pBytes, n);
        m_pCursor += n;
    }
    void PutBytesAfterFlush(const uint8_t* pBytes, size_t n);

    std::string m_strFilePath;
    uint32_t m_nMode;
    int32_t m_iBufferSize;
    KxuFile* m_pCurrentFile;
    std::unique_ptr<KxuBufferFile> m_pBufferFile;
    uint8_t* m_pCursor;
    uint8_t* m_pLimit;
    std::unique_ptr<uint8_t[]> m_pBuffer;
    std::unique_ptr<std::map<const KxmRuntimeClass*, int32_t>> m_pClassSchemaMap;
    // Block files given back, for the blocks that follow.
    std::vector<std::unique_ptr<KxmArchiveBlockFile>> m_vFreeBlockFiles;
};

} // namespace mox

#endif
