/*
 * Keeps file content either in memory or as a path, and copies it out to an open file or to
 * another path. A copy to a path goes through KxmStoreOutputFile: Open makes a temporary file,
 * MogCopyFile fills it and Commit renames it into place. Leaving before Commit, by a throw for
 * instance, discards the temporary file. The memory form has a single file position, which both of
 * its CopyTo methods rewind first.
 */
#include "mox_model/archive/KxmStoredFile.h"

#include "mox_model/archive/KxmStoreFileOpen.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/file/KxuStdioFile.h"
#include "mox_utility/file/MogFileUtil.h"

namespace mox {

namespace {

const uint64_t kMemFileGrowth = 1024;

} // namespace

KxmAbstractStoredFile::~KxmAbstractStoredFile() = default;

// --- KxmMemoryStoredFile -----------------------------------------------------------

KxmMemoryStoredFile::KxmMemoryStoredFile() : m_pzMemFile(std::make_unique<KxuMemFile>(kMemFileGrowth, nullptr)) {}

KxmMemoryStoredFile::~KxmMemoryStoredFile() = default;

KxmMemoryStoredFilePtr KxmMemoryStoredFile::Create(KxuFile* pzSource)
{
    return KXU_GUARD("KxmMemoryStoredFile::Create", [&] {
        KxmMemoryStoredFilePtr pzStored(new KxmMemoryStoredFile);
        MogCopyFile(pzSource, pzStored->m_pzMemFile.get());
        return pzStored;
    });
}

KxmMemoryStoredFilePtr KxmMemoryStoredFile::Create(KxmAbstractStoredFilePtr pzSource)
{
    return KXU_GUARD("KxmMemoryStoredFile::Create", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        KxmMemoryStoredFilePtr pzStored(new KxmMemoryStoredFile);
        pzSource->CopyTo(pzStored->m_pzMemFile.get());
        // Released only after the copy, since this may be the last reference and CopyTo needs the
        // source alive.
        pzSource.Reset();
        return pzStored;
    });
}

bool KxmMemoryStoredFile::IsAvailable() const
{
    return m_pzMemFile != nullptr;
}

void KxmMemoryStoredFile::CopyTo(KxuFile* pzDestinationFile)
{
    KXU_GUARD("KxmMemoryStoredFile::CopyTo", [&] {
        KXU_ASSERT(IsAvailable());
        KXU_ASSERT(pzDestinationFile != NULL);
        // Create leaves the position behind the copied bytes, and so does an earlier CopyTo;
        // without the rewind a second copy would start at the end and come out empty.
        m_pzMemFile->OnSeek(0, KxuFile::FROM_BEGIN);
        MogCopyFile(m_pzMemFile.get(), pzDestinationFile);
    });
}

void KxmMemoryStoredFile::CopyTo(const std::string& strDestinationPath)
{
    KXU_GUARD("KxmMemoryStoredFile::CopyTo", [&] {
        KXU_ASSERT(IsAvailable());
        KXU_ASSERT(!strDestinationPath.empty());
        m_pzMemFile->OnSeek(0, KxuFile::FROM_BEGIN);
        KxmStoreOutputFile zDstFile;
        if (!zDstFile.Open(strDestinationPath)) {
            KXU_THROW("zDstFile.IsOpened()");
        }
        // If the copy throws, zDstFile's destructor removes the temporary file and a file already
        // at the destination stays as it was.
        MogCopyFile(m_pzMemFile.get(), zDstFile.GetFile());
        zDstFile.Commit();
    });
}

// --- KxmFullPathStoredFile --------------------------------------------------------

KxmFullPathStoredFile::KxmFullPathStoredFile(const std::string& strPath)
    : m_strPath(strPath, KxuString::GetCurrentCharSetMode())
{
}

KxmFullPathStoredFile::~KxmFullPathStoredFile() = default;

KxuRefCountPtr<KxmFullPathStoredFile> KxmFullPathStoredFile::Create(const std::string& strPath)
{
    return KXU_GUARD("KxmFullPathStoredFile::Create",
                     [&] { return KxuRefCountPtr<KxmFullPathStoredFile>(new KxmFullPathStoredFile(strPath)); });
}

bool KxmFullPathStoredFile::IsAvailable() const
{
    // Tests the path text only; a file missing on disk shows up as a throw when CopyTo opens it.
    return !m_strPath.GetAcpString().empty();
}

void KxmFullPathStoredFile::CopyTo(KxuFile* pzDestinationFile)
{
    KXU_GUARD("KxmFullPathStoredFile::CopyTo", [&] {
        KXU_ASSERT(IsAvailable());
        KXU_ASSERT(pzDestinationFile != NULL);
        KxuString strPath(m_strPath);
        std::unique_ptr<KxuStdioFile> pzSrcFile = MogOpenStoreFile(strPath.GetString(), false);
        if (pzSrcFile == nullptr) {
            KXU_THROW("zSrcFile.IsOpened()");
        }
        MogCopyFile(pzSrcFile.get(), pzDestinationFile);
        pzSrcFile->Close();
    });
}

void KxmFullPathStoredFile::CopyTo(const std::string& strDestinationPath)
{
    KXU_GUARD("KxmFullPathStoredFile::CopyTo", [&] {
        KXU_ASSERT(IsAvailable());
        KXU_ASSERT(!strDestinationPath.empty());
        // Opening our own path "wb" would empty it before it is read.
        if (KxuString(strDestinationPath, KxuString::GetCurrentCharSetMode()) == m_strPath) {
            return;
        }
        KxuString strPath(m_strPath);
        // The source is opened first, so a missing one throws before a temporary file is made
        // beside the destination.
        std::unique_ptr<KxuStdioFile> pzSrcFile = MogOpenStoreFile(strPath.GetString(), false);
        if (pzSrcFile == nullptr) {
            KXU_THROW("zSrcFile.IsOpened()");
        }
        KxmStoreOutputFile zDstFile;
        if (!zDstFile.Open(strDestinationPath)) {
            KXU_THROW("zDstFile.IsOpened()");
        }
        MogCopyFile(pzSrcFile.get(), zDstFile.GetFile());
        // If the destination is the source's own file under another spelling, the rename does no
        // harm to the copy: it is complete by now, and the open source keeps the old file.
        zDstFile.Commit();
        pzSrcFile->Close();
    });
}

} // namespace mox
