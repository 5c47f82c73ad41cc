/*
 * Keeps an ordered index of attached files beside the storage that holds their bytes, and streams
 * both through the archive. Adding, removing and loading go to the storage first; the index then
 * takes or drops the handle for that id, so that the two stay in step. Lookups use the index
 * alone, while the archive writer walks the index for the ids and opens each file in the storage
 * for its bytes. A storage must therefore be set before files are added, removed or read in.
 */
#include "mox_model/archive/KxmAttachedFileMap.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmTempFileController.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuFile.h"

#include <memory>

namespace mox {

namespace {

// Throws for an empty id ("!empty()") or one outside 0x20..0x7E.
void CheckFileId(const std::string& strFileId)
{
    KXU_ASSERT(KxuString(strFileId, KxuString::GetCurrentCharSetMode()).IsPrintableCharactersString());
}

} // namespace

KxmAttachedFileMap::KxmAttachedFileMap() = default;

KxmAttachedFileMap::KxmAttachedFileMap(const KxmFileStoragePtr& pzFileStorage) : m_pzFileStorage(pzFileStorage) {}

KxmAttachedFileMap::~KxmAttachedFileMap() = default;

// Entries already in the map are neither moved nor dropped, and operator<< opens their ids in
// whichever storage is set at that time. Change it while the map is empty, or pass a storage that
// holds the same ids.
void KxmAttachedFileMap::SetFileStorage(const KxmFileStoragePtr& pzFileStorage)
{
    m_pzFileStorage = pzFileStorage;
}

// The checks run before the lookup, so a missing storage or a bad id throws even when there would
// be nothing to add.
void KxmAttachedFileMap::AddAttachedFile(const std::string& strFileId, KxuFile* pzSource)
{
    KXU_GUARD("KxmAttachedFileMap::AddAttachedFile", [&] {
        KXU_ASSERT(!m_pzFileStorage.IsNull());
        CheckFileId(strFileId);
        // The entry stays as it is; writing the storage first would replace
        // the bytes the entry stands for.
        if (m_zFileMap.count(strFileId) != 0)
            return;
        // The index entry is fetched from the storage, so the file has to be there first. If
        // storing throws, the map gets no entry.
        m_pzFileStorage->OnAddFile(strFileId, pzSource);
        m_zFileMap.emplace(strFileId, m_pzFileStorage->OnGetAbstractStoredFile(strFileId));
    });
}

void KxmAttachedFileMap::AddAttachedFile(const std::string& strFileId, const KxmAbstractStoredFilePtr& pzStoredFile)
{
    KXU_GUARD("KxmAttachedFileMap::AddAttachedFile", [&] {
        KXU_ASSERT(!m_pzFileStorage.IsNull());
        CheckFileId(strFileId);
        if (m_zFileMap.count(strFileId) != 0)
            return;
        m_pzFileStorage->OnAddAbstractStoredFile(strFileId, pzStoredFile);
        // The entry is the handle the storage returns for the id, not the pzStoredFile passed in.
        m_zFileMap.emplace(strFileId, m_pzFileStorage->OnGetAbstractStoredFile(strFileId));
    });
}

void KxmAttachedFileMap::CollectAllAttachedFileId(std::vector<KxuString>& vecFileId) const
{
    KXU_GUARD("KxmAttachedFileMap::CollectAllAttachedFileId", [&] {
        for (const auto& entry : m_zFileMap) {
            vecFileId.emplace_back(entry.first, KxuString::GetCurrentCharSetMode());
        }
    });
}

KxmAbstractStoredFilePtr KxmAttachedFileMap::GetAttachedFile(const std::string& strFileId) const
{
    return KXU_GUARD("KxmAttachedFileMap::GetAttachedFile", [&] {
        CheckFileId(strFileId);
        // An unknown id ends in a null pointer, while a malformed one has already thrown. Neither
        // case needs a storage.
        const auto it = m_zFileMap.find(strFileId);
        return it != m_zFileMap.end() ? it->second : KxmAbstractStoredFilePtr();
    });
}

bool KxmAttachedFileMap::IsAttachedFileIdExist(const std::string& strFileId) const
{
    return KXU_GUARD("KxmAttachedFileMap::IsAttachedFileIdExist", [&] {
        CheckFileId(strFileId);
        return m_zFileMap.count(strFileId) != 0;
    });
}

void KxmAttachedFileMap::RemoveAttachedFile(const std::string& strFileId)
{
    KXU_GUARD("KxmAttachedFileMap::RemoveAttachedFile", [&] {
        KXU_ASSERT(!m_pzFileStorage.IsNull());
        CheckFileId(strFileId);
        // Both calls run for an unknown id too. If the storage throws, the erase is not reached
        // and the entry stays.
        m_pzFileStorage->OnRemoveFile(strFileId);
        m_zFileMap.erase(strFileId);
    });
}

KxmArchive& operator<<(KxmArchive& ar, const KxmAttachedFileMap& zMap)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmAttachedFileMap& zMap)", [&]() -> KxmArchive& {
        const KxmAttachedFileMap::FileMap& zFileMap = zMap.GetFileMap();
        ar.WriteCompactSize(zFileMap.size());
        if (zFileMap.empty()) {
            return ar;
        }
        const KxmFileStoragePtr& pzFileStorage = zMap.GetFileStorage();
        // Checked only after the return for an empty map, so a map without storage can still be
        // written while it has no entries: its form is the count 0 alone.
        KXU_ASSERT(!pzFileStorage.IsNull());
        for (const auto& entry : zFileMap) {
            ar << KxuString(entry.first, KxuString::GetCurrentCharSetMode());
            std::unique_ptr<KxuFile> pzFile(pzFileStorage->OnOpenFileToRead(entry.first));
            KXU_ASSERT(pzFile != NULL);
            const int64_t iLength = pzFile->OnGetLength();
            KXU_ASSERT(iLength >= 0);
            // The length goes ahead of the bytes because the reader needs it to find where the
            // next id starts. A negative length has to stop above, since the cast would turn -1
            // into 2^64 - 1.
            ar.WriteCompactSize(static_cast<uint64_t>(iLength));
            pzFile->OnSeek(0, KxuFile::FROM_BEGIN);
            ar.CopyFileBytes(pzFile.get(), static_cast<uint64_t>(iLength));
        }
        return ar;
    });
}

KxmArchive& operator>>(KxmArchive& ar, KxmAttachedFileMap& zMap)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmAttachedFileMap& zMap)", [&]() -> KxmArchive& {
        // Reading adds to the map and does not clear it first. A throw at a later entry leaves the
        // earlier ones in both the map and the storage.
        const uint64_t nCount = ar.ReadCompactSize();
        // Every entry takes at least an id byte and a length byte.
        ar.CheckRemaining(nCount, 2);
        for (uint64_t i = 0; i < nCount; ++i) {
            KxuString strId;
            ar >> strId;
            const uint64_t nLength = ar.ReadCompactSize();
            // Done before the storage is opened, so that a length larger than the remaining data
            // creates no file.
            ar.CheckRemaining(nLength, 1);
            const KxmFileStoragePtr pzFileStorage = zMap.GetFileStorage();
            KXU_ASSERT(!pzFileStorage.IsNull());
            // The id becomes a file name in some stores: it must be a plain
            // printable name that stays inside the store.
            const std::string strFileId = strId.GetString();
            CheckFileId(strFileId);
            KXU_ASSERT(MogIsValidStoredFileName(strFileId));
            {
                // The block destroys the writer before the storage is asked for its handle, so the
                // entry is taken from a finished file.
                std::unique_ptr<KxuFile> pzFile(pzFileStorage->OnOpenFileToWrite(strFileId));
                KXU_ASSERT(pzFile != NULL);
                ar.LoadBytesToFile(pzFile.get(), nLength);
                pzFile->OnFlush();
            }
            // A repeated id replaces the entry, so that the map shows what
            // the storage holds.
            zMap.m_zFileMap[strFileId] = pzFileStorage->OnGetAbstractStoredFile(strFileId);
        }
        return ar;
    });
}

} // namespace mox
