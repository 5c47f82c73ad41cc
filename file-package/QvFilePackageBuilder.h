// Writes a package file: a header, members taken from files, from memory or
// through a stream buffer (one at a time), and on Close the footer with the
// member list, the main member id and the package attributes. Every
// operation returns 0 or a result code (QvFilePackageUtilError.h) and never
// throws.
//
// Compressed members given whole (AddFile, AddFileFromBuffer) may be
// compressed on worker threads (the option's thread count), while the
// caller goes on; they are written in the order given, with the same bytes
// as one by one. The builder then copies a buffer at once, but reads a file
// on a worker through the descriptor AddFile opened: the file's bytes must
// stay as they are until Close (the file may be removed or renamed). A
// failure of such a member (a read, zlib or write error) is returned by a
// later member operation or by Close, and gives the package up as any
// failure does.
//
// The package is written under a temporary name beside its path and renamed
// into place by a successful Close; a package that fails on the way (a
// member that broke off, a full disk, a failed footer) is given up: Close
// then returns the failure and nothing appears under the path.
#ifndef QV_FILE_PACKAGE_BUILDER_H
#define QV_FILE_PACKAGE_BUILDER_H

#include "file-package/QvFileInfoEx.h"
#include "file-package/QvFilePackageUtilError.h"
#include "file-package/QvRawFileFilterBase.h"

#include <cstdint>
#include <memory>

class QvFilePackageBuilderImpl;
class QvFilePackageStreamBuf;

struct QvFilePackageBuilderOption {
    // Package version, 1 or 2.
    uint16_t m_usVersion = 1;
    // Non-zero: every byte after the header is stored complemented.
    uint8_t m_byInvertedFlag = 0;
    // Installed on the package file; it belongs to the caller and must live
    // until Close.
    QvFilePackageUtil::QvRawFileFilterBase* m_pRawFileFilter = nullptr;
    // Worker threads that compress whole members; 0 or 1: each member is
    // compressed by the caller's thread as it is added.
    uint32_t m_nCompressionThreads = 0;
};

class QvFilePackageBuilder {
public:
    // Members larger than this are compressed as they are added, whatever
    // the thread count.
    static constexpr uint64_t MAX_CONCURRENT_MEMBER = 64ull << 20;

    // The path is in the ANSI code page; nothing is opened yet.
    explicit QvFilePackageBuilder(const char* acPackagePath);
    QvFilePackageBuilder(const QvFilePackageBuilder&) = delete;
    QvFilePackageBuilder& operator=(const QvFilePackageBuilder&) = delete;
    // Runs Close (its result is lost: call Close to see it).
    ~QvFilePackageBuilder();

    // Creates the file and writes the header.
    int Open(const QvFilePackageBuilderOption* pOption);
    // The main member id (not checked against the members).
    int SetMainFile(const char* acId);
    // A package attribute; keys are plain XML names, unique, and neither
    // "mainfile" nor "contents_size".
    int AddAttribute(const char* acKey, const char* acValue);
    // The bytes of a file as a member.
    int AddFile(const char* acPath, const QvFileInfoEx& zInfo);
    int AddFileFromBuffer(const QvFileInfoEx& zInfo, const void* pBuffer, uint64_t nLength);
    // Begins a member written through a stream buffer, which belongs to the
    // caller: write the bytes, call sync once at the end (a compressed
    // member's stream ends there), then delete it to complete the member.
    // Until then the other member operations and Close return 114.
    int GetStreamBuf(const QvFileInfoEx& zInfo, QvFilePackageStreamBuf** ppStreamBuf);
    // Writes footer and terminator and closes the file; nothing when closed.
    int Close();

private:
    std::unique_ptr<QvFilePackageBuilderImpl> m_pImpl;
};

#endif
