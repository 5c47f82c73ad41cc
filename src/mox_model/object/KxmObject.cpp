/*
 * Implements the behaviour that model objects share: virtual hooks, many of them empty or sending
 * one model event, and non-virtual methods that call those hooks in a fixed order. Events travel
 * from the object through its family to the family's session and that session's dispatcher.
 * Deletion runs the hooks first and the destructor last, which tells the header that its object is
 * gone. Persistent ids live in the extended header, which the id getters and the setter create on
 * demand, while lookups by id go from a header back to its object.
 */
#include "mox_model/object/KxmObject.h"

#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/KxmUndoEvent.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmModelEvent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmObject, KxmObjectBase)

KxmObject::KxmObject() : m_pHeader(nullptr), m_bChanged(false), m_pObjectFamily(nullptr) {}

KxmObject::~KxmObject()
{
    // The header ignores this call unless it still points at this object, so a replaced object can
    // be destroyed without cutting off its successor. While the header itself drives the deletion,
    // the extra count it holds keeps it from being released here.
    if (m_pHeader != nullptr)
        m_pHeader->OnObjectDestroyed(this);
}

void KxmObject::SendModelEvent(int32_t iType, uint64_t uArg1, uint64_t uArg2, uint64_t uArg3, uint64_t uArg4)
{
    KxmModelSession* pSession = GetModelSessionPointer();
    // An object without a family, or whose family has no session, drops its events silently.
    if (pSession == nullptr)
        return;
    pSession->GetModelEventDispatcher().Dispatch(KxmModelEvent(iType, this, uArg1, uArg2, uArg3, uArg4));
}

void KxmObject::OnPrepareChange() {}

void KxmObject::OnPreChange()
{
    SendModelEvent(KXM_MODEL_EVENT_OBJECT_PRE_CHANGE);
}

void KxmObject::OnClearUndoHistory()
{
    KxmModelSession* pSession = GetModelSessionPointer();
    // The call names no object, so it is not limited to the undo points of this one.
    if (pSession != nullptr && pSession->GetUndoManager() != nullptr)
        pSession->GetUndoManager()->RemoveAllUndoPoints();
}

void KxmObject::OnPostCreate() {}

void KxmObject::OnDeleteThis()
{
    // An override that does not call this version keeps the event from being sent, since
    // DeleteThis sends nothing itself.
    SendModelEvent(KXM_MODEL_EVENT_OBJECT_DELETED);
}

void KxmObject::OnDeleteThisBySmartPtr()
{
    SendModelEvent(KXM_MODEL_EVENT_OBJECT_DELETED_BY_SMART_PTR);
}

void KxmObject::OnFinalize() {}
void KxmObject::OnFinalizeWithoutThrowEvent() {}
void KxmObject::SerializeContents(KxmArchive&) {}
void KxmObject::SerializeRelations(KxmArchive&) {}
void KxmObject::SerializeGenericRelations(KxmArchive&) {}
void KxmObject::SerializeSmartPtrs(KxmArchive&) {}
void KxmObject::SerializeContentsExtension(KxmArchive&) {}
void KxmObject::SerializeRelationsExtension(KxmArchive&) {}
void KxmObject::SerializeGenericRelationsExtension(KxmArchive&) {}
void KxmObject::SerializeSmartPtrsExtension(KxmArchive&) {}
void KxmObject::OnPostSerializeContents(KxmArchive&) {}
void KxmObject::OnPostSerializeRelations(KxmArchive&) {}
void KxmObject::OnPostSerialize(KxmArchive&) {}

void KxmObject::OnPostLoadMemento(int32_t iOperation, KxmArchive& ar, KxmUndoManager* pUndoManager)
{
    // Operations 0 and 1 send the undo event and then run OnPostSerialize; 3 does the same after a
    // pre-shape-change event; 4 runs only OnPostSerialize; 2 and anything from 5 up do nothing. A
    // null undo manager leaves out the undo event, but OnPostSerialize still runs.
    KXU_GUARD("KxmObject::OnPostLoadMemento", [&] {
        if (iOperation == 3)
            SendModelEvent(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE);
        if ((iOperation == 0 || iOperation == 1 || iOperation == 3) && pUndoManager != nullptr)
            pUndoManager->SendUndoEvent(KXM_UNDO_EVENT_OBJECT_RESTORED, this);
        if (iOperation != 2 && iOperation < 5)
            OnPostSerialize(ar);
    });
}

void KxmObject::OnPreDeleteThisWithoutThrowEvent()
{
    KXU_GUARD("KxmObject::OnPreDeleteThisWithoutThrowEvent", [&] {
        OnFinalizeWithoutThrowEvent();
        SendModelEvent(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE);
    });
}

bool KxmObject::IsDeletedObject() const
{
    return true;
}

int32_t KxmObject::OnGetIntegerHook() const
{
    return 0;
}

void KxmObject::TakeStoreDataFrom(KxmObject*) {}

KxmObject::StoreData* KxmObject::CreateStoreData()
{
    return nullptr;
}

void KxmObject::RestoreStoreData(StoreData*) {}

uint8_t KxmObject::GetObjectTypeCode() const
{
    return 255;
}

void KxmObject::SetChanged(bool bChanged)
{
    m_bChanged = bChanged;
}

bool KxmObject::CanHavePersistId() const
{
    return false;
}

bool KxmObject::IsObjectWithPersistId() const
{
    return CanHavePersistId();
}

void KxmObject::StorePersistIdFromObjHeaderToProperty(bool) {}

void KxmObject::PrepareChange()
{
    // Runs on every call, even while the flag is set; only the event is held back.
    OnPrepareChange();
    // The undo manager sets the flag when it records event 3, so the rest of
    // the undo step sends nothing.
    if (!m_bChanged)
        OnPreChange();
}

void KxmObject::NotifyPreShapeChange()
{
    SendModelEvent(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE);
}

void KxmObject::NotifyAttached()
{
    SendModelEvent(KXM_MODEL_EVENT_OBJECT_POST_SERIALIZE);
}

void KxmObject::NotifyDetached()
{
    SendModelEvent(KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT);
}

void KxmObject::PostCreate()
{
    OnPostCreate();
}

void KxmObject::ClearUndoHistory()
{
    OnClearUndoHistory();
}

void KxmObject::DeleteThis()
{
    KXU_GUARD("KxmObject::DeleteThis", [&] {
        // The hooks run before the delete because virtual calls made from the base destructor
        // would no longer reach a derived class's overrides. A throw from either hook skips the
        // delete.
        OnDeleteThis();
        OnFinalize();
        delete this;
    });
}

void KxmObject::DeleteThisBySmartPtr()
{
    KXU_GUARD("KxmObject::DeleteThisBySmartPtr", [&] {
        // Same order as DeleteThis with a different event; the header chooses this path when the
        // reference that ended the object was of the smart pointer kind.
        OnDeleteThisBySmartPtr();
        OnFinalize();
        delete this;
    });
}

void KxmObject::DeleteThisWithoutThrowEvent()
{
    KXU_GUARD("KxmObject::DeleteThisWithoutThrowEvent", [&] {
        // No model event is sent from here. If the header is still referenced, it outlives the
        // object with a null object pointer and is released with its last reference.
        OnFinalizeWithoutThrowEvent();
        delete this;
    });
}

KxuRefCountPtr<KxmModelSession> KxmObject::GetModelSession() const
{
    return KxuRefCountPtr<KxmModelSession>(GetModelSessionPointer());
}

void KxmObject::SetObjectFamilyForMoxInternalUse(KxmObjectFamily* pFamily)
{
    if (pFamily == m_pObjectFamily)
        return;
    // Stored before the refresh, so that GetModelSessionPointer already yields the new family's
    // session when the header manager runs.
    m_pObjectFamily = pFamily;
    if (m_pHeader != nullptr && m_pHeader->IsExtended())
        KxmHeaderManager::RefreshSessionForMoxInternalUse(m_pHeader);
}

KxmModelSession* KxmObject::GetModelSessionPointer() const
{
    return m_pObjectFamily != nullptr ? m_pObjectFamily->GetModelSession() : nullptr;
}

KxmObjectPlugin* KxmObject::GetObjectPlugin() const
{
    KxmObjectFamily* pzObjectFamily = m_pObjectFamily;
    KXU_ASSERT(pzObjectFamily != NULL);
    // GetRuntimeClass is virtual, so the lookup uses the object's own class rather than KxmObject.
    return pzObjectFamily->GetObjectPlugin(GetRuntimeClass());
}

namespace {

// The extended header of an object that may carry an id, made on demand.
KxmObjectHeaderEx* st_PersistIdHeader(const KxmObject* pObject, bool bCreate)
{
    if (MogIsPersistIdImplementationDisabled() || !pObject->CanHavePersistId())
        return nullptr;
    KxmObjectHeader* pHeader = pObject->GetObjectHeader();
    // Creation links the new header to the object and, for an object that reports
    // IsObjectWithPersistId, also generates and registers a random id. Even the const getters can
    // therefore change state.
    if (pHeader == nullptr && bCreate)
        pHeader = KxmObjectHeader::Create(const_cast<KxmObject*>(pObject), false);
    // A plain header that already exists is not replaced by an extended one; the result is then
    // null.
    return pHeader != nullptr ? pHeader->GetHeaderEx() : nullptr;
}

} // namespace

std::string KxmObject::GetPersistId() const
{
    const KxmObjectHeaderEx* pHeader = st_PersistIdHeader(this, true);
    // An extended header can hold a nil id, for example when the object does not report
    // IsObjectWithPersistId; that reads as an empty string.
    if (pHeader == nullptr || !pHeader->IsPersistIdValid())
        return std::string();
    return MogPersistIdFromBinary(pHeader->GetPersistId());
}

std::vector<uint8_t> KxmObject::GetPersistIdBinary() const
{
    const KxmObjectHeaderEx* pHeader = st_PersistIdHeader(this, true);
    if (pHeader == nullptr || !pHeader->IsPersistIdValid())
        return std::vector<uint8_t>();
    return std::vector<uint8_t>(pHeader->GetPersistId(), pHeader->GetPersistId() + KXM_PERSIST_ID_SIZE);
}

void KxmObject::SetPersistId(const uint8_t* aucId, bool* pbDuplicated)
{
    // Cleared first, so the early return for objects without ids also leaves a defined result.
    if (pbDuplicated != nullptr)
        *pbDuplicated = false;
    KxmObjectHeaderEx* pHeader = st_PersistIdHeader(this, true);
    if (pHeader == nullptr)
        return;
    // A copy is needed because the header overwrites its id bytes in place. If the header was only
    // just created, this may be a freshly generated id.
    const std::vector<uint8_t> vucBefore(pHeader->GetPersistId(), pHeader->GetPersistId() + KXM_PERSIST_ID_SIZE);
    pHeader->SetPersistId(aucId, pbDuplicated);
    // Only a changed id is copied into the property: storing the property
    // caches its id back into the header, which must end here.
    if (!std::equal(vucBefore.begin(), vucBefore.end(), pHeader->GetPersistId()))
        StorePersistIdFromObjHeaderToProperty(false);
}

KxmObject* KxmObject::FromUuid(KxmModelSession* pSession, const uint8_t* aucId, bool& bDuplicated)
{
    KxmObjectHeader* pHeader = KxmObjectHeaderEx::FromUuid(pSession, aucId, bDuplicated);
    // A header that is still referenced can outlive its object, so a match may yet give null.
    return pHeader != nullptr ? pHeader->GetObject() : nullptr;
}

KxmObject* KxmObject::FromPersistId(KxmModelSession* pSession, const std::string& strId, bool& bDuplicated)
{
    // This return leaves bDuplicated as the caller set it.
    if (MogIsPersistIdImplementationDisabled())
        return nullptr;
    const std::vector<uint8_t> vucId = MogPersistIdToBinary(strId);
    return FromUuid(pSession, vucId.data(), bDuplicated);
}

std::vector<std::vector<KxmObject*>> KxmObject::CollectObjectsWithDuplicatedPersistId(KxmModelSession* pSession)
{
    std::vector<std::vector<KxmObject*>> vvObjects;
    for (const auto& vHeaders : KxmObjectHeaderEx::CollectWithDuplicatedUuid(pSession)) {
        std::vector<KxmObject*> vGroup;
        // Groups keep the order and size of the header groups, so an entry is null where a header
        // has no object.
        for (KxmObjectHeaderEx* pHeader : vHeaders)
            vGroup.push_back(pHeader->GetObject());
        vvObjects.push_back(vGroup);
    }
    return vvObjects;
}

} // namespace mox
