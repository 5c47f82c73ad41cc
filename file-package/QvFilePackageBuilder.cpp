#include "file-package/QvFilePackageBuilder.h"

#include "file-package/QvBufferChain.h"
#include "file-package/QvFilePackageBuilderImpl.h"
#include "file-package/QvFilePackageFormat.h"
#include "file-package/QvFilePackageGuard.h"
#include "file-package/QvFilePackageStreamBuf.h"
#include "file-package/QvXer.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>

#include <unistd.h>

using namespace QvFilePackageUtil;
using namespace QvFilePackageFormat;

namespace {

const char* const OPEN = "QvFilePackageBuilderImpl::Open";
const char* const ADD_FILE_IMPL = "QvFilePackageBuilderImpl::AddFileImpl";
const char* const SUBMIT_MEMBER = "QvFilePackageBuilderImpl::SubmitMember";
const char* const CLOSE = "QvFilePackageBuilderImpl::Close";

// The members waiting to be written stay within these bounds (the bytes as
// given, before compression); beyond them the builder waits for the oldest.
const uint64_t MAX_PENDING_BYTES = 64ull << 20;

// Runs body; a failure gives the package up before it leaves.
template <class F, class G>
void st_GiveUpOnFailure(F&& body, G&& fnGiveUp)
{
    try {
        body();
    } catch (const QvFilePackageUtilError& e) {
        fnGiveUp(e.GetErrorCode());
        throw;
    } catch (...) {
        fnGiveUp(QVFP_RC_FOREIGN);
        throw;
    }
}

} // namespace

QvFilePackageBuilderImpl::QvFilePackageBuilderImpl(const char* acPackagePath)
    : m_strPath(acPackagePath != nullptr ? acPackagePath : "")
{
}

QvFilePackageBuilderImpl::~QvFilePackageBuilderImpl()
{
    QvReturnCode([&] { Close(); });
    if (m_pOpenStream != nullptr)
        m_pOpenStream->DetachOwner();
}

void QvFilePackageBuilderImpl::GiveUp(int32_t iCode)
{
    if (m_iGivenUpCode == 0)
        m_iGivenUpCode = iCode != 0 ? iCode : QVFP_RC_FOREIGN;
    m_dequePending.clear();
    m_nPendingBytes = 0;
    m_zFile.Close();
    m_zOutput.Abandon();
}

void QvFilePackageBuilderImpl::CheckMemberAllowed(const char* acFunction) const
{
    if (m_bStreamOpen)
        QvRaise(QVFP_RC_STREAM_OPEN, acFunction, "ostream is open");
    if (m_iGivenUpCode != 0)
        QvRaise(m_iGivenUpCode, acFunction, "package given up");
}

void QvFilePackageBuilderImpl::Open(const QvFilePackageBuilderOption* pOption)
{
    QvRethrowing(OPEN, [&] {
        if (pOption == nullptr)
            QvRaise(QVFP_RC_INVALID_ARGUMENT, OPEN, "null pointer");
        m_usVersion = pOption->m_usVersion;
        m_bInverted = pOption->m_byInvertedFlag != 0;
        m_usSeed = static_cast<uint16_t>(static_cast<uint64_t>(getpid()) + static_cast<uint64_t>(std::time(nullptr)) +
                                         static_cast<uint64_t>(std::clock()));
        if (m_usVersion != 1 && m_usVersion != 2)
            QvRaise(QVFP_RC_INVALID_ARGUMENT, OPEN, "invalid version");
        if (m_bOpened || m_zFile.IsOpened())
            QvRaise(QVFP_RC_OPEN, OPEN, m_strPath.c_str());
        m_zFile.SetRawFileFilter(pOption->m_pRawFileFilter);
        if (!m_zOutput.Begin(m_strPath.c_str()) || m_zFile.OpenWriteMode(m_zOutput.GetWritePath().c_str()) != 0) {
            m_zOutput.Abandon();
            QvRaise(QVFP_RC_OPEN, OPEN, m_strPath.c_str());
        }
        m_bOpened = true;
        st_GiveUpOnFailure(
            [&] {
                if (pOption->m_nCompressionThreads > 1) {
                    // Without threads (none could be started) the members are
                    // compressed one by one.
                    try {
                        m_pCompressor.reset(new QvMemberCompressor(pOption->m_nCompressionThreads));
                        m_nCompressionThreads = pOption->m_nCompressionThreads;
                    } catch (const std::exception&) {
                        m_pCompressor.reset();
                    }
                }
                if (m_usVersion == 1)
                    m_zFile.SetMaxFileSize(MAX_FILE_SIZE_VERSION1);
                char acHeader[HEADER_TEXT_SIZE] = {};
                std::snprintf(acHeader, sizeof(acHeader), HEADER_TEXT_FORMAT, static_cast<int>(m_usVersion));
                if (m_zFile.WriteBuf(acHeader, HEADER_TEXT_SIZE) != 0)
                    QvRaise(QVFP_RC_WRITE, OPEN, "header");
                if (m_zFile.WriteWord(m_usVersion) != 0)
                    QvRaise(QVFP_RC_WRITE, OPEN, "version");
                if (m_zFile.WriteByte(m_bInverted ? 1 : 0) != 0)
                    QvRaise(QVFP_RC_WRITE, OPEN, "");
                if (m_zFile.WriteWord(m_usSeed) != 0)
                    QvRaise(QVFP_RC_WRITE, OPEN, "");
                m_zFile.SetInvertedFlag(m_bInverted);
            },
            [this](int32_t iCode) { GiveUp(iCode); });
    });
}

void QvFilePackageBuilderImpl::SetMainFile(const char* acId)
{
    static const char* const FN = "QvFilePackageBuilderImpl::SetMainFile";
    QvRethrowing(FN, [&] {
        if (acId == nullptr)
            QvRaise(QVFP_RC_INVALID_ARGUMENT, FN, "null pointer");
        // A text the footer cannot carry would make the package unreadable.
        if (!QvXer::IsXmlText(acId))
            QvRaise(QVFP_RC_INVALID_ARGUMENT, FN, "invalid main file id");
        m_zFooter.SetMainFileId(acId);
    });
}

void QvFilePackageBuilderImpl::AddAttribute(const char* acKey, const char* acValue)
{
    static const char* const FN = "QvFilePackageBuilderImpl::AddAttribute";
    QvRethrowing(FN, [&] {
        if (acKey == nullptr || acValue == nullptr)
            QvRaise(QVFP_RC_INVALID_ARGUMENT, FN, "null pointer");
        // The footer's root element carries the attributes beside mainfile and
        // contents_size: a name it cannot carry, or carries twice, would make
        // the footer unreadable.
        const std::string strKey(acKey);
        if (!QvXer::IsXmlName(strKey) || !QvXer::IsXmlText(acValue))
            QvRaise(QVFP_RC_INVALID_ARGUMENT, FN, "invalid attribute");
        if (strKey == "mainfile" || strKey == "contents_size" || !m_zFooter.AddAttribute(strKey, acValue))
            QvRaise(QVFP_RC_INVALID_ARGUMENT, FN, "attribute already exists");
    });
}

void QvFilePackageBuilderImpl::AddFile(const char* acPath, const QvFileInfoEx& zInfo)
{
    static const char* const FN = "QvFilePackageBuilderImpl::AddFile";
    QvRethrowing(FN, [&] {
        std::unique_ptr<QvFile> pSourceFile(new QvFile);
        if (acPath == nullptr || pSourceFile->OpenReadMode(acPath) != 0)
            QvRaise(QVFP_RC_OPEN, FN, "while opening file to add to package");
        const uint64_t nSize = pSourceFile->GetFileSize();
        if (IsConcurrent(zInfo, nSize)) {
            // A worker reads the file, through the descriptor opened here.
            SubmitMember(zInfo, [&](QvMemberCompressor::Member& zMember) {
                zMember.pSourceFile = std::move(pSourceFile);
                zMember.nSourceSize = nSize;
                return nSize;
            });
            return;
        }
        QvFileBufferChainElement zSource;
        zSource.SetFile(pSourceFile.get(), nSize);
        AddFileImpl(zInfo, zSource, nSize);
    });
}

void QvFilePackageBuilderImpl::AddFileFromBuffer(const QvFileInfoEx& zInfo, const void* pBuffer, uint64_t nLength)
{
    static const char* const FN = "QvFilePackageBuilderImpl::AddFileFromBuffer";
    QvRethrowing(FN, [&] {
        if (pBuffer == nullptr && nLength > 0)
            QvRaise(QVFP_RC_INVALID_ARGUMENT, FN, "null pointer");
        if (IsConcurrent(zInfo, nLength)) {
            // The caller may reuse the buffer once this returns.
            SubmitMember(zInfo, [&](QvMemberCompressor::Member& zMember) {
                zMember.vecBytes.resize(static_cast<size_t>(nLength));
                if (nLength > 0)
                    std::memcpy(zMember.vecBytes.data(), pBuffer, static_cast<size_t>(nLength));
                return nLength;
            });
            return;
        }
        QvPlainBufferChainElement zSource;
        zSource.SetBuffer(pBuffer, nLength);
        AddFileImpl(zInfo, zSource, nLength);
    });
}

void QvFilePackageBuilderImpl::AddFileImpl(const QvFileInfoEx& zInfo, QvBufferChainElement& zSource,
                                           uint64_t nExtracted)
{
    QvRethrowing(ADD_FILE_IMPL, [&] {
        CheckMemberAllowed(ADD_FILE_IMPL);
        // The members before it go first.
        st_GiveUpOnFailure([&] { WritePendingMembers(true); }, [this](int32_t iCode) { GiveUp(iCode); });
        QvPackagedFileInfo zPackaged(zInfo);
        PreProcessOfOutput(zInfo, zPackaged);
        // From here on the record is begun: a failure leaves it unfinished.
        st_GiveUpOnFailure(
            [&] {
                std::unique_ptr<QvEncodingBufferChainElement> pEncoding;
                std::unique_ptr<QvCompressionBufferChainElement> pCompression;
                QvFileBufferChainTerminalElement zTerminal(&m_zFile);
                QvBufferChainElement* pTop = &zSource;
                if (zPackaged.IsEncryption()) {
                    pEncoding.reset(new QvEncodingBufferChainElement(m_usSeed));
                    pEncoding->SetSource(pTop);
                    pTop = pEncoding.get();
                }
                if (zPackaged.IsCompress()) {
                    pCompression.reset(new QvCompressionBufferChainElement);
                    pCompression->SetSource(pTop);
                    pTop = pCompression.get();
                }
                zTerminal.SetSource(pTop);

                const uint64_t nRecord = m_zFile.GetCurrentPosition();
                WriteFileSize(nRecord, 0, "failed to write section length");
                if (pCompression != nullptr) {
                    pCompression->Initialize();
                    WriteFileSize(m_zFile.GetCurrentPosition(), 0, "failed to write extracted length");
                }
                zTerminal.Output();
                if (pCompression != nullptr)
                    pCompression->Terminate();
                PostProcessOfOutput(nExtracted, nRecord, zPackaged);
            },
            [this](int32_t iCode) { GiveUp(iCode); });
    });
}

bool QvFilePackageBuilderImpl::IsConcurrent(const QvFileInfoEx& zInfo, uint64_t nSize) const
{
    return m_pCompressor != nullptr && zInfo.IsCompress() && nSize <= QvFilePackageBuilder::MAX_CONCURRENT_MEMBER;
}

template <class F>
void QvFilePackageBuilderImpl::SubmitMember(const QvFileInfoEx& zInfo, F&& fnSource)
{
    QvRethrowing(SUBMIT_MEMBER, [&] {
        CheckMemberAllowed(SUBMIT_MEMBER);
        CheckFileId(zInfo);
        // From here on the member is taken: a failure gives the package up,
        // as a member that broke off does.
        st_GiveUpOnFailure(
            [&] {
                const QvMemberCompressor::MemberPtr pMember = std::make_shared<QvMemberCompressor::Member>();
                const uint64_t nSize = fnSource(*pMember);
                QvMemberCompressor::ReserveStored(*pMember, nSize);
                pMember->bEncryption = zInfo.IsEncryption();
                pMember->usSeed = m_usSeed;
                PendingMember zPending;
                zPending.zInfo = QvPackagedFileInfo(zInfo);
                zPending.nExtracted = nSize;
                zPending.nCopied = pMember->vecBytes.size();
                zPending.pMember = pMember;
                m_dequePending.push_back(std::move(zPending));
                m_nPendingBytes += pMember->vecBytes.size();
                m_pCompressor->Submit(pMember);
                WritePendingMembers(false);
            },
            [this](int32_t iCode) { GiveUp(iCode); });
    });
}

void QvFilePackageBuilderImpl::WritePendingMembers(bool bAll)
{
    // Enough members wait for the workers to stay busy while the oldest is
    // written, and no more.
    const size_t nMaxPending = static_cast<size_t>(m_nCompressionThreads) + 1;
    while (!m_dequePending.empty()) {
        const QvMemberCompressor::MemberPtr& pOldest = m_dequePending.front().pMember;
        const bool bOverBounds = m_dequePending.size() > nMaxPending || m_nPendingBytes > MAX_PENDING_BYTES;
        if (!bAll && !bOverBounds && !m_pCompressor->IsDone(pOldest))
            return;
        m_pCompressor->Wait(pOldest);
        PendingMember zPending = std::move(m_dequePending.front());
        m_dequePending.pop_front();
        m_nPendingBytes -= zPending.nCopied;
        WritePendingMember(zPending);
    }
}

void QvFilePackageBuilderImpl::WritePendingMember(PendingMember& zPending)
{
    QvRethrowing(ADD_FILE_IMPL, [&] {
        const QvMemberCompressor::Member& zMember = *zPending.pMember;
        if (zMember.iCode != 0)
            QvRaise(zMember.iCode, ADD_FILE_IMPL, zMember.strText.c_str());
        // The record as AddFileImpl writes it, with the stored data made
        // beforehand.
        const uint64_t nRecord = m_zFile.GetCurrentPosition();
        zPending.zInfo.SetAddress(nRecord);
        WriteFileSize(nRecord, 0, "failed to write section length");
        WriteFileSize(m_zFile.GetCurrentPosition(), 0, "failed to write extracted length");
        QvPlainBufferChainElement zStored;
        zStored.SetBuffer(zMember.vecStored.data(), zMember.vecStored.size());
        QvFileBufferChainTerminalElement zTerminal(&m_zFile);
        zTerminal.SetSource(&zStored);
        zTerminal.Output();
        zPending.pMember.reset();
        PostProcessOfOutput(zPending.nExtracted, nRecord, zPending.zInfo);
    });
}

void QvFilePackageBuilderImpl::VerifyFileName(const std::string& strId) const
{
    if (const char* acReason = QvCheckFileId(strId))
        QvRaise(QVFP_RC_FILE_ID, "QvFilePackageBuilderImpl::VerifyFileName", acReason);
}

void QvFilePackageBuilderImpl::PreProcessOfOutput(const QvFileInfoEx& zInfo, QvPackagedFileInfo& zPackaged)
{
    static const char* const FN = "QvFilePackageBuilderImpl::PreProcessOfOutput";
    QvRethrowing(FN, [&] {
        CheckFileId(zInfo);
        zPackaged.SetAddress(m_zFile.GetCurrentPosition());
    });
}

void QvFilePackageBuilderImpl::CheckFileId(const QvFileInfoEx& zInfo)
{
    const std::string strId(zInfo.GetId());
    VerifyFileName(strId);
    if (!m_setRegisteredIds.insert(QvFoldFileId(strId)).second)
        QvRaise(QVFP_RC_FILE_ID, "QvFilePackageBuilderImpl::PreProcessOfOutput", "File ID already exists");
}

void QvFilePackageBuilderImpl::WriteFileSize(uint64_t nPosition, uint64_t nValue, const char* acName)
{
    static const char* const FN = "QvFilePackageBuilderImpl::WriteFileSize";
    QvRethrowing(FN, [&] {
        if (m_zFile.JumpTo(nPosition) != 0)
            QvRaise(QVFP_RC_WRITE, FN, "failed to jump to length pos");
        if (m_usVersion == 1) {
            if (nValue > MAX_SIZE_FIELD_VERSION1)
                QvRaise(QVFP_RC_TOO_LARGE, FN, acName);
            if (m_zFile.WriteDWord(static_cast<uint32_t>(nValue)) != 0)
                QvRaise(QVFP_RC_WRITE, FN, acName);
        } else if (m_usVersion == 2) {
            if (m_zFile.WriteQWord(nValue) != 0)
                QvRaise(QVFP_RC_WRITE, FN, acName);
        } else {
            GetFormatFileSizeWidth(m_usVersion);
        }
    });
}

void QvFilePackageBuilderImpl::PostProcessOfOutput(uint64_t nExtracted, uint64_t nRecord, QvPackagedFileInfo& zInfo)
{
    static const char* const FN = "QvFilePackageBuilderImpl::PostProcessOfOutput";
    QvRethrowing(FN, [&] {
        uint64_t nEnd = m_zFile.GetCurrentPosition();
        const uint64_t nWidth = GetFormatFileSizeWidth(m_usVersion);
        if (!zInfo.IsCompress() && nEnd - nWidth - nRecord == 0) {
            // A section length of 0 is the terminator, so an empty member
            // cannot be stored plain: it becomes an empty zlib stream, which
            // reads back as the same zero bytes.
            WriteFileSize(nEnd, 0, "failed to write extracted length");
            QvPlainBufferChainElement zEmpty;
            zEmpty.SetBuffer(nullptr, 0);
            QvCompressionBufferChainElement zCompression;
            zCompression.SetSource(&zEmpty);
            QvFileBufferChainTerminalElement zTerminal(&m_zFile);
            zTerminal.SetSource(&zCompression);
            zCompression.Initialize();
            zTerminal.Output();
            zCompression.Terminate();
            zInfo.SetCompress(true);
            nEnd = m_zFile.GetCurrentPosition();
        }
        if (zInfo.IsCompress())
            WriteFileSize(nRecord + nWidth, nExtracted, "failed to write extracted length");
        WriteFileSize(nRecord, nEnd - nWidth - nRecord, "failed to write section length");
        if (m_zFile.JumpToEnd() != 0)
            QvRaise(QVFP_RC_WRITE, FN, "failed to jump to end");
        zInfo.SetSectionLength(nEnd - nWidth - nRecord);
        m_zFooter.AddFileInfo(zInfo);
    });
}

QvFilePackageStreamBuf* QvFilePackageBuilderImpl::GetStreamBuf(const QvFileInfoEx& zInfo)
{
    static const char* const FN = "QvFilePackageBuilderImpl::GetStreamBuf";
    return QvRethrowing(FN, [&] {
        CheckMemberAllowed(FN);
        st_GiveUpOnFailure([&] { WritePendingMembers(true); }, [this](int32_t iCode) { GiveUp(iCode); });
        QvPackagedFileInfo zPackaged(zInfo);
        PreProcessOfOutput(zInfo, zPackaged);
        QvFilePackageStreamBuf* pStream = nullptr;
        st_GiveUpOnFailure([&] { pStream = new QvFilePackageStreamBuf(this, zPackaged); },
                           [this](int32_t iCode) { GiveUp(iCode); });
        m_bStreamOpen = true;
        m_pOpenStream = pStream;
        return pStream;
    });
}

void QvFilePackageBuilderImpl::ForgetStream(const QvFilePackageStreamBuf* pStream)
{
    if (m_pOpenStream == pStream)
        m_pOpenStream = nullptr;
}

void QvFilePackageBuilderImpl::Close()
{
    QvRethrowing(CLOSE, [&] {
        if (m_bStreamOpen)
            QvRaise(QVFP_RC_STREAM_OPEN, CLOSE, "ostream is open");
        if (m_iGivenUpCode != 0)
            QvRaise(m_iGivenUpCode, CLOSE, "package given up");
        if (!m_zFile.IsOpened())
            return;
        st_GiveUpOnFailure(
            [&] {
                WritePendingMembers(true);
                const std::string strText = m_zFooter.Serialize(m_zFile.GetCurrentPosition());
                QvFileInfoEx zFooterInfo;
                zFooterInfo.SetId(FOOTER_ID);
                zFooterInfo.SetText(true);
                zFooterInfo.SetEncryption(true);
                zFooterInfo.SetCompress(false);
                AddFileFromBuffer(zFooterInfo, strText.data(), strText.size());
                const int iTerminator = m_usVersion == 1 ? m_zFile.WriteDWord(0) : m_zFile.WriteQWord(0);
                if (iTerminator != 0)
                    QvRaise(QVFP_RC_WRITE, CLOSE, "footer last");
                if (m_zFile.Close() != 0)
                    QvRaise(QVFP_RC_WRITE, CLOSE, "close");
                if (!m_zOutput.Commit())
                    QvRaise(QVFP_RC_WRITE, CLOSE, "rename");
            },
            [this](int32_t iCode) { GiveUp(iCode); });
    });
}

// ---------------------------------------------------------------------------

QvFilePackageBuilder::QvFilePackageBuilder(const char* acPackagePath)
    : m_pImpl(new QvFilePackageBuilderImpl(acPackagePath))
{
}

QvFilePackageBuilder::~QvFilePackageBuilder() = default;

int QvFilePackageBuilder::Open(const QvFilePackageBuilderOption* pOption)
{
    return QvReturnCode([&] { m_pImpl->Open(pOption); });
}

int QvFilePackageBuilder::SetMainFile(const char* acId)
{
    return QvReturnCode([&] { m_pImpl->SetMainFile(acId); });
}

int QvFilePackageBuilder::AddAttribute(const char* acKey, const char* acValue)
{
    return QvReturnCode([&] { m_pImpl->AddAttribute(acKey, acValue); });
}

int QvFilePackageBuilder::AddFile(const char* acPath, const QvFileInfoEx& zInfo)
{
    return QvReturnCode([&] { m_pImpl->AddFile(acPath, zInfo); });
}

int QvFilePackageBuilder::AddFileFromBuffer(const QvFileInfoEx& zInfo, const void* pBuffer, uint64_t nLength)
{
    return QvReturnCode([&] { m_pImpl->AddFileFromBuffer(zInfo, pBuffer, nLength); });
}

int QvFilePackageBuilder::GetStreamBuf(const QvFileInfoEx& zInfo, QvFilePackageStreamBuf** ppStreamBuf)
{
    if (ppStreamBuf == nullptr)
        return QVFP_RC_INVALID_ARGUMENT;
    *ppStreamBuf = nullptr;
    return QvReturnCode([&] { *ppStreamBuf = m_pImpl->GetStreamBuf(zInfo); });
}

int QvFilePackageBuilder::Close()
{
    return QvReturnCode([&] { m_pImpl->Close(); });
}
