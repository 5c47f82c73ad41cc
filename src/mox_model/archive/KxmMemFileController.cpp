/*
 * Serves a file storage out of one map from id to KxmMemoryStoredFile. Adding a file turns the
 * source into such an object and puts it in the map, while the open methods return a new
 * KxuPartialFile laid over the memory file of the entry. What a caller writes through such a
 * window therefore lands in the entry itself, and a later open of the same id finds it. The
 * storage methods run their bodies inside KXU_GUARD under their own names.
 */
#include "mox_model/archive/KxmMemFileController.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/file/KxuPartialFile.h"

namespace mox {

namespace {

// Read and write bits of a partial file.
const int32_t kModeReadWrite = KxuPartialFile::MODE_READ | KxuPartialFile::MODE_WRITE;

} // namespace

KxmMemFileController::KxmMemFileController() = default;

KxmMemFileController::~KxmMemFileController() = default;

bool KxmMemFileController::OnIsFileExist(const std::string& strFileId)
{
    return KXU_GUARD("KxmMemFileController::OnIsFileExist", [&] { return m_zMemFileMap.count(strFileId) != 0; });
}

void KxmMemFileController::OnAddAbstractStoredFile(const std::string& strFileId, KxmAbstractStoredFilePtr pzStoredFile)
{
    KXU_GUARD("KxmMemFileController::OnAddAbstractStoredFile", [&] {
        // Tested before the conversion, so that for an id already present pzStoredFile is neither
        // moved from nor converted.
        if (m_zMemFileMap.count(strFileId) != 0) {
            return;
        }
        KxmMemoryStoredFilePtr pzCopy = KxmMemoryStoredFile::Create(std::move(pzStoredFile));
        m_zMemFileMap.emplace(strFileId, pzCopy);
    });
}

void KxmMemFileController::OnAddFile(const std::string& strFileId, KxuFile* pzSource)
{
    KXU_GUARD("KxmMemFileController::OnAddFile", [&] {
        // For an id already present pzSource is not touched at all; emplace alone would keep the
        // old entry too, but only after the conversion.
        if (m_zMemFileMap.count(strFileId) != 0) {
            return;
        }
        KxmMemoryStoredFilePtr pzCopy = KxmMemoryStoredFile::Create(pzSource);
        m_zMemFileMap.emplace(strFileId, pzCopy);
    });
}

KxmAbstractStoredFilePtr KxmMemFileController::OnGetAbstractStoredFile(const std::string& strFileId)
{
    return KXU_GUARD("KxmMemFileController::OnGetAbstractStoredFile", [&] {
        const auto it = m_zMemFileMap.find(strFileId);
        return it != m_zMemFileMap.end() ? KxmAbstractStoredFilePtr(it->second) : KxmAbstractStoredFilePtr();
    });
}

KxuFile* KxmMemFileController::OnOpenFileToRead(const std::string& strFileId)
{
    return KXU_GUARD("KxmMemFileController::OnOpenFileToRead", [&]() -> KxuFile* {
        const auto it = m_zMemFileMap.find(strFileId);
        // Unlike OnGetAbstractStoredFile, which answers an unknown id with null, opening one to
        // read is an assertion failure, so callers check the id first.
        KXU_ASSERT(it != m_zMemFileMap.end());
        KxuMemFile* pzMemFile = it->second->GetMemFile();
        KXU_ASSERT(pzMemFile != NULL);
        pzMemFile->OnSeek(0, KxuFile::FROM_BEGIN);
        // The window spans the length at the time of opening: with 10 bytes stored it covers 0 to
        // 10. The object comes from new and is not kept here, so the caller has to free it.
        return new KxuPartialFile(pzMemFile, 0, static_cast<uint64_t>(pzMemFile->OnGetLength()));
    });
}

KxuFile* KxmMemFileController::OnOpenFileToWrite(const std::string& strFileId)
{
    return KXU_GUARD("KxmMemFileController::OnOpenFileToWrite", [&]() -> KxuFile* {
        // Needed because emplace does not replace an existing key: without the erase the old
        // content would stay in the map and the writer would fill an object that the map doesn't
        // hold.
        m_zMemFileMap.erase(strFileId);
        KxmMemoryStoredFilePtr pzStored(new KxmMemoryStoredFile);
        m_zMemFileMap.emplace(strFileId, pzStored);
        // The window gets a plain pointer to the memory file; the map's entry keeps that file
        // alive once pzStored goes out of scope.
        return new KxuPartialFile(KxuPartialFile::MODE_WRITE, pzStored->GetMemFile(), 0, 0, KxuPartialFile::NO_LIMIT);
    });
}

KxuFile* KxmMemFileController::OnOpenFileToReadWrite(const std::string& strFileId)
{
    return KXU_GUARD("KxmMemFileController::OnOpenFileToReadWrite", [&]() -> KxuFile* {
        auto it = m_zMemFileMap.find(strFileId);
        if (it == m_zMemFileMap.end()) {
            // The first member of emplace's result is the new entry's iterator, so new and
            // existing ids share the code below.
            it = m_zMemFileMap.emplace(strFileId, KxmMemoryStoredFilePtr(new KxmMemoryStoredFile)).first;
        }
        KxuMemFile* pzMemFile = it->second->GetMemFile();
        KXU_ASSERT(pzMemFile != NULL);
        pzMemFile->OnSeek(0, KxuFile::FROM_BEGIN);
        // Existing content stays visible: 10 stored bytes give a window of length 10 that may
        // still grow, a new id one of length 0.
        return new KxuPartialFile(kModeReadWrite, pzMemFile, 0, static_cast<uint64_t>(pzMemFile->OnGetLength()),
                                  KxuPartialFile::NO_LIMIT);
    });
}

void KxmMemFileController::OnRemoveFile(const std::string& strFileId)
{
    KXU_GUARD("KxmMemFileController::OnRemoveFile", [&] { m_zMemFileMap.erase(strFileId); });
}

} // namespace mox
