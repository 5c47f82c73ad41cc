#include "file-package/QvFilePackageStreamBuf.h"

#include "file-package/QvBufferChain.h"
#include "file-package/QvFilePackageBuilderImpl.h"
#include "file-package/QvFilePackageExtractorImpl.h"
#include "file-package/QvFilePackageGuard.h"

#include <cstring>
#include <stdexcept>

using namespace QvFilePackageUtil;
using QvFilePackageFormat::CHUNK_SIZE;

namespace {

// Unlinks the put-area source from the chain and lets finishing resume on
// every way out of a flush.
class st_FlushScope {
public:
    st_FlushScope(QvBufferChainElement* pTop, QvCompressionBufferChainElement* pCompression)
        : m_pTop(pTop), m_pCompression(pCompression)
    {
    }
    ~st_FlushScope()
    {
        m_pTop->SetSource(nullptr);
        if (m_pCompression != nullptr)
            m_pCompression->ResumeFinish();
    }
    st_FlushScope(const st_FlushScope&) = delete;
    st_FlushScope& operator=(const st_FlushScope&) = delete;

private:
    QvBufferChainElement* m_pTop;
    QvCompressionBufferChainElement* m_pCompression;
};

} // namespace

QvFilePackageStreamBuf::QvFilePackageStreamBuf(QvFilePackageBuilderImpl* pBuilder, const QvPackagedFileInfo& zInfo)
    : m_pBuilder(pBuilder), m_zInfo(zInfo)
{
    static const char* const FN = "QvFilePackageStreamBuf::QvFilePackageStreamBuf";
    if (pBuilder == nullptr)
        QvRaise(QVFP_RC_INVALID_ARGUMENT, FN, "null pointer");
    QvFile& zFile = pBuilder->GetFile();
    m_nAddress = zFile.GetCurrentPosition();
    pBuilder->WriteFileSize(m_nAddress, 0, "failed to write section length");
    m_pFileTerminal.reset(new QvFileBufferChainTerminalElement(&zFile));
    QvBufferChainElement* pBelow = m_pFileTerminal.get();
    if (m_zInfo.IsCompress()) {
        m_pCompression.reset(new QvCompressionBufferChainElement);
        m_pCompression->Initialize();
        pBuilder->WriteFileSize(zFile.GetCurrentPosition(), 0, "failed to write extracted length");
        pBelow->SetSource(m_pCompression.get());
        pBelow = m_pCompression.get();
    }
    if (m_zInfo.IsEncryption()) {
        m_pEncoding.reset(new QvEncodingBufferChainElement(pBuilder->GetSeed()));
        pBelow->SetSource(m_pEncoding.get());
        pBelow = m_pEncoding.get();
    }
    m_pTop = pBelow;
    setp(m_acBuffer, m_acBuffer + CHUNK_SIZE);
}

QvFilePackageStreamBuf::QvFilePackageStreamBuf(QvFilePackageExtractorImpl* pExtractor,
                                               const QvPackagedFileInfo& zInfo, uint64_t nStoredLength,
                                               uint64_t nExtractedLength)
    : m_pExtractor(pExtractor), m_zInfo(zInfo), m_nExtractedLength(nExtractedLength)
{
    static const char* const FN = "QvFilePackageStreamBuf::QvFilePackageStreamBuf";
    if (pExtractor == nullptr)
        QvRaise(QVFP_RC_INVALID_ARGUMENT, FN, "null pointer");
    m_pFileSource.reset(new QvFileBufferChainElement);
    m_pFileSource->SetFile(&pExtractor->GetFile(), nStoredLength);
    m_pTop = m_pFileSource.get();
    if (m_zInfo.IsCompress()) {
        m_pDecompression.reset(new QvDecompressionBufferChainElement);
        m_pDecompression->SetSource(m_pTop);
        m_pDecompression->Initialize();
        m_pTop = m_pDecompression.get();
    }
    if (m_zInfo.IsEncryption()) {
        m_pDecoding.reset(new QvDecodingBufferChainElement(pExtractor->GetSeed()));
        m_pDecoding->SetSource(m_pTop);
        m_pTop = m_pDecoding.get();
    }
    setg(m_acBuffer, m_acBuffer, m_acBuffer);
}

QvFilePackageStreamBuf::~QvFilePackageStreamBuf()
{
    if (m_pBuilder != nullptr) {
        try {
            CompleteMember();
        } catch (...) {
            // The member stays unfinished: the builder keeps refusing (114).
        }
        m_pBuilder->ForgetStream(this);
    } else if (m_pExtractor != nullptr) {
        try {
            if (m_pDecompression != nullptr)
                m_pDecompression->Terminate();
            m_pExtractor->SetStreamOpen(false);
        } catch (...) {
        }
        m_pExtractor->ForgetStream(this);
    }
}

void QvFilePackageStreamBuf::CompleteMember()
{
    if (m_bFailed)
        return;
    // Bytes still held (no final sync) are written rather than lost.
    const bool bUnfinishedStream =
        m_pCompression != nullptr &&
        m_pCompression->GetFlushState() != QvZlibBufferChainElementBase::FLUSH_ENDED;
    if (pptr() != pbase() || bUnfinishedStream)
        Flush(true);
    if (m_pCompression != nullptr)
        m_pCompression->Terminate();
    m_pBuilder->PostProcessOfOutput(m_nWritten, m_nAddress, m_zInfo);
    m_pBuilder->SetStreamOpen(false);
}

void QvFilePackageStreamBuf::DetachOwner()
{
    m_pBuilder = nullptr;
    m_pExtractor = nullptr;
    m_bFailed = true;
}

void QvFilePackageStreamBuf::Flush(bool bFinal)
{
    static const char* const FN = "QvFilePackageStreamBuf::Flush";
    if (m_pBuilder == nullptr)
        throw std::runtime_error("no package builder");
    if (m_bFailed)
        QvRaise(QVFP_RC_WRITE, FN, "member stream failed before");
    try {
        const uint64_t nCount = static_cast<uint64_t>(pptr() - pbase());
        // Nothing may follow the end of a zlib stream.
        if (nCount > 0 && m_pCompression != nullptr &&
            m_pCompression->GetFlushState() == QvZlibBufferChainElementBase::FLUSH_ENDED)
            QvRaise(QVFP_RC_ZLIB, FN, "Failed to compress (deflate)");
        QvPlainBufferChainElement zPlain;
        zPlain.SetBuffer(pbase(), nCount);
        if (m_pCompression != nullptr && !bFinal)
            m_pCompression->SuspendFinish();
        {
            const st_FlushScope zScope(m_pTop, m_pCompression.get());
            m_pTop->SetSource(&zPlain);
            m_pFileTerminal->Output();
        }
        m_nWritten += nCount;
        setp(m_acBuffer, m_acBuffer + CHUNK_SIZE);
    } catch (...) {
        m_bFailed = true;
        throw;
    }
}

QvFilePackageStreamBuf::int_type QvFilePackageStreamBuf::overflow(int_type c)
{
    Flush(false);
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int QvFilePackageStreamBuf::sync()
{
    Flush(true);
    return 0;
}

void QvFilePackageStreamBuf::CheckReadLength(bool bAtEnd) const
{
    if (m_pDecompression == nullptr)
        return;
    if (m_nDelivered > m_nExtractedLength || (bAtEnd && m_nDelivered != m_nExtractedLength))
        QvRaise(QVFP_RC_READ, "QvFilePackageStreamBuf::underflow", "extracted length mismatch");
}

QvFilePackageStreamBuf::int_type QvFilePackageStreamBuf::underflow()
{
    if (m_pExtractor == nullptr)
        throw std::runtime_error("no package extractor");
    if (m_bFailed)
        QvRaise(QVFP_RC_READ, "QvFilePackageStreamBuf::underflow", "member stream failed before");
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    try {
        QvBufferInfo zChunk;
        while (zChunk.m_nLength == 0 && !m_pTop->IsEnd())
            zChunk = m_pTop->GetBufferInfo();
        if (zChunk.m_nLength == 0) {
            CheckReadLength(true);
            return traits_type::eof();
        }
        m_nDelivered += zChunk.m_nLength;
        CheckReadLength(false);
        std::memcpy(m_acBuffer, zChunk.m_pbyData, static_cast<size_t>(zChunk.m_nLength));
        setg(m_acBuffer, m_acBuffer, m_acBuffer + zChunk.m_nLength);
        return traits_type::to_int_type(m_acBuffer[0]);
    } catch (...) {
        m_bFailed = true;
        throw;
    }
}
