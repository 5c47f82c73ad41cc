// Size-framed sections of the archive. Storing, everything written inside a
// block goes to a memory file and is copied out after its size; loading, the
// block's end skips what the reader did not consume, so readers of older
// versions stay in step. In memento mode blocks do nothing, unless the
// block is made to frame memento archives too.
#ifndef KXM_ARCHIVE_SIZED_BLOCK_H
#define KXM_ARCHIVE_SIZED_BLOCK_H

#include <cstdint>
#include <memory>

namespace mox {

class KxmArchive;
class KxmArchiveBlockFile;
class KxuFile;

// Shared work of the two widths; use KxmArchiveSizedBlock or KxmArchiveSizedBlock64.
class KxmArchiveSizedBlockBase {
public:
    KxmArchiveSizedBlockBase(const KxmArchiveSizedBlockBase&) = delete;
    KxmArchiveSizedBlockBase& operator=(const KxmArchiveSizedBlockBase&) = delete;

    // Storing: writes the size and the bytes. Loading: checks and skips.
    // A second call does nothing.
    void End();
    // The declared size (loading) or 0 once ended.
    uint64_t GetSerialSize() const { return m_nSerialSize; }

protected:
    KxmArchiveSizedBlockBase(KxmArchive& ar, bool b64, bool bSizeKnown, uint64_t nKnownSize, bool bInMemento);
    // Ends the block unless an exception is unwinding through it; then it
    // only gives the archive its file back.
    ~KxmArchiveSizedBlockBase() noexcept(false);

private:
    void Abandon();

    KxmArchive& m_ar;
    KxuFile* m_pPrevFile;
    uint64_t m_nSerialSize;
    uint64_t m_nHeadPos;
    std::unique_ptr<KxmArchiveBlockFile> m_pMemFile;
    bool m_b64;
    bool m_bActive;
    int m_nUncaught;
};

// The size is a compact 32-bit integer. bInMemento frames memento archives
// too, for data that the reading object may not be able to read (data of a
// party that may be gone when the memento is replayed).
class KxmArchiveSizedBlock : public KxmArchiveSizedBlockBase {
public:
    explicit KxmArchiveSizedBlock(KxmArchive& ar, bool bInMemento = false);
    ~KxmArchiveSizedBlock() noexcept(false) = default;
};

// The size is a compact 64-bit size. A loading caller that has read the
// size already passes it (not 0); then nothing is read.
class KxmArchiveSizedBlock64 : public KxmArchiveSizedBlockBase {
public:
    explicit KxmArchiveSizedBlock64(KxmArchive& ar, uint64_t nKnownSize = 0);
    ~KxmArchiveSizedBlock64() noexcept(false) = default;
};

// Redirects writes into a memory file without a size, so that the caller can
// write something (a count) before the redirected bytes.
class KxmArchiveMemoryRedirect {
public:
    explicit KxmArchiveMemoryRedirect(KxmArchive& ar);
    KxmArchiveMemoryRedirect(const KxmArchiveMemoryRedirect&) = delete;
    KxmArchiveMemoryRedirect& operator=(const KxmArchiveMemoryRedirect&) = delete;
    // Gives the archive its file back when that was not done.
    ~KxmArchiveMemoryRedirect();

    // Undoes the redirection; later writes go to the archive's file again.
    void EndRedirect();
    // After EndRedirect: appends the redirected bytes to the archive.
    void CopyRedirectedBytes();

private:
    KxmArchive& m_ar;
    KxuFile* m_pPrevFile;
    std::unique_ptr<KxmArchiveBlockFile> m_pMemFile;
    bool m_bRedirected;
};

} // namespace mox

#endif
