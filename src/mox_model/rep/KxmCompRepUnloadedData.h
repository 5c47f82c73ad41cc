// The content of an unloaded component representation, kept outside the
// model (normally in a temporary file) by a concrete data class that knows
// how to write it and read it back. The representation sees only this
// interface; which file and which format are the concrete class's business.
#ifndef KXM_COMP_REP_UNLOADED_DATA_H
#define KXM_COMP_REP_UNLOADED_DATA_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuRefCount.h"
#include "mox_utility/base/KxuString.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mox {

class KxmCompRep;
class KxmCompRepUnloadedDataFactory;
class KxuFile;

class KxmCompRepUnloadedData {
public:
    typedef std::array<uint8_t, 16> PersistId;

    // Empty path in the current character-set mode, both flags off, no
    // auxiliary object, no ids.
    KxmCompRepUnloadedData();
    KxmCompRepUnloadedData(const KxmCompRepUnloadedData&) = delete;
    KxmCompRepUnloadedData& operator=(const KxmCompRepUnloadedData&) = delete;
    // Concrete classes delete their file here unless IsNotToDelete().
    virtual ~KxmCompRepUnloadedData();

    // ---- Sub-file (only the neutral-format-3 data have one) ----
    // Throw "Only for QOX3 data (internal error)" here.
    virtual KxuRefCountPtr<KxuRefCountPointeeBase> GetSubFile();
    virtual void CopySubFileTo(KxuFile* pTarget);
    // Releases the argument first.
    virtual void UpdateSubFileForVuqInternalUse(KxuRefCountPtr<KxuRefCountPointeeBase> pzSubFile);

    // Whether the data's file keeps the persistent ids of the elements.
    virtual bool CanKeepPersistId() const = 0;
    // Reads the content back into the representation and its scope.
    virtual void OnLoad(const KxmSmartPtr<KxmCompRep>& pzCompRep) = 0;
    // Writes the representation's content to the data's file.
    virtual void OnSave(const KxmSmartPtr<KxmCompRep>& pzCompRep) = 0;
    // A new factory, owned by the caller, that makes data of this kind.
    virtual KxmCompRepUnloadedDataFactory* CreateFactory() const = 0;

    // Keeps the auxiliary object, then OnSave.
    void Save(const KxmSmartPtr<KxmCompRep>& pzCompRep, const KxuRefCountPtr<KxuRefCountPointeeBase>& pzAuxiliary);

    // ---- Ids of the elements that went into the file ----
    void AppendPersistId(const uint8_t* aucId);
    const std::vector<PersistId>& GetPersistIdList() const { return m_vPersistId; }
    void ClearPersistIdList()
    {
        m_vPersistId.clear();
        m_bPersistIdListComplete = false;
    }
    // Set by the unload that wrote the file: the list names every id the
    // file holds.
    bool IsPersistIdListComplete() const { return m_bPersistIdListComplete; }
    void SetPersistIdListComplete(bool bOn) { m_bPersistIdListComplete = bOn; }

    // ---- State kept for the concrete classes ----
    const KxuString& GetFilePath() const { return m_strFilePath; }
    void SetFilePath(const KxuString& strPath) { m_strFilePath = strPath; }
    // Set: the file survives the data object.
    bool IsNotToDelete() const { return m_bNotToDelete; }
    void SetNotToDelete(bool bOn) { m_bNotToDelete = bOn; }
    bool GetSecondFlag() const { return m_bSecondFlag; }
    void SetSecondFlag(bool bOn) { m_bSecondFlag = bOn; }
    const KxuRefCountPtr<KxuRefCountPointeeBase>& GetAuxiliaryObject() const { return m_pzAuxiliary; }

private:
    KxuString m_strFilePath;
    bool m_bNotToDelete;
    bool m_bSecondFlag;
    KxuRefCountPtr<KxuRefCountPointeeBase> m_pzAuxiliary;
    std::vector<PersistId> m_vPersistId;
    bool m_bPersistIdListComplete = false;
};

} // namespace mox

#endif
