// The object root of the model: header link, changed flag, object family,
// the model events of creation, change and deletion, and the delete
// protocol that object headers drive.
#ifndef KXM_OBJECT_H
#define KXM_OBJECT_H

#include "mox_model/object/KxmObjectBase.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_utility/base/KxuRefCount.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mox {

class KxmArchive;
class KxmModelSession;
class KxmObjectFamily;
class KxmObjectHeader;
class KxmObjectPlugin;
class KxmUndoManager;

class KxmObject : public KxmObjectBase {
    KXM_DECLARE_DYNCREATE(KxmObject)

    // Transient data detached from an object and handed back later.
    class StoreData {
    public:
        virtual ~StoreData() = default;
    };

    KxmObject();
    KxmObject(const KxmObject&) = delete;
    KxmObject& operator=(const KxmObject&) = delete;
    // Detaches the header; a header nobody references goes to the header manager.
    ~KxmObject() override;

    virtual void OnPrepareChange();
    // Sends model event 3.
    virtual void OnPreChange();
    virtual void OnClearUndoHistory();
    virtual void OnPostCreate();
    // Send model events 1 and 2.
    virtual void OnDeleteThis();
    virtual void OnDeleteThisBySmartPtr();
    virtual void OnFinalize();
    virtual void OnFinalizeWithoutThrowEvent();
    virtual void SerializeContents(KxmArchive& ar);
    virtual void SerializeRelations(KxmArchive& ar);
    virtual void SerializeGenericRelations(KxmArchive& ar);
    virtual void SerializeSmartPtrs(KxmArchive& ar);
    virtual void SerializeContentsExtension(KxmArchive& ar);
    virtual void SerializeRelationsExtension(KxmArchive& ar);
    virtual void SerializeGenericRelationsExtension(KxmArchive& ar);
    virtual void SerializeSmartPtrsExtension(KxmArchive& ar);
    virtual void OnPostSerializeContents(KxmArchive& ar);
    // The last hook, after relations, delayed relations and smart pointers.
    virtual void OnPostSerializeRelations(KxmArchive& ar);
    virtual void OnPostSerialize(KxmArchive& ar);
    // After the undo manager restored the object from a memento of the given
    // operation code.
    virtual void OnPostLoadMemento(int32_t iOperation, KxmArchive& ar, KxmUndoManager* pUndoManager);
    // OnFinalizeWithoutThrowEvent, then model event 7.
    virtual void OnPreDeleteThisWithoutThrowEvent();
    virtual bool IsDeletedObject() const;
    virtual int32_t OnGetIntegerHook() const;
    // Receives the previous object of a reused header.
    virtual void TakeStoreDataFrom(KxmObject* pPreviousObject);
    // Owned by the caller; null when the object keeps no transient data.
    virtual StoreData* CreateStoreData();
    virtual void RestoreStoreData(StoreData* pData);
    // 255 = none; copied into the header.
    virtual uint8_t GetObjectTypeCode() const;
    virtual void SetChanged(bool bChanged);
    virtual bool CanHavePersistId() const;
    virtual bool IsObjectWithPersistId() const;
    virtual void StorePersistIdFromObjHeaderToProperty(bool bCreated);

    // Call before modifying any persistent value of the object.
    void PrepareChange();
    void NotifyPreShapeChange();
    void NotifyAttached();
    void NotifyDetached();
    void PostCreate();
    void ClearUndoHistory();

    // Delete protocol, driven by the header.
    void DeleteThis();
    void DeleteThisBySmartPtr();
    void DeleteThisWithoutThrowEvent();

    // Holds one reference; null without family or session.
    KxuRefCountPtr<KxmModelSession> GetModelSession() const;
    // The same without a reference.
    KxmModelSession* GetModelSessionPointer() const;
    // Throws "pzObjectFamily != NULL" / "pzPlugin != NULL".
    KxmObjectPlugin* GetObjectPlugin() const;

    bool IsChanged() const { return m_bChanged; }
    KxmObjectHeader* GetObjectHeader() const { return m_pHeader; }
    KxmObjectFamily* GetObjectFamily() const { return m_pObjectFamily; }
    // The header manager's entries of the object follow it to the family's session.
    void SetObjectFamilyForMoxInternalUse(KxmObjectFamily* pFamily);

    // Persistent ids; empty when ids are disabled or the class has none.
    std::string GetPersistId() const;
    std::vector<uint8_t> GetPersistIdBinary() const;
    void SetPersistId(const uint8_t* aucId, bool* pbDuplicated);
    static KxmObject* FromPersistId(KxmModelSession* pSession, const std::string& strId, bool& bDuplicated);
    static KxmObject* FromUuid(KxmModelSession* pSession, const uint8_t* aucId, bool& bDuplicated);
    static std::vector<std::vector<KxmObject*>> CollectObjectsWithDuplicatedPersistId(KxmModelSession* pSession);

    // Sends model event iType about this object to its session's listeners.
    void SendModelEvent(int32_t iType, uint64_t uArg1 = 0, uint64_t uArg2 = 0, uint64_t uArg3 = 0,
                        uint64_t uArg4 = 0);

private:
    friend class KxmObjectHeader;

    KxmObjectHeader* m_pHeader;
    bool m_bChanged;
    KxmObjectFamily* m_pObjectFamily;
};

} // namespace mox

#endif
