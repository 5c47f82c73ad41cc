/*
 * Serves the members of a package to the document reader, either as a stream or as files unpacked
 * into a temporary directory. Initialize has to come first, since it opens the extractor and the
 * directory that the other calls rely on. Streams come from OpenStreamBuf, which CheckMember and
 * the block-wise copy share; unpacked files go through GetFile, with MakeTempFilePath choosing the
 * place for OpenFile and UnpackMainFile. Stored files keep a counted pointer to the storage and
 * fetch the bytes only when they are copied.
 */
#include "vuq_qox3/xml/MvqFileStorage.h"

#include "file-package/QvFilePackageStreamBuf.h"
#include "file-package/QvMemberCheckAhead.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuFile.h"
#include "mox_utility/file/KxuFilePath.h"
#include "vuq_qox3/xml/KelPlainFileName.h"

#include <memory>

namespace vuq {

namespace {

const char TEMP_DIR_KEY[] = "VUQ_TEMP_DIR";
// The size of one read, shared by the check of a member and the block-wise copy.
const size_t COPY_BLOCK_SIZE = 1024;

// The extractor is given member names in the ANSI code page, while ids arrive in the current
// character-set mode. Calls that pass an id to the extractor convert it here first.
std::string st_ToAcp(const std::string& strText)
{
    return KxuString(strText, KxuString::GetCurrentCharSetMode()).GetAcpString();
}

} // namespace

MvqFileStorage::MvqFileStorage(const std::string& strPackagePath)
    : m_strPackagePath(strPackagePath), m_zExtractor(KxuSystemPath(strPackagePath).c_str()),
      m_zTempDir(KxuString(TEMP_DIR_KEY, KxuString::GetCurrentCharSetMode()))
{
}

// Calls Close even when a caller has already done so.
MvqFileStorage::~MvqFileStorage() noexcept(false)
{
    KXU_GUARD_RC("~MvqFileStorage", false, [&] {
        if (Close() != 0)
            KxuErrorLog::ErrorPush("~MvqFileStorage", 0, "Close", __FILE__, __LINE__);
        return true;
    });
}

void MvqFileStorage::Initialize()
{
    KXU_GUARD("MvqFileStorage::Initialize", [&] {
        QvFilePackageExtractorOption zOption;
        const char* acKeyText = KelTemporaryEncryptedQoxFilter::GetKeyTextFromEnvironment();
        if (acKeyText != nullptr) {
            // The key must be in the filter before the package is opened with it. The filter is a
            // member and not a local, because the extractor goes on using it after this call.
            m_zFilter.SetKey(acKeyText);
            zOption.m_pRawFileFilter = &m_zFilter;
            m_bFiltered = true;
        }
        // The package is opened first, so a package that cannot be opened leaves no temporary
        // directory behind.
        if (m_zExtractor.Open(&zOption) != 0)
            throw KxuRuntimeErrorWithMsg("Failed to Start Unpacking", __FILE__, __LINE__);
        m_zTempDir.Open();
        KXU_ASSERT(m_zTempDir.IsOpened());
    });
}

void MvqFileStorage::GetFile(const std::string& strFileId, const std::string& strDstPath)
{
    KXU_GUARD("MvqFileStorage::GetFile", [&] {
        KXU_ASSERT(!strFileId.empty());
        KXU_ASSERT(!strDstPath.empty());
        // The id goes in as a member name and the destination as a system path, each with its own
        // conversion.
        if (m_zExtractor.ExtractFile(st_ToAcp(strFileId).c_str(), KxuSystemPath(strDstPath).c_str()) != 0)
            throw KxuRuntimeErrorWithMsg("Failed to Unpack File", __FILE__, __LINE__);
    });
}

KxuRefCountPtr<mox::KxmAbstractStoredFile> MvqFileStorage::GetAbstractStoredFile(const std::string& strFileId)
{
    return KXU_GUARD("MvqFileStorage::GetAbstractStoredFile", [&] {
        KXU_ASSERT(!strFileId.empty());
        // Runs before the stored file is made, so a damaged member fails here and not at the first
        // copy.
        CheckMember(strFileId);
        // The stored file takes a share of this storage through "this", so the storage must itself
        // be managed by counted pointers.
        return KxuRefCountPtr<mox::KxmAbstractStoredFile>(new MvqStoredFile(MvqFileStoragePtr(this), strFileId));
    });
}

void MvqFileStorage::CheckMember(const std::string& strFileId)
{
    KXU_GUARD("MvqFileStorage::CheckMember", [&] {
        // A member that cannot be unpacked would fail only when it is
        // loaded, long after the package has been read: it fails the read.
        QvMemberCheckAhead* pzAhead = m_bFiltered ? nullptr : QvMemberCheckAhead::Current();
        const bool bFoundWhole = pzAhead != nullptr && pzAhead->Ask(KxuSystemPath(m_strPackagePath),
                                                                    st_ToAcp(strFileId)) == QvMemberCheckAhead::WHOLE;
        // Replaces whatever was thrown while opening or reading, such as "Failed to open
        // streambuf", by one message for the caller.
        try {
            // Opened even when a worker found the member whole in this very
            // file, so that a member the package cannot serve now fails as
            // before.
            const std::unique_ptr<std::streambuf> pzBuf(OpenStreamBuf(strFileId));
            if (!bFoundWhole) {
                char acBlock[COPY_BLOCK_SIZE];
                // The bytes are dropped; reading to the end is what makes the whole member be
                // unpacked. A member of 2500 bytes takes reads of 1024, 1024 and 452, and the next
                // one returns 0.
                while (pzBuf->sgetn(acBlock, sizeof(acBlock)) > 0) {
                }
            }
        } catch (...) {
            throw KxuRuntimeErrorWithMsg("Failed to Unpack File", __FILE__, __LINE__);
        }
    });
}

std::FILE* MvqFileStorage::OpenFile(const std::string& strFileId)
{
    return KXU_GUARD("MvqFileStorage::OpenFile", [&] {
        // The id is checked before anything is unpacked, so a refused name leaves no file.
        const std::string strPath = MakeTempFilePath(strFileId);
        GetFile(strFileId, strPath);
        // The storage keeps no record of the handle, so closing it is up to the caller.
        return mog_fopen(strPath.c_str(), "r");
    });
}

std::streambuf* MvqFileStorage::OpenStreamBuf(const std::string& strFileId)
{
    return KXU_GUARD("MvqFileStorage::OpenStreamBuf", [&] {
        KXU_ASSERT(!strFileId.empty());
        QvFilePackageStreamBuf* pzBuf = nullptr;
        // A null buffer counts as a failure even when the extractor reports success.
        if (m_zExtractor.GetStreamBuf(st_ToAcp(strFileId).c_str(), &pzBuf) != 0 || pzBuf == nullptr)
            throw KxuRuntimeErrorWithMsg("Failed to open streambuf", __FILE__, __LINE__);
        return static_cast<std::streambuf*>(pzBuf);
    });
}

std::string MvqFileStorage::MakeTempFilePath(const std::string& strFileId) const
{
    return KXU_GUARD("MvqFileStorage::MakeTempFilePath", [&] {
        // The package names the file: it stays inside the directory.
        KelCheckPlainFileName(strFileId);
        KxuFilePath zPath(m_zTempDir.GetDirectoryPath());
        zPath.AppendName(strFileId);
        return zPath.GetDirectory() + zPath.GetFileName();
    });
}

std::string MvqFileStorage::UnpackMainFile()
{
    return KXU_GUARD("MvqFileStorage::UnpackMainFile", [&] {
        const std::string strMainId = m_zExtractor.GetMainFileId();
        // The main member gets no exception: its id comes from the package too and passes the same
        // name check.
        const std::string strPath = MakeTempFilePath(strMainId);
        GetFile(strMainId, strPath);
        return strPath;
    });
}

int MvqFileStorage::Close()
{
    return KXU_GUARD("MvqFileStorage::Close", [&] {
        // Paths returned by UnpackMainFile or MakeTempFilePath lead nowhere after this.
        m_zTempDir.Close();
        return m_zExtractor.Close();
    });
}

MvqStoredFile::~MvqStoredFile() noexcept(false) = default;

// Tells only that there is a storage and an id; it does not ask the package about the member.
bool MvqStoredFile::IsAvailable() const
{
    return !m_pzStorage.IsNull() && !m_strFileId.empty();
}

// Streams the member without a temporary file, so ids that are not plain file names can be copied
// this way.
void MvqStoredFile::CopyTo(mox::KxuFile* pzDestinationFile)
{
    KXU_GUARD("MvqStoredFile::CopyTo", [&] {
        KXU_ASSERT(IsAvailable());
        KXU_ASSERT(pzDestinationFile != 0);
        const std::unique_ptr<std::streambuf> pzBuf(m_pzStorage->OpenStreamBuf(m_strFileId));
        char acBlock[COPY_BLOCK_SIZE];
        for (;;) {
            const std::streamsize n = pzBuf->sgetn(acBlock, sizeof(acBlock));
            if (n <= 0)
                break;
            // Writes just the bytes that were read, because the last block is usually shorter than
            // the buffer.
            pzDestinationFile->OnWrite(acBlock, static_cast<uint64_t>(n));
        }
    });
}

void MvqStoredFile::CopyTo(const std::string& strDestinationPath)
{
    KXU_GUARD("MvqStoredFile::CopyTo", [&] {
        KXU_ASSERT(IsAvailable());
        // Leaves the writing to the extractor, which unpacks directly to the destination and not
        // through the temporary directory.
        m_pzStorage->GetFile(m_strFileId, strDestinationPath);
    });
}

} // namespace vuq
