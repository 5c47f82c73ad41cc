// The builder behind QvFilePackageBuilder; it raises QvFilePackageUtilError.
// The member stream buffer works on it directly.
#ifndef QV_FILE_PACKAGE_BUILDER_IMPL_H
#define QV_FILE_PACKAGE_BUILDER_IMPL_H

#include "file-package/QvFile.h"
#include "file-package/QvFileInfoEx.h"
#include "file-package/QvFilePackageBuilder.h"
#include "file-package/QvFilePackageFooter.h"
#include "file-package/QvMemberCompressor.h"
#include "file-package/QvReplacingOutput.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QvBufferChainElement;
class QvFilePackageStreamBuf;

class QvFilePackageBuilderImpl {
public:
    explicit QvFilePackageBuilderImpl(const char* acPackagePath);
    QvFilePackageBuilderImpl(const QvFilePackageBuilderImpl&) = delete;
    QvFilePackageBuilderImpl& operator=(const QvFilePackageBuilderImpl&) = delete;
    // Runs Close, errors ignored; a stream buffer still alive is cut loose.
    ~QvFilePackageBuilderImpl();

    void Open(const QvFilePackageBuilderOption* pOption);
    void SetMainFile(const char* acId);
    void AddAttribute(const char* acKey, const char* acValue);
    void AddFile(const char* acPath, const QvFileInfoEx& zInfo);
    void AddFileFromBuffer(const QvFileInfoEx& zInfo, const void* pBuffer, uint64_t nLength);
    QvFilePackageStreamBuf* GetStreamBuf(const QvFileInfoEx& zInfo);
    void Close();

    // For the member stream buffer.
    QvFilePackageUtil::QvFile& GetFile() { return m_zFile; }
    uint16_t GetSeed() const { return m_usSeed; }
    // Writes a size field at nPosition; acName is the message of a failure.
    void WriteFileSize(uint64_t nPosition, uint64_t nValue, const char* acName);
    // Completes the member whose record starts at nRecord and lists it.
    void PostProcessOfOutput(uint64_t nExtracted, uint64_t nRecord, QvPackagedFileInfo& zInfo);
    void SetStreamOpen(bool bOpen) { m_bStreamOpen = bOpen; }
    // The stream buffer is going away (whether or not it completed its member).
    void ForgetStream(const QvFilePackageStreamBuf* pStream);

private:
    // A member handed to the compressor, waiting to be written.
    struct PendingMember {
        QvPackagedFileInfo zInfo;
        uint64_t nExtracted = 0;
        // The bytes copied into memory for it.
        uint64_t nCopied = 0;
        QvMemberCompressor::MemberPtr pMember;
    };

    void AddFileImpl(const QvFileInfoEx& zInfo, QvBufferChainElement& zSource, uint64_t nExtracted);
    // Whether a compressed member of this size goes to the compressor (the
    // stored data of one are kept in memory until written).
    bool IsConcurrent(const QvFileInfoEx& zInfo, uint64_t nSize) const;
    // Registers the member, has fnSource (Member&) give it its bytes (an
    // open file or a copy) and answer their count, and hands it to the
    // compressor.
    template <class F>
    void SubmitMember(const QvFileInfoEx& zInfo, F&& fnSource);
    // Writes the members the compressor finished, in their order: with
    // bAll every pending one, else those done and as many as bring the
    // pending ones back within bounds.
    void WritePendingMembers(bool bAll);
    void WritePendingMember(PendingMember& zPending);
    // VerifyFileName, then registers the id (104 when registered before).
    void CheckFileId(const QvFileInfoEx& zInfo);
    void PreProcessOfOutput(const QvFileInfoEx& zInfo, QvPackagedFileInfo& zPackaged);
    void VerifyFileName(const std::string& strId) const;
    // Refuses a member while a stream is open or after the package was given up.
    void CheckMemberAllowed(const char* acFunction) const;
    // A member broke off or the footer failed: the file is dropped and every
    // later member and Close fail with the code.
    void GiveUp(int32_t iCode);

    std::string m_strPath;
    uint16_t m_usVersion = 0;
    bool m_bInverted = false;
    uint16_t m_usSeed = 0;
    QvReplacingOutput m_zOutput;
    QvFilePackageUtil::QvFile m_zFile;
    QvFilePackageFooter m_zFooter;
    bool m_bStreamOpen = false;
    QvFilePackageStreamBuf* m_pOpenStream = nullptr;
    std::set<std::string> m_setRegisteredIds;
    bool m_bOpened = false;
    int32_t m_iGivenUpCode = 0;
    std::deque<PendingMember> m_dequePending;
    uint64_t m_nPendingBytes = 0;
    uint32_t m_nCompressionThreads = 0;
    // Declared last: its workers stop before anything they could see goes.
    std::unique_ptr<QvMemberCompressor> m_pCompressor;
};

#endif
