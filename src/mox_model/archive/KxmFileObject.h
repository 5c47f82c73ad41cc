// A model object that carries one file's bytes in memory together with a
// text, and archives both with itself.
#ifndef KXM_FILE_OBJECT_H
#define KXM_FILE_OBJECT_H

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuString.h"

#include <memory>

namespace mox {

class KxmArchive;
class KxuFile;
class KxuMemFile;

class KxmFileObject : public KxmObject {
    KXM_DECLARE_DYNCREATE(KxmFileObject)

    // Empty text, no data.
    KxmFileObject();
    ~KxmFileObject() override;

    // The object contents, the text, the data length and the data bytes.
    void SerializeContents(KxmArchive& ar) override;

    const KxuString& GetText() const { return m_strText; }
    void SetText(const KxuString& strText);

    bool HasFileData() const { return m_pzFileData != nullptr; }
    // Announces the change when there is data, then drops it.
    void ClearFileData();
    // Drops the data without announcing.
    void ClearFileDataImpl();
    // Copies the source from its current position into new data.
    void StoreFileData(KxuFile* pzSrcFile);
    void StoreFileData(const KxuString& strPath);
    // Copies the whole data into the destination; nothing without data.
    void CopyFileDataTo(KxuFile* pzDestFile);
    // Writes the data into a new file at the path (empty without data).
    void CopyFileDataTo(const KxuString& strPath);

private:
    KxuString m_strText;
    std::unique_ptr<KxuMemFile> m_pzFileData;
};

using KxmFileObjectPtr = KxmSmartPtr<KxmFileObject>;

} // namespace mox

#endif
