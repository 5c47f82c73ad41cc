// The extractor behind QvFilePackageExtractor; it raises
// QvFilePackageUtilError. The member stream buffer works on it directly.
#ifndef QV_FILE_PACKAGE_EXTRACTOR_IMPL_H
#define QV_FILE_PACKAGE_EXTRACTOR_IMPL_H

#include "file-package/QvFile.h"
#include "file-package/QvFilePackageExtractor.h"
#include "file-package/QvFilePackageFooter.h"

#include <cstdint>
#include <string>

class QvBufferChainTerminalElement;
class QvFilePackageStreamBuf;

// Holds one file object whose cursor is shared by Open, the extractions, the size queries and the
// member stream buffer. A method that reads must therefore first jump to its own place.
class QvFilePackageExtractorImpl {
public:
    explicit QvFilePackageExtractorImpl(const char* acPackagePath);
    QvFilePackageExtractorImpl(const QvFilePackageExtractorImpl&) = delete;
    QvFilePackageExtractorImpl& operator=(const QvFilePackageExtractorImpl&) = delete;
    // A stream buffer still alive is cut loose.
    ~QvFilePackageExtractorImpl();

    void Open(const QvFilePackageExtractorOption* pOption);
    const QvFilePackageFooter& GetFooter() const { return m_zFooter; }
    void ExtractFile(const char* acId, const char* acPath);
    void ExtractFileToBuffer(const char* acId, void* pBuffer, uint64_t nCapacity);
    QvFilePackageStreamBuf* GetStreamBuf(const char* acId);
    uint64_t GetExtractedSize(const char* acId);
    void ExtractAllTo(const char* acDirectory);

    // For the member stream buffer.
    QvFilePackageUtil::QvFile& GetFile() { return m_zFile; }
    uint16_t GetSeed() const { return m_usSeed; }
    // While set, UnpackFileImpl and GetStreamBuf refuse to run; size queries still do.
    void SetStreamOpen(bool bOpen) { m_bStreamOpen = bOpen; }
    void ForgetStream(const QvFilePackageStreamBuf* pStream);

private:
    // Expects the cursor right behind the header and leaves it at the footer's length field.
    void JumpToFooter();
    uint64_t ReadFileSize(const char* acName);
    const QvPackagedFileInfo& GetFileInfo(const char* acId) const;
    // Leaves the file at the member's stored data.
    void GetDataSize(const QvPackagedFileInfo& zInfo, uint64_t* pnStored, uint64_t* pnExtracted);
    void UnpackFileImpl(const char* acId, QvBufferChainTerminalElement& zTerminal);

    std::string m_strPath;
    uint16_t m_usVersion = 0;
    bool m_bInverted = false;
    // Read from the header and handed to the decoding element of both the footer and the members.
    uint16_t m_usSeed = 0;
    QvFilePackageUtil::QvFile m_zFile;
    QvFilePackageFooter m_zFooter;
    bool m_bStreamOpen = false;
    // Not owned. It serves to detach a live stream buffer on destruction, and ForgetStream clears
    // it.
    QvFilePackageStreamBuf* m_pOpenStream = nullptr;
    uint64_t m_nFileSize = 0;
    // Upper bound for a member's record in GetDataSize; 0 until Open has accepted the footer.
    uint64_t m_nFooterAddress = 0;
};

#endif
