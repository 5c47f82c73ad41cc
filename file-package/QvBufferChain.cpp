#include "file-package/QvBufferChain.h"

#include "file-package/QvFile.h"
#include "file-package/QvFilePackageGuard.h"
#include "file-package/QvPackageKey.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace QvFilePackageUtil;
using QvFilePackageFormat::CHUNK_SIZE;

const unsigned char* QvGetPackageKey()
{
    // Built once from a fixed start value (xorshift), the same in every
    // process that reads or writes packages.
    static const std::array<unsigned char, QV_PACKAGE_KEY_SIZE> s_aKey = [] {
        std::array<unsigned char, QV_PACKAGE_KEY_SIZE> a{};
        uint32_t x = 0x51764650u;
        for (unsigned char& by : a) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            by = static_cast<unsigned char>(x >> 24);
        }
        return a;
    }();
    return s_aKey.data();
}

QvBufferChainElement::~QvBufferChainElement() = default;

bool QvBufferChainElement::IsEnd()
{
    return m_pSource == nullptr || m_pSource->IsEnd();
}

// ---------------------------------------------------------------------------

void QvPlainBufferChainElement::SetBuffer(const void* pBuffer, uint64_t nLength)
{
    m_pbyBuffer = static_cast<const unsigned char*>(pBuffer);
    m_nLength = pBuffer != nullptr ? nLength : 0;
    m_nRemaining = m_nLength;
}

QvBufferInfo QvPlainBufferChainElement::GetBufferInfo()
{
    const uint64_t n = m_nRemaining < CHUNK_SIZE ? m_nRemaining : CHUNK_SIZE;
    if (n > 0)
        std::memcpy(m_abyChunk, m_pbyBuffer + (m_nLength - m_nRemaining), static_cast<size_t>(n));
    m_nRemaining -= n;
    return QvBufferInfo{m_abyChunk, n};
}

// ---------------------------------------------------------------------------

void QvFileBufferChainElement::SetFile(QvFile* pFile, uint64_t nBudget)
{
    if (pFile == nullptr || !pFile->IsOpened())
        QvRaise(QVFP_RC_INVALID_ARGUMENT, "QvFileBufferChainElement::SetFile", "give opened file");
    m_pFile = pFile;
    m_nStart = pFile->GetCurrentPosition();
    m_nRead = 0;
    m_nBudget = nBudget;
    m_nAheadAt = 0;
    m_nAheadEnd = 0;
}

QvBufferInfo QvFileBufferChainElement::GetBufferInfo()
{
    const uint64_t nLeft = m_nBudget - m_nRead;
    const uint64_t n = nLeft < CHUNK_SIZE ? nLeft : CHUNK_SIZE;
    if (n == 0)
        return QvBufferInfo{m_abyAhead, 0};
    if (m_nAheadAt == m_nAheadEnd) {
        // The chunks are small: the file is read in blocks, never beyond the
        // budget, so that the file stands where the budget ends afterwards.
        const uint64_t nBlock = nLeft < READ_BLOCK_SIZE ? nLeft : READ_BLOCK_SIZE;
        // Another user of the file (a size query while a member stream is
        // open) may have moved it.
        if (m_pFile->GetCurrentPosition() != m_nStart + m_nRead && m_pFile->JumpTo(m_nStart + m_nRead) != 0)
            QvRaise(QVFP_RC_READ, "QvFileBufferChainElement::GetBufferInfo", "ReadBuf failed");
        if (m_pFile->ReadBuf(m_abyAhead, nBlock) != 0)
            QvRaise(QVFP_RC_READ, "QvFileBufferChainElement::GetBufferInfo", "ReadBuf failed");
        m_nAheadAt = 0;
        m_nAheadEnd = nBlock;
    }
    const uint64_t nTake = n < m_nAheadEnd - m_nAheadAt ? n : m_nAheadEnd - m_nAheadAt;
    unsigned char* pby = m_abyAhead + m_nAheadAt;
    m_nAheadAt += nTake;
    m_nRead += nTake;
    return QvBufferInfo{pby, nTake};
}

// ---------------------------------------------------------------------------

QvBufferInfo QvBufferChainTerminalElement::GetBufferInfo()
{
    QvRaise(QVFP_RC_FOREIGN, "QvBufferChainTerminalElement::GetBufferInfo", "not supported");
}

void QvBufferChainTerminalElement::CheckLimit(uint64_t nLength) const
{
    if (nLength > m_nLimit - (m_nOutput < m_nLimit ? m_nOutput : m_nLimit))
        QvRaise(QVFP_RC_READ, "QvBufferChainTerminalElement::Output", "extracted length mismatch");
}

void QvFileBufferChainTerminalElement::Output()
{
    // The chunks are small: written one by one, a member costs a system
    // call per 4096 bytes. They go out in blocks, gathered on the stack so
    // that an unpacking leaves nothing in the heap.
    unsigned char abyBlock[8 * CHUNK_SIZE];
    uint64_t nHeld = 0;
    auto zWrite = [&] {
        if (nHeld == 0)
            return;
        if (m_pFile == nullptr || m_pFile->WriteBuf(abyBlock, nHeld) != 0)
            QvRaise(QVFP_RC_WRITE, "QvFileBufferChainTerminalElement::Output", "while output to file");
        nHeld = 0;
    };
    while (m_pSource != nullptr && !m_pSource->IsEnd()) {
        const QvBufferInfo zChunk = m_pSource->GetBufferInfo();
        if (zChunk.m_nLength == 0)
            continue;
        CheckLimit(zChunk.m_nLength);
        if (m_pFile == nullptr)
            QvRaise(QVFP_RC_WRITE, "QvFileBufferChainTerminalElement::Output", "while output to file");
        if (nHeld + zChunk.m_nLength > sizeof(abyBlock))
            zWrite();
        if (zChunk.m_nLength > sizeof(abyBlock)) {
            if (m_pFile->WriteBuf(zChunk.m_pbyData, zChunk.m_nLength) != 0)
                QvRaise(QVFP_RC_WRITE, "QvFileBufferChainTerminalElement::Output", "while output to file");
        } else {
            std::memcpy(abyBlock + nHeld, zChunk.m_pbyData, static_cast<size_t>(zChunk.m_nLength));
            nHeld += zChunk.m_nLength;
        }
        m_nOutput += zChunk.m_nLength;
    }
    zWrite();
}

void QvPlainBufferChainTerminalElement::SetBuffer(void* pDestination, uint64_t nCapacity)
{
    m_pbyDestination = static_cast<unsigned char*>(pDestination);
    m_nCapacity = pDestination != nullptr ? nCapacity : 0;
    m_nOutput = 0;
}

void QvPlainBufferChainTerminalElement::Output()
{
    while (m_pSource != nullptr && !m_pSource->IsEnd()) {
        const QvBufferInfo zChunk = m_pSource->GetBufferInfo();
        if (zChunk.m_nLength == 0)
            continue;
        CheckLimit(zChunk.m_nLength);
        if (zChunk.m_nLength > m_nCapacity - m_nOutput)
            QvRaise(QVFP_RC_TOO_LARGE, "QvPlainBufferChainTerminalElement::Output", "buffer too small");
        std::memcpy(m_pbyDestination + m_nOutput, zChunk.m_pbyData, static_cast<size_t>(zChunk.m_nLength));
        m_nOutput += zChunk.m_nLength;
    }
}

// ---------------------------------------------------------------------------

QvZlibWorkArea::QvZlibWorkArea(size_t nBytes) : m_pbyBlock(new unsigned char[nBytes]), m_nSize(nBytes) {}

QvZlibWorkArea::~QvZlibWorkArea() = default;

void* QvZlibWorkArea::Alloc(size_t nBytes)
{
    const size_t nAlign = alignof(std::max_align_t);
    const size_t nRounded = (nBytes + nAlign - 1) / nAlign * nAlign;
    if (nRounded >= nBytes && nRounded <= m_nSize - m_nUsed) {
        void* p = m_pbyBlock.get() + m_nUsed;
        m_nUsed += nRounded;
        return p;
    }
    return std::malloc(nBytes);
}

void QvZlibWorkArea::Free(void* p)
{
    // Pieces of the block go back with Reset.
    const unsigned char* pby = static_cast<const unsigned char*>(p);
    if (pby < m_pbyBlock.get() || pby >= m_pbyBlock.get() + m_nSize)
        std::free(p);
}

namespace {

voidpf st_AreaAlloc(voidpf pOpaque, uInt nItems, uInt nSize)
{
    if (nSize != 0 && nItems > SIZE_MAX / nSize)
        return Z_NULL;
    return static_cast<QvZlibWorkArea*>(pOpaque)->Alloc(static_cast<size_t>(nItems) * nSize);
}

void st_AreaFree(voidpf pOpaque, voidpf p)
{
    static_cast<QvZlibWorkArea*>(pOpaque)->Free(p);
}

} // namespace

struct QvZlibBufferChainElementBase::Stream {
    z_stream z;
};

QvZlibBufferChainElementBase::QvZlibBufferChainElementBase() = default;

QvZlibBufferChainElementBase::~QvZlibBufferChainElementBase() = default;

void QvZlibBufferChainElementBase::ReleaseStream() noexcept
{
    if (m_pStream != nullptr) {
        TerminateImpl(*m_pStream);
        m_pStream.reset();
    }
}

QvCompressionBufferChainElement::~QvCompressionBufferChainElement()
{
    ReleaseStream();
}

QvDecompressionBufferChainElement::~QvDecompressionBufferChainElement()
{
    ReleaseStream();
}

void QvZlibBufferChainElementBase::Initialize()
{
    ReleaseStream();
    std::unique_ptr<Stream> pStream(new Stream);
    std::memset(&pStream->z, 0, sizeof(pStream->z));
    if (m_pWorkArea != nullptr) {
        m_pWorkArea->Reset();
        pStream->z.zalloc = st_AreaAlloc;
        pStream->z.zfree = st_AreaFree;
        pStream->z.opaque = m_pWorkArea;
    }
    if (InitializeImpl(*pStream) != Z_OK)
        QvRaise(QVFP_RC_ZLIB, "QvZlibBufferChainElementBase::Initialize", "Fail to compress (deflateInit)");
    m_pStream = std::move(pStream);
    m_pStream->z.next_out = m_abyOutput;
    m_pStream->z.avail_out = static_cast<uInt>(CHUNK_SIZE);
    m_eFlush = FLUSH_NONE;
    m_bFinishAllowed = true;
}

void QvZlibBufferChainElementBase::Terminate()
{
    if (m_pStream == nullptr)
        return;
    const int iResult = TerminateImpl(*m_pStream);
    m_pStream.reset();
    if (iResult != Z_OK)
        QvRaise(QVFP_RC_ZLIB, "QvZlibBufferChainElementBase::Terminate", "Fail to compress (deflateEnd)");
}

void QvZlibBufferChainElementBase::ResumeFinish()
{
    if (!m_bFinishAllowed) {
        // An intermediate flush that used up its source stops at "finish";
        // the next one starts afresh. An ended stream stays ended.
        if (m_eFlush == FLUSH_FINISH)
            m_eFlush = FLUSH_NONE;
        m_bFinishAllowed = true;
    }
}

bool QvZlibBufferChainElementBase::IsEnd()
{
    if (m_bFinishAllowed)
        return m_eFlush == FLUSH_ENDED;
    return m_eFlush == FLUSH_FINISH;
}

QvBufferInfo QvZlibBufferChainElementBase::GetBufferInfo()
{
    static const char* const FN = "QvZlibBufferChainElementBase::GetBufferInfo";
    if (m_pStream == nullptr)
        QvRaise(QVFP_RC_ZLIB, FN, "Invalid flag. Reset beforehand. (internal error)");
    if (!m_bFinishAllowed && m_eFlush == FLUSH_FINISH)
        QvRaise(QVFP_RC_ZLIB, FN, "Invalid flag. Reset beforehand. (internal error)");
    z_stream& z = m_pStream->z;
    if (z.avail_in == 0 && m_eFlush != FLUSH_FINISH && m_eFlush != FLUSH_ENDED) {
        if (m_pSource == nullptr || m_pSource->IsEnd()) {
            m_eFlush = FLUSH_FINISH;
        } else {
            const QvBufferInfo zChunk = m_pSource->GetBufferInfo();
            if (zChunk.m_nLength > 0)
                std::memcpy(m_abyInput, zChunk.m_pbyData, static_cast<size_t>(zChunk.m_nLength));
            z.next_in = m_abyInput;
            z.avail_in = static_cast<uInt>(zChunk.m_nLength);
        }
    }
    const int iResult = ProcessImpl(*m_pStream);
    if (iResult == 1)
        m_eFlush = FLUSH_ENDED;
    else if (iResult != 0)
        QvRaise(QVFP_RC_ZLIB, FN, "Failed to compress (deflate)");
    const uint64_t nProduced = CHUNK_SIZE - z.avail_out;
    z.next_out = m_abyOutput;
    z.avail_out = static_cast<uInt>(CHUNK_SIZE);
    return QvBufferInfo{m_abyOutput, nProduced};
}

int QvCompressionBufferChainElement::InitializeImpl(Stream& zStream)
{
    return deflateInit(&zStream.z, Z_DEFAULT_COMPRESSION);
}

int QvCompressionBufferChainElement::ProcessImpl(Stream& zStream)
{
    const FlushState eFlush = GetFlushState();
    // Nothing may follow the end of a stream: writing after the final flush
    // is an error.
    if (eFlush == FLUSH_ENDED)
        return Z_STREAM_ERROR;
    const bool bFinish = eFlush == FLUSH_FINISH && IsFinishAllowed();
    const int iResult = deflate(&zStream.z, bFinish ? Z_FINISH : Z_NO_FLUSH);
    if (iResult == Z_STREAM_END)
        return 1;
    // Without finishing, no possible progress just means all input is in.
    if (iResult == Z_BUF_ERROR && !bFinish)
        return 0;
    return iResult == Z_OK ? 0 : iResult;
}

int QvCompressionBufferChainElement::TerminateImpl(Stream& zStream)
{
    return deflateEnd(&zStream.z);
}

int QvDecompressionBufferChainElement::InitializeImpl(Stream& zStream)
{
    return inflateInit2(&zStream.z, 15);
}

int QvDecompressionBufferChainElement::ProcessImpl(Stream& zStream)
{
    const FlushState eFlush = GetFlushState();
    if (eFlush == FLUSH_ENDED)
        return 1;
    // No finish flag: with it zlib answers every call that does not reach
    // the end of the stream with a buffer error, so success would hang on how
    // much output is pending. The stream's own end is what ends the pull.
    const int iResult = inflate(&zStream.z, Z_NO_FLUSH);
    if (iResult == Z_STREAM_END)
        return 1;
    if (iResult == Z_OK)
        return 0;
    // No progress: more input may come, unless the source is used up, which
    // means the stream was cut short.
    if (iResult == Z_BUF_ERROR && eFlush != FLUSH_FINISH)
        return 0;
    return iResult;
}

int QvDecompressionBufferChainElement::TerminateImpl(Stream& zStream)
{
    return inflateEnd(&zStream.z);
}

// ---------------------------------------------------------------------------

QvEncryptionBufferChainElementBase::QvEncryptionBufferChainElementBase(uint16_t usSeed)
    : m_usSeed(usSeed), m_pbyKey(QvGetPackageKey())
{
}

QvBufferInfo QvEncryptionBufferChainElementBase::GetBufferInfo()
{
    if (m_pSource == nullptr)
        return QvBufferInfo{};
    const QvBufferInfo zChunk = m_pSource->GetBufferInfo();
    if (zChunk.m_nLength > 0)
        Convert(zChunk.m_pbyData, zChunk.m_nLength);
    m_nCount += zChunk.m_nLength;
    return zChunk;
}

namespace {

// The key turned to start at the chunk's first byte: the loops over whole
// runs of the key then have a fixed trip count and no index arithmetic, and
// the compiler turns them into vector code.
struct RotatedKey {
    unsigned char aby[QV_PACKAGE_KEY_SIZE];
};

RotatedKey RotateKey(const unsigned char* pbyKey, unsigned uStart)
{
    RotatedKey z;
    for (unsigned j = 0; j < QV_PACKAGE_KEY_SIZE; ++j)
        z.aby[j] = pbyKey[(uStart + j) % QV_PACKAGE_KEY_SIZE];
    return z;
}

} // namespace

void QvEncodingBufferChainElement::Convert(unsigned char* pbyData, uint64_t nLength)
{
    const unsigned char byShift = static_cast<unsigned char>(m_usSeed % 254u);
    // Only the low 32 bits of the count enter, as (seed + n) mod 32 needs no more.
    const uint32_t nBase = static_cast<uint32_t>(m_nCount);
    const RotatedKey zKey = RotateKey(m_pbyKey, (m_usSeed + nBase) % QV_PACKAGE_KEY_SIZE);
    uint64_t i = 0;
    for (; i + QV_PACKAGE_KEY_SIZE <= nLength; i += QV_PACKAGE_KEY_SIZE)
        for (unsigned j = 0; j < QV_PACKAGE_KEY_SIZE; ++j)
            pbyData[i + j] =
                static_cast<unsigned char>(static_cast<unsigned char>(pbyData[i + j] - byShift) ^ zKey.aby[j]);
    for (unsigned j = 0; i < nLength; ++i, ++j)
        pbyData[i] = static_cast<unsigned char>(static_cast<unsigned char>(pbyData[i] - byShift) ^ zKey.aby[j]);
}

void QvDecodingBufferChainElement::Convert(unsigned char* pbyData, uint64_t nLength)
{
    const unsigned char byShift = static_cast<unsigned char>(m_usSeed % 254u);
    const uint32_t nBase = static_cast<uint32_t>(m_nCount);
    const RotatedKey zKey = RotateKey(m_pbyKey, (m_usSeed + nBase) % QV_PACKAGE_KEY_SIZE);
    uint64_t i = 0;
    for (; i + QV_PACKAGE_KEY_SIZE <= nLength; i += QV_PACKAGE_KEY_SIZE)
        for (unsigned j = 0; j < QV_PACKAGE_KEY_SIZE; ++j)
            pbyData[i + j] = static_cast<unsigned char>((pbyData[i + j] ^ zKey.aby[j]) + byShift);
    for (unsigned j = 0; i < nLength; ++i, ++j)
        pbyData[i] = static_cast<unsigned char>((pbyData[i] ^ zKey.aby[j]) + byShift);
}
