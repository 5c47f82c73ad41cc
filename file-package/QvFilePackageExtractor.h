// Reads a package file: the header, the footer found by walking the
// records, then the package attributes, the main member id, the member list
// and the members' bytes (into a file, a buffer, a directory or through a
// stream buffer). Every operation returns 0 or a result code
// (QvFilePackageUtilError.h), or a plain value, and never throws; texts
// point into the extractor and stay valid while it lives.
#ifndef QV_FILE_PACKAGE_EXTRACTOR_H
#define QV_FILE_PACKAGE_EXTRACTOR_H

#include "file-package/QvFilePackageUtilError.h"
#include "file-package/QvRawFileFilterBase.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class QvFilePackageExtractorImpl;
class QvFilePackageStreamBuf;

struct QvFilePackageExtractorOption {
    // Installed on the package file; it belongs to the caller and must live
    // as long as the extractor.
    QvFilePackageUtil::QvRawFileFilterBase* m_pRawFileFilter = nullptr;
};

class QvFilePackageExtractor {
public:
    // The path is in the ANSI code page; nothing is opened yet.
    explicit QvFilePackageExtractor(const char* acPackagePath);
    QvFilePackageExtractor(const QvFilePackageExtractor&) = delete;
    QvFilePackageExtractor& operator=(const QvFilePackageExtractor&) = delete;
    ~QvFilePackageExtractor();

    // Opens the package and reads its footer.
    int Open(const QvFilePackageExtractorOption* pOption);
    // Nothing: the file stays open until the extractor goes. Returns 0.
    int Close();

    // Empty when none.
    const char* GetMainFileId();
    size_t GetFileInfoNum();
    // The id at the index in footer order; empty on failure.
    const char* GetFileId(size_t nIndex);
    // Writes the member's bytes into a new file (under a temporary name,
    // renamed when complete).
    int ExtractFile(const char* acId, const char* acPath);
    // Needs a capacity of at least GetExtractedSize; less returns 109 and
    // nothing beyond the capacity is written.
    int ExtractFileToBuffer(const char* acId, void* pBuffer, uint64_t nCapacity);
    // A reading stream buffer over the member, owned by the caller; until it
    // is deleted the extractions return 114.
    int GetStreamBuf(const char* acId, QvFilePackageStreamBuf** ppStreamBuf);
    // The member's unpacked byte count; 0 on failure.
    uint64_t GetExtractedSize(const char* acId);
    // Every member into directory/id; ids that are no plain file name
    // ("..", anything with a separator) are refused with 104.
    int ExtractAllTo(const char* acDirectory);

    // mainfile and contents_size included, in footer order.
    size_t GetAttributeNum();
    // Empty on failure.
    const char* GetAttributeKey(size_t nIndex);
    // Empty when the attribute does not exist.
    const char* GetAttributeValue(const char* acName);

private:
    std::unique_ptr<QvFilePackageExtractorImpl> m_pImpl;
};

// Whether the zero-terminated text (the first 80 bytes of a file) is a
// package header "Quarvel File Package. version %d" (a blank matching any run
// of white space); the version goes to *piVersion when one is given.
bool IsFilePackageHeader(const char* acHeader, int* piVersion);

#endif
