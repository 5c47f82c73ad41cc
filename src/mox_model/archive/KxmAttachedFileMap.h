// The index of the files attached to a model or a representation scope: each
// id maps to the stored content in a file storage. Ids are printable ASCII
// byte strings. The map and its files travel through the binary archive.
#ifndef KXM_ATTACHED_FILE_MAP_H
#define KXM_ATTACHED_FILE_MAP_H

#include "mox_model/archive/KxmFileStorage.h"
#include "mox_model/archive/KxmStoredFile.h"

#include <map>
#include <string>
#include <vector>

class KxuString;

namespace mox {

class KxmArchive;
class KxuFile;

class KxmAttachedFileMap {
public:
    using FileMap = std::map<std::string, KxmAbstractStoredFilePtr>;

    // Without storage: the map can be asked but not changed.
    KxmAttachedFileMap();
    explicit KxmAttachedFileMap(const KxmFileStoragePtr& pzFileStorage);
    virtual ~KxmAttachedFileMap();

    const KxmFileStoragePtr& GetFileStorage() const { return m_pzFileStorage; }
    void SetFileStorage(const KxmFileStoragePtr& pzFileStorage);

    // Stores the source (from its current position) under the id; an id
    // already in the map keeps its entry.
    void AddAttachedFile(const std::string& strFileId, KxuFile* pzSource);
    void AddAttachedFile(const std::string& strFileId, const KxmAbstractStoredFilePtr& pzStoredFile);
    // Appends every id in map order.
    void CollectAllAttachedFileId(std::vector<KxuString>& vecFileId) const;
    // Null for an unknown id.
    KxmAbstractStoredFilePtr GetAttachedFile(const std::string& strFileId) const;
    bool IsAttachedFileIdExist(const std::string& strFileId) const;
    bool IsEmpty() const { return m_zFileMap.empty(); }
    // An unknown id is no error.
    void RemoveAttachedFile(const std::string& strFileId);

    // (id, stored file) in id order.
    const FileMap& GetFileMap() const { return m_zFileMap; }

private:
    friend KxmArchive& operator>>(KxmArchive& ar, KxmAttachedFileMap& zMap);

    FileMap m_zFileMap;
    KxmFileStoragePtr m_pzFileStorage;
};

// The count, then per file its id, its length and its bytes. Reading needs a
// storage and takes only ids that may name a file.
KxmArchive& operator<<(KxmArchive& ar, const KxmAttachedFileMap& zMap);
KxmArchive& operator>>(KxmArchive& ar, KxmAttachedFileMap& zMap);

} // namespace mox

#endif
