#include "mox_model/archive/KxmUndoManager.h"

#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/KxmOperationMementoDeque.h"
#include "mox_model/archive/KxmUndoGeomChangeHook.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuGuard.h"

#include <mutex>
#include <utility>

namespace mox {

// Undo and Redo run with the busy flag set, the session held and its
// load-on-demand flag cleared (an alias met while replaying must not load a
// representation); all come back however the replay ends, and so does the
// direction recording goes to.
class KxmUndoManager::BusyScope {
public:
    explicit BusyScope(KxmUndoManager& rManager)
        : m_rManager(rManager),
          m_pzSession(rManager.m_pModelSession),
          m_bSavedLoadOnDemand(false),
          m_bSavedBusy(rManager.m_bBusy)
    {
        m_rManager.m_bBusy = true;
        if (!m_pzSession.IsNull()) {
            m_bSavedLoadOnDemand = m_pzSession->IsLoadOnDemand();
            m_pzSession->SetLoadOnDemand(false);
        }
    }
    ~BusyScope()
    {
        m_rManager.m_bRecordIntoUndo = true;
        if (!m_pzSession.IsNull())
            m_pzSession->SetLoadOnDemand(m_bSavedLoadOnDemand);
        m_rManager.m_bBusy = m_bSavedBusy;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    KxmUndoManager& m_rManager;
    KxuRefCountPtr<KxmModelSession> m_pzSession;
    bool m_bSavedLoadOnDemand;
    bool m_bSavedBusy;
};

namespace {

// Whether a live session other than the one of pSelf records undo.
bool st_OtherSessionRecords(const KxmUndoManager* pSelf)
{
    return KxmModelSession::AnyLiveSession([pSelf](const KxmModelSession* pSession) {
        const KxmUndoManager* pOther = pSession->GetUndoManager();
        return pOther != nullptr && pOther != pSelf && pOther->IsEnable();
    });
}

// The geometry hook is process-wide: deciding and installing are one step, so
// a session switching undo off cannot remove the hook that another one just
// needed.
void st_UpdateGeomChangeHook(const KxmUndoManager* pSelf, bool bSelfRecords)
{
    static std::mutex* const s_pMutex = new std::mutex;
    std::lock_guard<std::mutex> zLock(*s_pMutex);
    KxmUndoGeomChangeHook::Update(bSelfRecords || st_OtherSessionRecords(pSelf));
}

} // namespace

KxmUndoManager::KxmUndoManager(int32_t iMaxUndoCount)
    : m_pzUndoDeque(new KxmOpMementoDeque(this)),
      m_pzRedoDeque(new KxmOpMementoDeque(this)),
      m_bRecordIntoUndo(true),
      m_iMaxUndoCount(iMaxUndoCount > 0 ? iMaxUndoCount : 0),
      m_bEnabled(false),
      m_bSuspended(false),
      m_bRecording(true),
      m_bBusy(false),
      m_pModelSession(nullptr)
{
}

KxmUndoManager::~KxmUndoManager()
{
    // Objects released below send events: this manager hears none of them.
    if (KxuEventDispatcher<KxmModelEvent>* pDispatcher = KxmModelEventListener::GetDispatcher())
        pDispatcher->RemoveListener(this);
    const bool bWasEnabled = m_bEnabled;
    m_bEnabled = false;
    KXU_GUARD_CLEAR("KxmUndoManager::~KxmUndoManager", "ignore unexpected exception", [&] {
        m_zKeepAlive.clear();
        m_vRedoAside.clear();
        m_pzUndoDeque.reset();
        m_pzRedoDeque.reset();
        m_mapPreservedData.clear();
        m_setChanged.clear();
        if (bWasEnabled)
            st_UpdateGeomChangeHook(this, false);
    });
}

void KxmUndoManager::SetEnabled(bool bEnabled)
{
    m_bEnabled = bEnabled;
    if (!bEnabled)
        RemoveAllUndoPoints();
    st_UpdateGeomChangeHook(this, bEnabled);
}

void KxmUndoManager::SetMaxUndoCount(int32_t n)
{
    if (n < 0)
        n = 0;
    CloseUndoPoint(nullptr, false);
    m_pzUndoDeque->TrimTo(n);
    m_pzRedoDeque->TrimTo(n);
    PurgeKeptObjects();
    m_iMaxUndoCount = n;
}

void KxmUndoManager::SetMementoDirectory(const KxuString& strDirectory, KxmMementoDirectoryCheck pfCheck)
{
    m_pzUndoDeque->SetMementoDirectory(strDirectory, pfCheck);
    m_pzRedoDeque->SetMementoDirectory(strDirectory, pfCheck);
}

bool KxmUndoManager::IsChangedAfterLastUndoPoint() const
{
    return m_pzUndoDeque->HasOpenMemento();
}

namespace {

// A closed memento, or an open one that recorded something.
bool st_HoldsStep(const KxmOpMementoDeque& rDeque)
{
    if (rDeque.GetClosedCount() != 0)
        return true;
    const KxmOpMemento* pOpen = rDeque.FindOpenMemento();
    return pOpen != nullptr && !pOpen->GetRecords().empty();
}

} // namespace

bool KxmUndoManager::IsUndoable() const
{
    return IsActive() && st_HoldsStep(*m_pzUndoDeque);
}

bool KxmUndoManager::IsRedoable() const
{
    return IsActive() && !m_pzUndoDeque->HasOpenMemento() && st_HoldsStep(*m_pzRedoDeque);
}

void KxmUndoManager::AddEmptyChange()
{
    if (IsActive() && m_bRecording)
        GetCurrentDeque()->AddMarker();
}

bool KxmUndoManager::AddUndoPoint(KxmOpMemento** ppMemento)
{
    if (m_bSuspended || !IsActive() || !m_pzUndoDeque->HasOpenMemento())
        return false;
    return CloseUndoPoint(ppMemento, false);
}

bool KxmUndoManager::CloseUndoPoint(KxmOpMemento** ppMemento, bool bKeepRedo)
{
    if (!IsActive() || !m_pzUndoDeque->HasOpenMemento())
        return false;
    if (!m_pzUndoDeque->CloseOpenMemento())
        return true;
    KxmHeaderManager::FreeDeferredHeaders();
    ClearChangedObjects();
    if (!bKeepRedo)
        m_pzRedoDeque->Clear();
    if (m_nTrimHold == 0)
        m_pzUndoDeque->TrimTo(m_iMaxUndoCount);
    PurgeKeptObjects();
    if (ppMemento != nullptr)
        *ppMemento = m_pzUndoDeque->GetLast();
    return true;
}

bool KxmUndoManager::RemoveUndoPoint(KxmOpMemento* pMemento, bool bForce)
{
    if (!IsUndoable())
        return false;
    if (!m_pzUndoDeque->HasOpenMemento() && pMemento == m_pzUndoDeque->GetLast()) {
        // The newest undo point has no step after it to merge into.
        if (!bForce)
            return false;
        m_pzUndoDeque->AddMarker();
    }
    return m_pzUndoDeque->SetMerged(pMemento, 1);
}

void KxmUndoManager::RemoveAllUndoPoints()
{
    m_pzUndoDeque->Clear();
    m_pzRedoDeque->Clear();
    // Steps set aside are history too; the holders still end their own.
    for (std::deque<std::unique_ptr<KxmOpMemento>>& dqAside : m_vRedoAside)
        while (!dqAside.empty()) {
            std::unique_ptr<KxmOpMemento> pzLast = std::move(dqAside.back());
            dqAside.pop_back();
        }
    ClearChangedObjects();
    m_zKeepAlive.clear();
}

void KxmUndoManager::RemoveAllRedoPoints()
{
    m_pzRedoDeque->Clear();
    PurgeKeptObjects();
}

void KxmUndoManager::ClearUndoDeque()
{
    CloseUndoPoint(nullptr, false);
    m_pzUndoDeque->Clear();
    PurgeKeptObjects();
}

void KxmUndoManager::HoldTrimming(bool bHold)
{
    if (bHold) {
        ++m_nTrimHold;
        return;
    }
    if (m_nTrimHold == 0 || --m_nTrimHold != 0)
        return;
    m_pzUndoDeque->TrimTo(m_iMaxUndoCount);
    PurgeKeptObjects();
}

void KxmUndoManager::SetRedoAside()
{
    // A step left open by a replay belongs to the steps set aside.
    if (m_pzRedoDeque->HasOpenMemento())
        m_pzRedoDeque->CloseOpenMemento();
    m_vRedoAside.push_back(m_pzRedoDeque->TakeClosed());
}

void KxmUndoManager::EndRedoAside(bool bGiveBack)
{
    if (m_vRedoAside.empty())
        return;
    KxmOpMementoDeque::Closed dqAside = std::move(m_vRedoAside.back());
    m_vRedoAside.pop_back();
    if (!bGiveBack) {
        while (!dqAside.empty()) {
            std::unique_ptr<KxmOpMemento> pzLast = std::move(dqAside.back());
            dqAside.pop_back();
        }
        PurgeKeptObjects();
        return;
    }
    // The redo steps that go hold what a taken-back run made: letting it go
    // is no change of the model, and must open no step.
    const KxmUndoRecordingPause zOff(this);
    m_pzRedoDeque->ReplaceClosed(std::move(dqAside));
    PurgeKeptObjects();
}

bool KxmUndoManager::Undo(bool bDiscardOpen, bool bMarkRedo)
{
    if (!IsUndoable() || !CanStartUndoRedo())
        return false;
    const bool bDiscarding = bDiscardOpen && m_pzUndoDeque->HasOpenMemento();
    if (bDiscarding) {
        m_pzRedoDeque->CloseOpenMemento();
        m_pzRedoDeque->AddMarker();
    }
    bool bMerged = false;
    {
        BusyScope zBusy(*this);
        SendUndoEvent(KXM_UNDO_EVENT_BEGIN);
        if (m_pzUndoDeque->HasOpenMemento())
            CloseUndoPoint(nullptr, bDiscarding);
        m_bRecordIntoUndo = false;
        for (;;) {
            if (m_pzUndoDeque->CountUndoPoints(false) == 0)
                break;
            KxmOpMemento* pMemento = m_pzUndoDeque->GetLast();
            if (pMemento == nullptr)
                break;
            bMerged |= pMemento->IsMerged();
            const bool bApplied = pMemento->Apply();
            m_pzUndoDeque->PopBack();
            if (bApplied)
                break;
        }
        if (bMarkRedo)
            m_pzRedoDeque->AddMarker();
        PurgeKeptObjects();
        m_pzRedoDeque->CloseOpenMemento();
        if (bMerged)
            m_pzRedoDeque->SetMerged(m_pzRedoDeque->GetLast(), 1);
        ClearChangedObjects();
        m_bRecordIntoUndo = true;
        SendUndoEvent(KXM_UNDO_EVENT_END);
    }
    if (bDiscarding) {
        m_pzRedoDeque->PopBack();
        return true;
    }
    // A merged step goes with this one. This one is undone whatever the
    // continuation answers.
    const KxmOpMemento* pLast = m_pzUndoDeque->GetLast();
    if (pLast != nullptr && pLast->IsMerged())
        Undo(false, bMarkRedo);
    return true;
}

bool KxmUndoManager::Redo(bool bMarkUndo)
{
    if (!IsRedoable() || !CanStartUndoRedo())
        return false;
    // A step left open by a replay is closed first, so that it is the last.
    if (m_pzRedoDeque->HasOpenMemento())
        m_pzRedoDeque->CloseOpenMemento();
    KxmOpMemento* pMemento = m_pzRedoDeque->GetLast();
    if (pMemento == nullptr)
        return false;
    const bool bMerged = pMemento->IsMerged();
    {
        BusyScope zBusy(*this);
        SendUndoEvent(KXM_UNDO_EVENT_BEGIN);
        ClearChangedObjects();
        pMemento->Apply();
        m_pzRedoDeque->PopBack();
        if (bMarkUndo)
            m_pzUndoDeque->AddMarker();
        PurgeKeptObjects();
        m_pzUndoDeque->CloseOpenMemento();
        if (bMerged)
            m_pzUndoDeque->SetMerged(m_pzUndoDeque->GetLast(), 1);
        ClearChangedObjects();
        SendUndoEvent(KXM_UNDO_EVENT_END);
    }
    // The same in the other direction: the step was redone.
    if (bMerged)
        Redo(bMarkUndo);
    return true;
}

KxmOpMementoDeque* KxmUndoManager::GetCurrentDeque() const
{
    return m_bRecordIntoUndo ? m_pzUndoDeque.get() : m_pzRedoDeque.get();
}

void KxmUndoManager::SendUndoEvent(int32_t iType, void* pData, int32_t iCount)
{
    Dispatch(KxmUndoEvent(iType, pData, iCount));
}

bool KxmUndoManager::CanStartUndoRedo()
{
    bool bCanStart = true;
    SendUndoEvent(KXM_UNDO_EVENT_CAN_START, &bCanStart);
    return bCanStart;
}

void KxmUndoManager::StorePreservedData(KxmObjectHeader* pHeader)
{
    KxmObject* pObject = pHeader != nullptr ? pHeader->GetObject() : nullptr;
    if (pObject == nullptr)
        return;
    std::unique_ptr<KxmObject::StoreData> pzData(pObject->CreateStoreData());
    if (pzData)
        m_mapPreservedData[pHeader] = std::move(pzData);
}

void KxmUndoManager::RestorePreservedData(KxmObjectHeader* pHeader)
{
    auto it = m_mapPreservedData.find(pHeader);
    if (it == m_mapPreservedData.end())
        return;
    std::unique_ptr<KxmObject::StoreData> pzData = std::move(it->second);
    m_mapPreservedData.erase(it);
    if (KxmObject* pObject = pHeader->GetObject())
        pObject->RestoreStoreData(pzData.get());
}

void KxmUndoManager::DropPreservedData(KxmObjectHeader* pHeader)
{
    m_mapPreservedData.erase(pHeader);
}

void KxmUndoManager::KeepObjectsAlive(const std::vector<KxmSmartPtr<KxmObject>>& vzObjects)
{
    for (const KxmSmartPtr<KxmObject>& pzObject : vzObjects)
        m_zKeepAlive.push_back(pzObject);
}

void KxmUndoManager::PurgeKeptObjects()
{
    const uint32_t nAtMostTwo = 2 * KxmObjectHeader::COUNT_STEP + KxmObjectHeader::COUNT_PIN_BIT;
    for (UniqueList::iterator it = m_zKeepAlive.begin(); it != m_zKeepAlive.end();) {
        const KxmObjectHeader* pHeader = it->GetObjectHeader();
        if (pHeader != nullptr && pHeader->GetCount() <= nAtMostTwo && IsHeaderRecorded(pHeader))
            ++it;
        else
            it = m_zKeepAlive.erase(it);
    }
}

void KxmUndoManager::ClearChangedObjects()
{
    std::set<KxmObjectHeader*> setChanged;
    setChanged.swap(m_setChanged);
    for (KxmObjectHeader* pHeader : setChanged) {
        if (KxmObject* pObject = pHeader->GetObject())
            pObject->SetChanged(false);
    }
}

// Every record holds its header in the header manager while it exists, and
// nothing else holds headers there: asking the manager gives the answer of a
// walk over all records of both deques without the walk, which would make
// purges and large deletions quadratic.
bool KxmUndoManager::IsHeaderRecorded(const KxmObjectHeader* pHeader) const
{
    return pHeader != nullptr && KxmHeaderManager::IsHeldHeader(pHeader);
}

void KxmUndoManager::OnObjectCreated(KxmObject* pObject)
{
    if (!IsActive() || !m_bRecording || pObject == nullptr)
        return;
    // A new object has no earlier state to store.
    pObject->SetChanged(true);
    if (pObject->GetObjectHeader() != nullptr)
        m_setChanged.insert(pObject->GetObjectHeader());
}

void KxmUndoManager::OnObjectDeleted(KxmObject* pObject)
{
    OnObjectRemoved(pObject, false);
}

void KxmUndoManager::OnObjectDeletedBySmartPtr(KxmObject* pObject)
{
    OnObjectRemoved(pObject, true);
}

// An object without header is still being made (a header is attached
// before its creation event): it has no identity a record could restore.
void KxmUndoManager::OnObjectRemoved(KxmObject* pObject, bool bReleased)
{
    if (!IsActive() || pObject == nullptr || pObject->GetObjectHeader() == nullptr)
        return;
    const bool bMarked = pObject->IsChanged();
    // The header outlives the object: it must not stay in the set.
    if (bMarked)
        m_setChanged.erase(pObject->GetObjectHeader());
    if (!m_bRecording)
        return;
    if (!bMarked)
        GetCurrentDeque()->RecordDeletion(pObject, bReleased);
    pObject->SetChanged(true);
    // Only a header that a record holds can bring the object back; any other
    // goes with the object, and data filed under it would outlive it.
    if (IsHeaderRecorded(pObject->GetObjectHeader()))
        StorePreservedData(pObject->GetObjectHeader());
}

void KxmUndoManager::OnObjectPinCountChanging(KxmObject* pObject, uint32_t nBefore)
{
    if (!m_bBusy)
        RecordPinState(pObject, nBefore);
}

void KxmUndoManager::RecordPinState(KxmObject* pObject, uint32_t nBefore)
{
    if (!IsActive() || !m_bRecording || pObject == nullptr || pObject->GetObjectHeader() == nullptr)
        return;
    GetCurrentDeque()->RecordPin(pObject, nBefore);
}

void KxmUndoManager::OnObjectPreChange(KxmObject* pObject)
{
    if (!IsActive() || !m_bRecording || pObject == nullptr || pObject->IsChanged() ||
        pObject->GetObjectHeader() == nullptr)
        return;
    pObject->SetChanged(true);
    m_setChanged.insert(pObject->GetObjectHeader());
    GetCurrentDeque()->RecordChange(pObject);
}

bool KxmUndoManager::IsEventTarget(const KxmModelEvent& /*event*/)
{
    return true;
}

} // namespace mox
