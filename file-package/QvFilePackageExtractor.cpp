/*
 * Opens a package, finds its footer and unpacks the members listed there. Open reads the version,
 * inversion flag and seed; JumpToFooter then walks the length-prefixed records, and the last one
 * is decoded and parsed as the footer. For a member, GetDataSize checks the recorded address and
 * leaves the file at the stored bytes, which UnpackFileImpl pulls through optional decompression
 * and decoding into a file or buffer. These steps share one file cursor, so an open stream buffer
 * blocks extraction. The Impl methods raise errors, which the public class turns into result codes
 * or empty values.
 */
#include "file-package/QvFilePackageExtractor.h"

#include "file-package/QvBufferChain.h"
#include "file-package/QvFilePackageExtractorImpl.h"
#include "file-package/QvFilePackageFormat.h"
#include "file-package/QvFilePackageGuard.h"
#include "file-package/QvFilePackageStreamBuf.h"
#include "file-package/QvRawFile.h"
#include "file-package/QvReplacingOutput.h"

#include "platform/fs.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <memory>
#include <vector>

using namespace QvFilePackageUtil;
using namespace QvFilePackageFormat;

namespace {

const char* const OPEN = "QvFilePackageExtractorImpl::Open";
const char* const UNPACK = "QvFilePackageExtractorImpl::UnpackFileImpl";

} // namespace

// A null path becomes an empty one, because building a std::string from a null pointer is
// undefined.
QvFilePackageExtractorImpl::QvFilePackageExtractorImpl(const char* acPackagePath)
    : m_strPath(acPackagePath != nullptr ? acPackagePath : "")
{
}

QvFilePackageExtractorImpl::~QvFilePackageExtractorImpl()
{
    // The stream buffer belongs to the caller and may outlive this object, so it is detached here
    // and not deleted. Without this it would go on using a dead owner and its file.
    if (m_pOpenStream != nullptr)
        m_pOpenStream->DetachOwner();
}

void QvFilePackageExtractorImpl::ForgetStream(const QvFilePackageStreamBuf* pStream)
{
    // The pointer is compared first, so that a stream which is not the registered one cannot clear
    // the registration of another.
    if (m_pOpenStream == pStream)
        m_pOpenStream = nullptr;
}

// Reads a length field at the cursor, as wide as the format version demands: 32 bits for version
// 1, 64 bits for version 2. acName is only the text of the error raised when the read fails.
uint64_t QvFilePackageExtractorImpl::ReadFileSize(const char* acName)
{
    static const char* const FN = "QvFilePackageExtractorImpl::ReadFileSize";
    return QvRethrowing(FN, [&]() -> uint64_t {
        if (m_usVersion == 1) {
            uint32_t n = 0;
            if (m_zFile.ReadDWord(&n) != 0)
                QvRaise(QVFP_RC_READ, FN, acName);
            return n;
        }
        if (m_usVersion == 2) {
            uint64_t n = 0;
            if (m_zFile.ReadQWord(&n) != 0)
                QvRaise(QVFP_RC_READ, FN, acName);
            return n;
        }
        // Any other version reads nothing and yields 0. JumpToFooter takes that as the end of the
        // records and Open then decodes an empty footer text, so such a package fails at the
        // parsing step.
        return 0;
    });
}

void QvFilePackageExtractorImpl::Open(const QvFilePackageExtractorOption* pOption)
{
    QvRethrowing(OPEN, [&] {
        if (pOption == nullptr)
            QvRaise(QVFP_RC_INVALID_ARGUMENT, OPEN, "null pointer");
        // The filter has to be in place before the first read, since the header bytes pass through
        // it as well.
        m_zFile.SetRawFileFilter(pOption->m_pRawFileFilter);
        if (m_zFile.OpenReadMode(m_strPath.c_str()) != 0)
            QvRaise(QVFP_RC_OPEN, OPEN, m_strPath.c_str());
        m_nFileSize = m_zFile.GetFileSize();
        if (m_zFile.JumpTo(HEADER_VERSION_OFFSET) != 0)
            QvRaise(QVFP_RC_READ, OPEN, "header");
        if (m_zFile.ReadWord(&m_usVersion) != 0)
            QvRaise(QVFP_RC_READ, OPEN, "version");
        // Version, flag and seed follow one another without a gap, so these reads rely on the
        // cursor moving on and must keep their order.
        uint8_t byFlag = 0;
        if (m_zFile.ReadByte(&byFlag) != 0)
            QvRaise(QVFP_RC_READ, OPEN, "");
        m_bInverted = byFlag != 0;
        if (m_zFile.ReadWord(&m_usSeed) != 0)
            QvRaise(QVFP_RC_READ, OPEN, "");
        // Switched on only now: the header is stored as it is, and only what follows the seed is
        // inverted. Set any earlier, the seed would be read wrongly.
        m_zFile.SetInvertedFlag(m_bInverted);

        JumpToFooter();
        // The start of the footer record is kept before its length is read, because UnSerialize
        // and the member checks need the record's address and not that of its text.
        const uint64_t nFooter = m_zFile.GetCurrentPosition();
        if (nFooter == 0)
            QvRaise(QVFP_RC_FOREIGN, OPEN, "");
        const uint64_t nLength = ReadFileSize("file broken");
        // The buffer below takes nLength + 1 bytes, and this value would wrap that sum to 0.
        if (nLength == UINT64_MAX)
            QvRaise(QVFP_RC_TOO_LARGE, OPEN, "footer too long");
        // The footer's length sizes a buffer: it must lie inside the file.
        if (nLength > m_nFileSize - m_zFile.GetCurrentPosition())
            QvRaise(QVFP_RC_READ, OPEN, "file broken");

        std::vector<char> vecText(static_cast<size_t>(nLength) + 1, '\0');
        // The terminal drives the chain: Output pulls from the decoding element, which pulls at
        // most nLength bytes from the file. The footer is scrambled with the same seed as the
        // members but is not compressed.
        QvFileBufferChainElement zSource;
        zSource.SetFile(&m_zFile, nLength);
        QvDecodingBufferChainElement zDecoding(m_usSeed);
        zDecoding.SetSource(&zSource);
        QvPlainBufferChainTerminalElement zTerminal;
        zTerminal.SetBuffer(vecText.data(), nLength);
        zTerminal.SetSource(&zDecoding);
        zTerminal.Output();
        // UnSerialize gets a bare pointer without a length, so the text must end in a zero.
        vecText[static_cast<size_t>(nLength)] = '\0';
        m_zFooter.UnSerialize(vecText.data(), nFooter);
        // Set last, so the address is recorded only for a footer that was accepted.
        m_nFooterAddress = nFooter;
    });
}

// Walks the records from the cursor, which must stand just behind the header, and goes back to the
// last one before the zero length. In version 1 with one 3-byte member, the record at 85 leads to
// 85 + 4 + 3 = 92; the footer there leads on to the closing zero, and the cursor returns to 92.
void QvFilePackageExtractorImpl::JumpToFooter()
{
    static const char* const FN = "QvFilePackageExtractorImpl::JumpToFooter";
    QvRethrowing(FN, [&] {
        uint64_t nPosition = m_zFile.GetCurrentPosition();
        if (nPosition == 0)
            QvRaise(QVFP_RC_FOREIGN, FN, "");
        uint64_t nLast = nPosition;
        for (;;) {
            const uint64_t nLength = ReadFileSize("section length");
            if (nLength == 0)
                break;
            const uint64_t nWidth = GetFormatFileSizeWidth(m_usVersion);
            // The size field was read, so nPosition + nWidth lies inside the file.
            if (nLength > m_nFileSize - nPosition - nWidth)
                QvRaise(QVFP_RC_READ, FN, "file broken");
            // Remembered before moving on: when the next length turns out to be 0, this is the
            // footer.
            nLast = nPosition;
            nPosition += nWidth + nLength;
            if (m_zFile.JumpTo(nPosition) != 0)
                QvRaise(QVFP_RC_READ, FN, "file broken");
        }
        if (m_zFile.JumpTo(nLast) != 0)
            QvRaise(QVFP_RC_READ, FN, "file broken");
    });
}

const QvPackagedFileInfo& QvFilePackageExtractorImpl::GetFileInfo(const char* acId) const
{
    if (acId == nullptr)
        QvRaise(QVFP_RC_INVALID_ARGUMENT, "QvFilePackageExtractorImpl::GetFileInfo", "null pointer");
    return m_zFooter.GetFileInfoValue(acId);
}

// Yields the stored and unpacked byte counts. A compressed record starts with its unpacked length,
// which belongs to the section: a section of 15 in version 1 is 4 bytes of length and 11 of zlib
// data. An uncompressed one has the same count for both.
void QvFilePackageExtractorImpl::GetDataSize(const QvPackagedFileInfo& zInfo, uint64_t* pnStored,
                                             uint64_t* pnExtracted)
{
    static const char* const FN = "QvFilePackageExtractorImpl::GetDataSize";
    QvRethrowing(FN, [&] {
        const uint64_t nWidth = GetFormatFileSizeWidth(m_usVersion);
        // A member's record lies between the header and the footer record.
        const uint64_t nAddress = zInfo.GetAddress();
        // The order of the tests matters: the address must be known not to exceed the footer's
        // before it is subtracted. With the footer at 92, address 85 leaves 7 bytes, enough for a
        // 4-byte field, while address 92 leaves 0 and is refused.
        if (nAddress < HEADER_SIZE || nAddress > m_nFooterAddress || m_nFooterAddress - nAddress < nWidth)
            QvRaise(QVFP_RC_READ, FN, "file broken");
        if (m_zFile.JumpTo(nAddress) != 0)
            QvRaise(QVFP_RC_READ, FN, "section length");
        const uint64_t nSection = ReadFileSize("section length");
        if (nSection > m_nFooterAddress - nAddress - nWidth)
            QvRaise(QVFP_RC_READ, FN, "file broken");
        if (zInfo.IsCompress()) {
            // Without this test the subtraction below would wrap for a section too short to hold
            // its own length field.
            if (nSection < nWidth)
                QvRaise(QVFP_RC_READ, FN, "file broken");
            const uint64_t nExtracted = ReadFileSize("packed length");
            const uint64_t nStored = nSection - nWidth;
            // The recorded length sizes the callers' buffers: it must be one
            // the stored zlib data can give.
            if (nExtracted > nStored * MAX_INFLATE_RATIO + INFLATE_SLACK)
                QvRaise(QVFP_RC_READ, FN, "file broken");
            *pnStored = nStored;
            *pnExtracted = nExtracted;
        } else {
            *pnStored = nSection;
            *pnExtracted = nSection;
        }
    });
}

void QvFilePackageExtractorImpl::UnpackFileImpl(const char* acId, QvBufferChainTerminalElement& zTerminal)
{
    QvRethrowing(UNPACK, [&] {
        // The stream buffer reads from the same file object, so extraction has to wait until it is
        // gone.
        if (m_bStreamOpen)
            QvRaise(QVFP_RC_STREAM_OPEN, UNPACK, "istream is open");
        // The lookup comes first because it refuses a null id, which the next line would
        // dereference.
        const QvPackagedFileInfo& zInfo = GetFileInfo(acId);
        if (acId[0] == '\0')
            QvRaise(QVFP_RC_FILE_ID, UNPACK, "File ID empty");
        uint64_t nStored = 0;
        uint64_t nExtracted = 0;
        GetDataSize(zInfo, &nStored, &nExtracted);
        // Checked before anything is unpacked, so a buffer that is too small stays untouched.
        if (nExtracted > zTerminal.GetCapacity())
            QvRaise(QVFP_RC_TOO_LARGE, UNPACK, "buffer too small");

        QvFileBufferChainElement zSource;
        zSource.SetFile(&m_zFile, nStored);
        QvBufferChainElement* pTop = &zSource;
        std::unique_ptr<QvDecompressionBufferChainElement> pDecompression;
        // Decompression sits next to the file and decoding above it, so a member with both flags
        // holds the compressed form of scrambled bytes. Swapping the two would feed the inflater
        // the wrong data.
        if (zInfo.IsCompress()) {
            pDecompression.reset(new QvDecompressionBufferChainElement);
            pDecompression->SetSource(pTop);
            pDecompression->Initialize();
            pTop = pDecompression.get();
        }
        std::unique_ptr<QvDecodingBufferChainElement> pDecoding;
        if (zInfo.IsEncryption()) {
            pDecoding.reset(new QvDecodingBufferChainElement(m_usSeed));
            pDecoding->SetSource(pTop);
            pTop = pDecoding.get();
        }
        zTerminal.SetSource(pTop);
        zTerminal.SetOutputLimit(nExtracted);
        zTerminal.Output();
        // The terminal belongs to the caller and outlives the chain elements, which are local to
        // this block.
        zTerminal.SetSource(nullptr);
        if (pDecompression != nullptr)
            pDecompression->Terminate();
        // Catches a recorded length that differs from what the data gave: a length of 4 over data
        // that unpack to 3 bytes ends here.
        if (zTerminal.GetOutputLength() != nExtracted)
            QvRaise(QVFP_RC_READ, UNPACK, "extracted length mismatch");
    });
}

void QvFilePackageExtractorImpl::ExtractFile(const char* acId, const char* acPath)
{
    static const char* const FN = "QvFilePackageExtractorImpl::ExtractFile";
    QvRethrowing(FN, [&] {
        if (acPath == nullptr)
            QvRaise(QVFP_RC_INVALID_ARGUMENT, FN, "null pointer");
        // zFile is declared after zOutput and so destroyed before it, also when an error leaves
        // this block early.
        QvReplacingOutput zOutput;
        QvFile zFile;
        if (!zOutput.Begin(acPath) || zFile.OpenWriteMode(zOutput.GetWritePath().c_str()) != 0)
            QvRaise(QVFP_RC_OPEN, FN, acPath);
        QvFileBufferChainTerminalElement zTerminal(&zFile);
        UnpackFileImpl(acId, zTerminal);
        // Closing may still report a failed write, so it is checked before Commit puts the file
        // under its final name. A failure up to here never reaches Commit.
        if (zFile.Close() != 0)
            QvRaise(QVFP_RC_CLOSE, FN, acPath);
        if (!zOutput.Commit())
            QvRaise(QVFP_RC_WRITE, FN, "rename");
    });
}

void QvFilePackageExtractorImpl::ExtractFileToBuffer(const char* acId, void* pBuffer, uint64_t nCapacity)
{
    static const char* const FN = "QvFilePackageExtractorImpl::ExtractFileToBuffer";
    QvRethrowing(FN, [&] {
        // Null is accepted together with a capacity of 0, which suits an empty member.
        if (pBuffer == nullptr && nCapacity > 0)
            QvRaise(QVFP_RC_INVALID_ARGUMENT, FN, "null pointer");
        QvPlainBufferChainTerminalElement zTerminal;
        zTerminal.SetBuffer(pBuffer, nCapacity);
        UnpackFileImpl(acId, zTerminal);
    });
}

QvFilePackageStreamBuf* QvFilePackageExtractorImpl::GetStreamBuf(const char* acId)
{
    static const char* const FN = "QvFilePackageExtractorImpl::GetStreamBuf";
    return QvRethrowing(FN, [&] {
        if (m_bStreamOpen)
            QvRaise(QVFP_RC_STREAM_OPEN, FN, "istream is open");
        const QvPackagedFileInfo& zInfo = GetFileInfo(acId);
        if (acId[0] == '\0')
            QvRaise(QVFP_RC_FILE_ID, FN, "File ID empty");
        uint64_t nStored = 0;
        uint64_t nExtracted = 0;
        GetDataSize(zInfo, &nStored, &nExtracted);
        // The flag and the pointer are set only after construction, so a constructor that throws
        // does not leave the extractor blocked. Ownership passes to the caller.
        auto* pStream = new QvFilePackageStreamBuf(this, zInfo, nStored, nExtracted);
        m_bStreamOpen = true;
        m_pOpenStream = pStream;
        return pStream;
    });
}

// Does not look at m_bStreamOpen, though GetDataSize moves the file cursor. An open stream buffer
// therefore cannot count on finding the cursor where it left it.
uint64_t QvFilePackageExtractorImpl::GetExtractedSize(const char* acId)
{
    static const char* const FN = "QvFilePackageExtractorImpl::GetExtractedSize";
    return QvRethrowing(FN, [&] {
        uint64_t nStored = 0;
        uint64_t nExtracted = 0;
        GetDataSize(GetFileInfo(acId), &nStored, &nExtracted);
        return nExtracted;
    });
}

void QvFilePackageExtractorImpl::ExtractAllTo(const char* acDirectory)
{
    static const char* const FN = "QvFilePackageExtractorImpl::ExtractAllTo";
    QvRethrowing(FN, [&] {
        if (acDirectory == nullptr)
            QvRaise(QVFP_RC_INVALID_ARGUMENT, FN, "null pointer");
        const int iError = PlatFsMakeDirectory(QvSystemPath(acDirectory).c_str(), 0777);
        // An existing directory is fine. An ordinary file of that name also gives EEXIST and
        // passes here; the first member then fails to open.
        if (iError != 0 && iError != EEXIST)
            QvRaise(QVFP_RC_MAKE_DIRECTORY, FN, acDirectory);
        for (size_t i = 0; i < m_zFooter.GetFileInfoNum(); ++i) {
            const std::string strId = m_zFooter.GetFileInfoKey(i);
            // The id becomes a file name: it must stay inside the directory.
            if (!QvIsPlainFileName(strId))
                QvRaise(QVFP_RC_FILE_ID, FN, strId.c_str());
            const std::string strPath = std::string(acDirectory) + "/" + QvMemberFileName(strId);
            // The code is caught here to sort it: a failed open keeps its own code and reports the
            // path, while others become QVFP_RC_EXTRACT_MEMBER with the id. The loop stops at the
            // first failure and leaves the members already written.
            const int iCode = QvReturnCode([&] { ExtractFile(strId.c_str(), strPath.c_str()); });
            if (iCode == QVFP_RC_OPEN)
                QvRaise(QVFP_RC_OPEN, FN, strPath.c_str());
            if (iCode != 0)
                QvRaise(QVFP_RC_EXTRACT_MEMBER, FN, strId.c_str());
        }
    });
}

// ---------------------------------------------------------------------------

QvFilePackageExtractor::QvFilePackageExtractor(const char* acPackagePath)
    : m_pImpl(new QvFilePackageExtractorImpl(acPackagePath))
{
}

// Defined here, where QvFilePackageExtractorImpl is complete; unique_ptr cannot delete the type
// that the public header only declares.
QvFilePackageExtractor::~QvFilePackageExtractor() = default;

int QvFilePackageExtractor::Open(const QvFilePackageExtractorOption* pOption)
{
    return QvReturnCode([&] { m_pImpl->Open(pOption); });
}

int QvFilePackageExtractor::Close()
{
    return QVFP_RC_OK;
}

const char* QvFilePackageExtractor::GetMainFileId()
{
    return m_pImpl->GetFooter().GetMainFileId();
}

size_t QvFilePackageExtractor::GetFileInfoNum()
{
    return m_pImpl->GetFooter().GetFileInfoNum();
}

const char* QvFilePackageExtractor::GetFileId(size_t nIndex)
{
    const QvFilePackageFooter& zFooter = m_pImpl->GetFooter();
    return nIndex < zFooter.GetFileInfoNum() ? zFooter.GetFileInfoKey(nIndex) : "";
}

int QvFilePackageExtractor::ExtractFile(const char* acId, const char* acPath)
{
    return QvReturnCode([&] { m_pImpl->ExtractFile(acId, acPath); });
}

int QvFilePackageExtractor::ExtractFileToBuffer(const char* acId, void* pBuffer, uint64_t nCapacity)
{
    return QvReturnCode([&] { m_pImpl->ExtractFileToBuffer(acId, pBuffer, nCapacity); });
}

int QvFilePackageExtractor::GetStreamBuf(const char* acId, QvFilePackageStreamBuf** ppStreamBuf)
{
    // Null is refused outside QvReturnCode since the pointer is written at once: the result is
    // cleared first, so a failed call leaves null there.
    if (ppStreamBuf == nullptr)
        return QVFP_RC_INVALID_ARGUMENT;
    *ppStreamBuf = nullptr;
    return QvReturnCode([&] { *ppStreamBuf = m_pImpl->GetStreamBuf(acId); });
}

uint64_t QvFilePackageExtractor::GetExtractedSize(const char* acId)
{
    uint64_t nSize = 0;
    // A result of 0 can mean failure or an empty member; callers who must tell them apart need an
    // extraction's result code.
    if (QvReturnCode([&] { nSize = m_pImpl->GetExtractedSize(acId); }) != 0)
        return 0;
    return nSize;
}

int QvFilePackageExtractor::ExtractAllTo(const char* acDirectory)
{
    return QvReturnCode([&] { m_pImpl->ExtractAllTo(acDirectory); });
}

size_t QvFilePackageExtractor::GetAttributeNum()
{
    return m_pImpl->GetFooter().GetAttributeNum();
}

const char* QvFilePackageExtractor::GetAttributeKey(size_t nIndex)
{
    const QvFilePackageFooter& zFooter = m_pImpl->GetFooter();
    return nIndex < zFooter.GetAttributeNum() ? zFooter.GetAttributeKey(nIndex) : "";
}

const char* QvFilePackageExtractor::GetAttributeValue(const char* acName)
{
    const QvFilePackageFooter& zFooter = m_pImpl->GetFooter();
    if (acName == nullptr || !zFooter.HasAttribute(acName))
        return "";
    return zFooter.GetAttributeValue(acName);
}

// ---------------------------------------------------------------------------

bool IsFilePackageHeader(const char* acHeader, int* piVersion)
{
    if (acHeader == nullptr)
        return false;
    // The pattern read in the manner of scanf: a blank matches any run of
    // white space (none included), other characters match themselves.
    const char* p = acHeader;
    for (const char* q = "Quarvel File Package. version "; *q != '\0'; ++q) {
        if (*q == ' ') {
            // The cast keeps bytes above 127 from becoming negative arguments, for which isspace
            // is undefined. The terminating zero is no white space, so the loop stops there.
            while (std::isspace(static_cast<unsigned char>(*p)))
                ++p;
        } else if (*p++ != *q) {
            // The end of a short text also lands here, since its zero differs from the pattern
            // character, and nothing behind it is read.
            return false;
        }
    }
    // %d: white space, a sign, at least one digit; out of range saturates.
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool bNegative = false;
    if (*p == '+' || *p == '-')
        bNegative = *p++ == '-';
    if (*p < '0' || *p > '9')
        return false;
    long long llValue = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Digits are still consumed once the value has passed INT_MAX + 1, but no longer added, so
        // it cannot overflow. 99999999999999 stops growing at 9999999999 and is cut to 2147483647
        // below.
        if (llValue <= static_cast<long long>(INT_MAX) + 1)
            llValue = llValue * 10 + (*p - '0');
    }
    // The sign is applied before the limits, so that -2147483648 comes out exactly.
    if (bNegative)
        llValue = -llValue;
    if (llValue > INT_MAX)
        llValue = INT_MAX;
    if (llValue < INT_MIN)
        llValue = INT_MIN;
    // Written only on success; a text that does not match leaves the caller's value alone.
    if (piVersion != nullptr)
        *piVersion = static_cast<int>(llValue);
    return true;
}
