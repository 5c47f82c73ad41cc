// A standard stream buffer over one package member, made by the builder
// (writing) or the extractor (reading) and owned by the caller, who deletes
// it when done; the deletion completes a written member.
//
// Writing: write the bytes, call sync once at the end, delete. sync ends the
// zlib stream of a compressed member, so anything written after it fails;
// std::endl and std::flush call sync, so use "\n" inside a member. A buffer
// deleted without its sync still writes what it holds and ends the member.
// A write that fails (a full disk) gives the whole package up: the builder
// then refuses every further member and Close with 114.
//
// Reading: yields the member's unpacked bytes, then end-of-file; a member
// whose bytes do not match its recorded length fails.
#ifndef QV_FILE_PACKAGE_STREAM_BUF_H
#define QV_FILE_PACKAGE_STREAM_BUF_H

#include "file-package/QvFileInfoEx.h"
#include "file-package/QvFilePackageFormat.h"

#include <cstdint>
#include <memory>
#include <streambuf>

class QvBufferChainElement;
class QvCompressionBufferChainElement;
class QvDecodingBufferChainElement;
class QvDecompressionBufferChainElement;
class QvEncodingBufferChainElement;
class QvFileBufferChainElement;
class QvFileBufferChainTerminalElement;
class QvFilePackageBuilderImpl;
class QvFilePackageExtractorImpl;

class QvFilePackageStreamBuf : public std::basic_streambuf<char> {
public:
    // Writing: begins the record of a registered member at the end of the
    // package file (size placeholders written).
    QvFilePackageStreamBuf(QvFilePackageBuilderImpl* pBuilder, const QvPackagedFileInfo& zInfo);
    // Reading: the package file stands at the member's stored data.
    QvFilePackageStreamBuf(QvFilePackageExtractorImpl* pExtractor, const QvPackagedFileInfo& zInfo,
                           uint64_t nStoredLength, uint64_t nExtractedLength);
    QvFilePackageStreamBuf(const QvFilePackageStreamBuf&) = delete;
    QvFilePackageStreamBuf& operator=(const QvFilePackageStreamBuf&) = delete;
    ~QvFilePackageStreamBuf() override;

    // The builder or extractor went away first: nothing more is done.
    void DetachOwner();

protected:
    int_type overflow(int_type c) override;
    int_type underflow() override;
    int sync() override;

private:
    void Flush(bool bFinal);
    void CompleteMember();
    void CheckReadLength(bool bAtEnd) const;

    QvFilePackageBuilderImpl* m_pBuilder = nullptr;
    QvFilePackageExtractorImpl* m_pExtractor = nullptr;
    QvPackagedFileInfo m_zInfo;
    uint64_t m_nAddress = 0;
    uint64_t m_nWritten = 0;
    uint64_t m_nExtractedLength = 0;
    uint64_t m_nDelivered = 0;
    bool m_bFailed = false;

    std::unique_ptr<QvFileBufferChainElement> m_pFileSource;
    std::unique_ptr<QvFileBufferChainTerminalElement> m_pFileTerminal;
    std::unique_ptr<QvCompressionBufferChainElement> m_pCompression;
    std::unique_ptr<QvDecompressionBufferChainElement> m_pDecompression;
    std::unique_ptr<QvEncodingBufferChainElement> m_pEncoding;
    std::unique_ptr<QvDecodingBufferChainElement> m_pDecoding;
    // Writing: the element fed from the put area; reading: the one read from.
    QvBufferChainElement* m_pTop = nullptr;
    char m_acBuffer[QvFilePackageFormat::CHUNK_SIZE];
};

#endif
