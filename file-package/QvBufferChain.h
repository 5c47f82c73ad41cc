// Pull chains that carry member data of a package in chunks of at most 4096
// bytes: a source (memory or a byte budget of a package file), filters
// (zlib compression or decompression, scrambling or unscrambling) and a
// terminal that pulls everything through. The links do not own; whoever
// assembles a chain owns its elements. A chain is used by one thread.
#ifndef QV_BUFFER_CHAIN_H
#define QV_BUFFER_CHAIN_H

#include "file-package/QvFilePackageFormat.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace QvFilePackageUtil {
class QvFile;
}

// One chunk; the bytes belong to the element that produced them and stay
// valid until it is asked for the next chunk.
struct QvBufferInfo {
    unsigned char* m_pbyData = nullptr;
    uint64_t m_nLength = 0;
};

class QvBufferChainElement {
public:
    QvBufferChainElement() = default;
    QvBufferChainElement(const QvBufferChainElement&) = delete;
    QvBufferChainElement& operator=(const QvBufferChainElement&) = delete;
    virtual ~QvBufferChainElement();

    // The next chunk; may be empty.
    virtual QvBufferInfo GetBufferInfo() = 0;
    // No more chunks: by default when the source has none (or there is none).
    virtual bool IsEnd();

    void SetSource(QvBufferChainElement* pSource) { m_pSource = pSource; }
    QvBufferChainElement* GetSource() const { return m_pSource; }

protected:
    QvBufferChainElement* m_pSource = nullptr;
};

// Source: the bytes of a caller's buffer, copied chunk by chunk.
class QvPlainBufferChainElement : public QvBufferChainElement {
public:
    void SetBuffer(const void* pBuffer, uint64_t nLength);
    QvBufferInfo GetBufferInfo() override;
    bool IsEnd() override { return m_nRemaining == 0; }

private:
    const unsigned char* m_pbyBuffer = nullptr;
    uint64_t m_nLength = 0;
    uint64_t m_nRemaining = 0;
    unsigned char m_abyChunk[QvFilePackageFormat::CHUNK_SIZE];
};

// Source: nBudget bytes of a file from its position at SetFile. Each read
// starts where the last one ended, even when the file was moved meanwhile.
class QvFileBufferChainElement : public QvBufferChainElement {
public:
    // Raises 111 "give opened file" for a file that is not open.
    void SetFile(QvFilePackageUtil::QvFile* pFile, uint64_t nBudget);
    QvBufferInfo GetBufferInfo() override;
    bool IsEnd() override { return m_nRead == m_nBudget; }

private:
    QvFilePackageUtil::QvFile* m_pFile = nullptr;
    uint64_t m_nStart = 0;
    uint64_t m_nRead = 0;
    uint64_t m_nBudget = 0;
    // The block read ahead and the part of it not yet given out.
    static constexpr uint64_t READ_BLOCK_SIZE = 4 * QvFilePackageFormat::CHUNK_SIZE;
    unsigned char m_abyAhead[READ_BLOCK_SIZE];
    uint64_t m_nAheadAt = 0;
    uint64_t m_nAheadEnd = 0;
};

// Terminals pull their source empty with Output; they give no chunks
// themselves (1 "not supported").
class QvBufferChainTerminalElement : public QvBufferChainElement {
public:
    QvBufferInfo GetBufferInfo() override;
    // Delivers every chunk until the source is at its end.
    virtual void Output() = 0;
    // Bytes delivered so far.
    uint64_t GetOutputLength() const { return m_nOutput; }
    // The most bytes the terminal can take.
    virtual uint64_t GetCapacity() const { return UINT64_MAX; }
    // Output raises 102 "extracted length mismatch" rather than deliver more
    // than this many bytes (a member inflating beyond its recorded length).
    void SetOutputLimit(uint64_t nLimit) { m_nLimit = nLimit; }

protected:
    // Raises when a chunk of nLength would pass the output limit.
    void CheckLimit(uint64_t nLength) const;

    uint64_t m_nOutput = 0;
    uint64_t m_nLimit = UINT64_MAX;
};

class QvFileBufferChainTerminalElement : public QvBufferChainTerminalElement {
public:
    explicit QvFileBufferChainTerminalElement(QvFilePackageUtil::QvFile* pFile) : m_pFile(pFile) {}
    // Writes the chunks, gathered in blocks; failure 103 "while output to
    // file".
    void Output() override;

private:
    QvFilePackageUtil::QvFile* m_pFile;
};

class QvPlainBufferChainTerminalElement : public QvBufferChainTerminalElement {
public:
    void SetBuffer(void* pDestination, uint64_t nCapacity);
    // Copies each chunk after the bytes copied before; more bytes than the
    // capacity raise 109 "buffer too small" and nothing beyond it is written.
    void Output() override;
    uint64_t GetCapacity() const override { return m_nCapacity; }

private:
    unsigned char* m_pbyDestination = nullptr;
    uint64_t m_nCapacity = 0;
};

// Working memory for one zlib stream at a time, carved from a block
// allocated with the area, so that a stream run on a worker thread lives in
// memory the owner's thread allocated (and the worker's own heap stays
// empty). Requests beyond the block come from the heap.
class QvZlibWorkArea {
public:
    explicit QvZlibWorkArea(size_t nBytes);
    QvZlibWorkArea(const QvZlibWorkArea&) = delete;
    QvZlibWorkArea& operator=(const QvZlibWorkArea&) = delete;
    ~QvZlibWorkArea();

    void* Alloc(size_t nBytes);
    void Free(void* p);
    // The whole block is free again (the stream that used it has ended).
    void Reset() { m_nUsed = 0; }

private:
    std::unique_ptr<unsigned char[]> m_pbyBlock;
    size_t m_nSize;
    size_t m_nUsed = 0;
};

// zlib filters. Flush states: none, finish (the source is used up) and ended
// (zlib wrote or read the end of the stream).
class QvZlibBufferChainElementBase : public QvBufferChainElement {
public:
    enum FlushState : int { FLUSH_NONE = 0, FLUSH_ENDED = 1, FLUSH_FINISH = 4 };

    QvZlibBufferChainElementBase();
    ~QvZlibBufferChainElementBase() override;

    QvBufferInfo GetBufferInfo() override;
    bool IsEnd() override;

    // Raises 2 "Fail to compress (deflateInit)" when zlib refuses.
    void Initialize();
    // Raises 2 "Fail to compress (deflateEnd)" when zlib reports an
    // unfinished or broken stream; the stream is freed either way.
    void Terminate();
    // While suspended, a used-up source does not end the zlib stream, so an
    // intermediate flush passes everything through without finishing.
    void SuspendFinish() { m_bFinishAllowed = false; }
    void ResumeFinish();

    FlushState GetFlushState() const { return m_eFlush; }
    // The next Initialize takes zlib's memory from the area (reset there),
    // which must outlive the stream; null: the heap.
    void SetWorkArea(QvZlibWorkArea* pArea) { m_pWorkArea = pArea; }

protected:
    struct Stream;
    virtual int InitializeImpl(Stream& zStream) = 0;
    // 0 to go on, 1 at the end of the stream, anything else is a failure.
    virtual int ProcessImpl(Stream& zStream) = 0;
    virtual int TerminateImpl(Stream& zStream) = 0;

    bool IsFinishAllowed() const { return m_bFinishAllowed; }
    // Ends a stream that is still allocated, ignoring errors. The subclasses'
    // destructors call it, while their hooks still exist.
    void ReleaseStream() noexcept;

private:
    std::unique_ptr<Stream> m_pStream;
    QvZlibWorkArea* m_pWorkArea = nullptr;
    FlushState m_eFlush = FLUSH_NONE;
    bool m_bFinishAllowed = true;
    unsigned char m_abyInput[QvFilePackageFormat::CHUNK_SIZE];
    unsigned char m_abyOutput[QvFilePackageFormat::CHUNK_SIZE];
};

class QvCompressionBufferChainElement : public QvZlibBufferChainElementBase {
public:
    ~QvCompressionBufferChainElement() override;

protected:
    int InitializeImpl(Stream& zStream) override;
    int ProcessImpl(Stream& zStream) override;
    int TerminateImpl(Stream& zStream) override;
};

class QvDecompressionBufferChainElement : public QvZlibBufferChainElementBase {
public:
    ~QvDecompressionBufferChainElement() override;

protected:
    int InitializeImpl(Stream& zStream) override;
    int ProcessImpl(Stream& zStream) override;
    int TerminateImpl(Stream& zStream) override;
};

// Scramblers: byte n of a member (n counted over all its chunks) with the
// package seed and the package key.
class QvEncryptionBufferChainElementBase : public QvBufferChainElement {
public:
    explicit QvEncryptionBufferChainElementBase(uint16_t usSeed);
    QvBufferInfo GetBufferInfo() override;

protected:
    virtual void Convert(unsigned char* pbyData, uint64_t nLength) = 0;

    uint16_t m_usSeed;
    uint64_t m_nCount = 0;
    const unsigned char* m_pbyKey;
};

class QvEncodingBufferChainElement : public QvEncryptionBufferChainElementBase {
public:
    using QvEncryptionBufferChainElementBase::QvEncryptionBufferChainElementBase;

protected:
    void Convert(unsigned char* pbyData, uint64_t nLength) override;
};

class QvDecodingBufferChainElement : public QvEncryptionBufferChainElementBase {
public:
    using QvEncryptionBufferChainElementBase::QvEncryptionBufferChainElementBase;

protected:
    void Convert(unsigned char* pbyData, uint64_t nLength) override;
};

#endif
