/*
 * Stores files under their ids in a temporary directory that OpenDirectory makes on first need.
 * Opening goes through OpenFilePath, which checks the id and then makes the directory, and on to
 * OpenStdioFile, which picks the opener for the mode. The existence test and removal use
 * GetDirectoryPath instead and take an empty path as an empty store, so they create nothing on
 * disk. The openers get paths in the current character-set mode and convert them themselves, while
 * direct system calls on stored files take the UTF-8 form from SystemPath.
 */
#include "mox_model/archive/KxmTempFileController.h"

#include "mox_model/archive/KxmStoreFileOpen.h"
#include "mox_model/archive/KxmStoredFile.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuStdioFile.h"
#include "mox_utility/file/KxuTemporaryDirectory.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace mox {

bool MogIsValidStoredFileName(const std::string& strFileId)
{
    if (strFileId.empty() || strFileId == "." || strFileId == "..") {
        return false;
    }
    // The explicit length 3 keeps the NUL in the set, as a plain literal would end before it. A
    // NUL inside an id would cut the path short at c_str(), so that the id names a different file.
    return strFileId.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

namespace {

// Ids come from archives and callers: they must stay inside the directory.
void CheckFileName(const std::string& strFileId)
{
    if (!MogIsValidStoredFileName(strFileId)) {
        KXU_THROW("MogIsValidStoredFileName(strFileId)");
    }
}

std::string JoinPath(const std::string& strDirectory, const std::string& strName)
{
    // Directories "/t/" and "/t" both give "/t/a" for the name "a". An empty directory would give
    // "/a" in the root, so callers of SystemPath test for that first.
    if (!strDirectory.empty() && strDirectory.back() == '/') {
        return strDirectory + strName;
    }
    return strDirectory + "/" + strName;
}

// The operating system takes UTF-8 names; both parts are in the current mode.
std::string SystemPath(const std::string& strDirectory, const std::string& strFileId)
{
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    return JoinPath(KxuString(strDirectory, eMode).GetUTF8String(), KxuString(strFileId, eMode).GetUTF8String());
}

} // namespace

KxmTempFileController::KxmTempFileController()
    : m_pzTemporaryDirectory(std::make_unique<KxuTemporaryDirectory>(KxuString("", KxuString::GetCurrentCharSetMode())))
{
}

// The temporary directory's destructor removes the files with it.
KxmTempFileController::~KxmTempFileController() = default;

std::string KxmTempFileController::GetDirectoryPath() const
{
    return KXU_GUARD("KxmTempFileController::GetDirectoryPath", [&] {
        KXU_ASSERT(m_pzTemporaryDirectory != NULL);
        return m_pzTemporaryDirectory->GetDirectoryPath();
    });
}

std::string KxmTempFileController::OpenDirectory()
{
    return KXU_GUARD("KxmTempFileController::OpenDirectory", [&] {
        KXU_ASSERT(m_pzTemporaryDirectory != NULL);
        if (!m_pzTemporaryDirectory->IsOpened()) {
            m_pzTemporaryDirectory->Open();
        }
        return m_pzTemporaryDirectory->GetDirectoryPath();
    });
}

std::string KxmTempFileController::OpenFilePath(const std::string& strFileId)
{
    // Checked before OpenDirectory, so a bad id throws without creating the directory.
    CheckFileName(strFileId);
    return JoinPath(OpenDirectory(), strFileId);
}

bool KxmTempFileController::OnIsFileExist(const std::string& strFileId)
{
    return KXU_GUARD("KxmTempFileController::OnIsFileExist", [&] {
        const std::string strDirectory = GetDirectoryPath();
        // Before the directory exists no file of the store can, and a bare id
        // must not be tested as a path of its own.
        if (strDirectory.empty() || !MogIsValidStoredFileName(strFileId)) {
            return false;
        }
        struct stat zStat;
        // lstat looks at the entry itself, so a dangling link or a directory also counts as
        // existing, though the openers refuse it.
        return ::lstat(SystemPath(strDirectory, strFileId).c_str(), &zStat) == 0;
    });
}

KxmAbstractStoredFilePtr KxmTempFileController::OnGetAbstractStoredFile(const std::string& strFileId)
{
    return KXU_GUARD("KxmTempFileController::OnGetAbstractStoredFile", [&] {
        KXU_ASSERT(IsFileExist(strFileId));
        // The handle holds the path, not the bytes: a later write or removal under this id changes
        // what its CopyTo finds.
        return KxmAbstractStoredFilePtr(KxmFullPathStoredFile::Create(OpenFilePath(strFileId)));
    });
}

void KxmTempFileController::OnAddAbstractStoredFile(const std::string& strFileId,
                                                   KxmAbstractStoredFilePtr pzStoredFile)
{
    KXU_GUARD("KxmTempFileController::OnAddAbstractStoredFile", [&] {
        // Writing makes the file anew, so a source that is the very file
        // would be emptied before it is read.
        const auto* pzFullPath = dynamic_cast<const KxmFullPathStoredFile*>(pzStoredFile.Get());
        const std::string strDirectory = GetDirectoryPath();
        if (pzFullPath != nullptr && !strDirectory.empty() && MogIsValidStoredFileName(strFileId)) {
            struct stat zSource;
            struct stat zTarget;
            // Device and inode numbers match for one file even when its paths are spelled
            // differently. Links are followed for the source but not for the target, so a link
            // sitting at the id does not pass for the source's file. If either call fails, the
            // files count as different and the add goes ahead.
            if (::stat(pzFullPath->GetPath().GetUTF8String().c_str(), &zSource) == 0 &&
                ::lstat(SystemPath(strDirectory, strFileId).c_str(), &zTarget) == 0 &&
                zSource.st_dev == zTarget.st_dev && zSource.st_ino == zTarget.st_ino) {
                return;
            }
        }
        KxmFileStorage::OnAddAbstractStoredFile(strFileId, pzStoredFile);
    });
}

// Ids come from archives: a link planted under an id is refused, never
// followed, and a file written is made anew exclusively.
KxuFile* KxmTempFileController::OpenStdioFile(const std::string& strFileId, KxmStoreOpenMode eMode)
{
    const std::string strPath = OpenFilePath(strFileId);
    // Write mode unlinks the old file and creates a new one, so a stream still open on the old
    // file keeps the old bytes. Read-write mode keeps the content and needs the file to exist.
    std::unique_ptr<KxuStdioFile> pzFile = eMode == KXM_STORE_OPEN_WRITE
                                               ? MogCreateStoreFile(strPath)
                                               : MogOpenStoreFile(strPath, eMode == KXM_STORE_OPEN_READ_WRITE);
    // This must follow the opener directly, because the cause is taken from errno and another call
    // could overwrite it.
    if (pzFile == nullptr)
        MogThrowStoreFileError(strPath);
    return pzFile.release();
}

KxuFile* KxmTempFileController::OnOpenFileToRead(const std::string& strFileId)
{
    return KXU_GUARD("KxmTempFileController::OnOpenFileToRead",
                     [&] { return OpenStdioFile(strFileId, KXM_STORE_OPEN_READ); });
}

KxuFile* KxmTempFileController::OnOpenFileToWrite(const std::string& strFileId)
{
    return KXU_GUARD("KxmTempFileController::OnOpenFileToWrite",
                     [&] { return OpenStdioFile(strFileId, KXM_STORE_OPEN_WRITE); });
}

KxuFile* KxmTempFileController::OnOpenFileToReadWrite(const std::string& strFileId)
{
    return KXU_GUARD("KxmTempFileController::OnOpenFileToReadWrite",
                     [&] { return OpenStdioFile(strFileId, KXM_STORE_OPEN_READ_WRITE); });
}

void KxmTempFileController::OnRemoveFile(const std::string& strFileId)
{
    KXU_GUARD("KxmTempFileController::OnRemoveFile", [&] {
        // Unlike in OnIsFileExist, a bad id throws here, even while there is no directory.
        CheckFileName(strFileId);
        const std::string strDirectory = GetDirectoryPath();
        if (strDirectory.empty()) {
            return;
        }
        // A missing file is no error.
        std::remove(SystemPath(strDirectory, strFileId).c_str());
    });
}

} // namespace mox
