#include "vuq_qox3/xml/MvqWriterFileStorage.h"

#include "file-package/QvFileInfoEx.h"
#include "file-package/QvFilePackageStreamBuf.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuStreamBufFile.h"
#include "vuq_env/environment/ax_GetNumThreads.h"

#include <algorithm>

namespace vuq {

namespace {

const uint8_t HEADER_FLAG = 1;

// Compressing members is most of the time a package takes; beyond a few
// workers the rest of the write is what is left.
const int MAX_COMPRESSION_THREADS = 4;

QvFileInfoEx st_Info(const std::string& strFileId, bool bCompress, bool bEncryption)
{
    QvFileInfoEx zInfo;
    zInfo.SetId(strFileId.c_str());
    zInfo.SetCompress(bCompress);
    zInfo.SetEncryption(bEncryption);
    return zInfo;
}

// The workers that compress members beside the writer: the kernel's
// thread count, at most MAX_COMPRESSION_THREADS.
uint32_t st_CompressionThreads()
{
    return static_cast<uint32_t>(std::min(ax_GetNumThreads(), MAX_COMPRESSION_THREADS));
}

} // namespace

MvqWriterFileStorage::MvqWriterFileStorage(const std::string& strPackagePath) : m_strPackagePath(strPackagePath) {}

MvqWriterFileStorage::~MvqWriterFileStorage()
{
    if (m_bClosed || m_pzBuilder == nullptr)
        return;
    // Only a write that failed gets here: the package is closed to let the
    // file go, and then given up.
    if (m_pzBuilder->Close() != 0)
        KxuErrorLog::ErrorPush("~MvqWriterFileStorage", 0, "Close", __FILE__, __LINE__);
    m_zOutput.Abandon();
}

void MvqWriterFileStorage::Initialize(const KutVersionInfo& zQoxVersion, int32_t iPackageVersion, bool bPlainMembers)
{
    KXU_GUARD("MvqWriterFileStorage::Initialize", [&] {
        KXU_ASSERT(m_pzBuilder == nullptr);
        QvFilePackageBuilderOption zOption;
        zOption.m_usVersion = static_cast<uint16_t>(iPackageVersion);
        zOption.m_byInvertedFlag = HEADER_FLAG;
        zOption.m_nCompressionThreads = st_CompressionThreads();
        m_nCompressionThreads = zOption.m_nCompressionThreads;
        // The key is read at run time only and kept nowhere but as its hash.
        const char* acKeyText = KelTemporaryEncryptedQoxFilter::GetKeyTextFromEnvironment();
        if (acKeyText != nullptr) {
            m_zFilter.SetKey(acKeyText);
            zOption.m_pRawFileFilter = &m_zFilter;
        }
        // The package is built under a name of its own beside the path.
        const std::string strSystemPath = KxuSystemPath(m_strPackagePath);
        if (strSystemPath.empty() || !m_zOutput.Begin(strSystemPath.c_str()))
            throw KxuRuntimeErrorWithMsg("QvFilePackageBuilder::Open", __FILE__, __LINE__);
        m_pzBuilder.reset(new QvFilePackageBuilder(m_zOutput.GetWritePath().c_str()));
        if (m_pzBuilder->Open(&zOption) != 0)
            throw KxuRuntimeErrorWithMsg("QvFilePackageBuilder::Open", __FILE__, __LINE__);
        m_zQoxVersion = zQoxVersion;
        m_byPlainMembers = bPlainMembers ? 1 : 0;
    });
}

void MvqWriterFileStorage::AddFile(const std::string& strFileId, const mox::KxmAbstractStoredFilePtr& pzSrcFile)
{
    KXU_GUARD("MvqWriterFileStorage::AddFile",
              [&] { AddFileImpl(strFileId, pzSrcFile, !IsPlainMembers(), !IsPlainMembers()); });
}

void MvqWriterFileStorage::AddFile(const std::string& strFileId, const std::string& strFilePathToBeAdded)
{
    KXU_GUARD("MvqWriterFileStorage::AddFile", [&] {
        KXU_ASSERT(!strFilePathToBeAdded.empty());
        const mox::KxmAbstractStoredFilePtr pzSrcFile(mox::KxmFullPathStoredFile::Create(strFilePathToBeAdded).Get());
        AddFileImpl(strFileId, pzSrcFile, !IsPlainMembers(), !IsPlainMembers());
    });
}

void MvqWriterFileStorage::AddFileImpl(const std::string& strFileId, const mox::KxmAbstractStoredFilePtr& pzSrcFile,
                                       bool bCompress, bool bEncryption)
{
    KXU_GUARD("MvqWriterFileStorage::AddFileImpl", [&] {
        KXU_ASSERT(!strFileId.empty());
        KXU_ASSERT(!pzSrcFile.IsNull());
        KXU_ASSERT(m_pzBuilder != nullptr);
        const QvFileInfoEx zInfo = st_Info(strFileId, bCompress, bEncryption);
        // A file on disk goes to the builder whole, which compresses it on
        // a worker while the writer goes on. The stored files of unloaded
        // comp reps are replaced by new files, never rewritten, so the
        // descriptor the builder keeps reads what was stored.
        const auto* pzPathFile = dynamic_cast<const mox::KxmFullPathStoredFile*>(pzSrcFile.Get());
        if (bCompress && m_nCompressionThreads > 1 && pzPathFile != nullptr) {
            KxuString strPath(pzPathFile->GetPath());
            if (m_pzBuilder->AddFile(KxuSystemPath(strPath.GetString()).c_str(), zInfo) != 0)
                throw KxuRuntimeErrorWithMsg("QvFilePackageBuilder::AddFile", __FILE__, __LINE__);
            return;
        }
        QvFilePackageStreamBuf* pzBuf = nullptr;
        if (m_pzBuilder->GetStreamBuf(zInfo, &pzBuf) != 0 || pzBuf == nullptr)
            throw KxuRuntimeErrorWithMsg("QvFilePackageBuilder::GetStreamBuf", __FILE__, __LINE__);
        mox::KxuStreamBufFile zMember(pzBuf);
        pzSrcFile->CopyTo(&zMember);
        // Ends the member; a member that broke off fails here.
        zMember.Close();
    });
}

std::streambuf* MvqWriterFileStorage::OpenStreamBuf(const std::string& strFileId)
{
    return KXU_GUARD("MvqWriterFileStorage::OpenStreamBuf", [&] {
        KXU_ASSERT(!strFileId.empty());
        KXU_ASSERT(m_pzBuilder != nullptr);
        QvFilePackageStreamBuf* pzBuf = nullptr;
        if (m_pzBuilder->GetStreamBuf(st_Info(strFileId, !IsPlainMembers(), !IsPlainMembers()), &pzBuf) != 0 ||
            pzBuf == nullptr)
            throw KxuRuntimeErrorWithMsg("QvFilePackageBuilder::AddFile", __FILE__, __LINE__);
        return static_cast<std::streambuf*>(pzBuf);
    });
}

void MvqWriterFileStorage::PackMainFile(const std::string& strFileId, const std::string& strFilePath)
{
    KXU_GUARD("MvqWriterFileStorage::PackMainFile", [&] {
        KXU_ASSERT(!strFilePath.empty());
        const mox::KxmAbstractStoredFilePtr pzSrcFile(mox::KxmFullPathStoredFile::Create(strFilePath).Get());
        AddFileImpl(strFileId, pzSrcFile, true, true);
        if (m_pzBuilder->SetMainFile(strFileId.c_str()) != 0)
            throw KxuRuntimeErrorWithMsg("QvFilePackageBuilder::SetMainFileId", __FILE__, __LINE__);
    });
}

int MvqWriterFileStorage::AddAttribute(const std::string& strKey, const std::string& strValue)
{
    KXU_ASSERT(m_pzBuilder != nullptr);
    return m_pzBuilder->AddAttribute(strKey.c_str(), strValue.c_str());
}

int MvqWriterFileStorage::Close()
{
    return KXU_GUARD("MvqWriterFileStorage::Close", [&] {
        if (m_bClosed || m_pzBuilder == nullptr)
            return 0;
        m_bClosed = true;
        int iResult = m_pzBuilder->Close();
        if (iResult == 0 && !m_zOutput.Commit())
            iResult = QvFilePackageUtil::QVFP_RC_CLOSE;
        if (iResult != 0)
            m_zOutput.Abandon();
        return iResult;
    });
}

} // namespace vuq
