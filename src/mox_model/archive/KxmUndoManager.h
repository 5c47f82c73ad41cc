// The undo manager of a model session. It listens to the session's model
// events and, before an object is changed or deleted for the first time in
// a step, has the object's state written into the open operation memento.
// Undoing a step replays its states and records the overwritten ones for
// redo, and the other way round.
#ifndef KXM_UNDO_MANAGER_H
#define KXM_UNDO_MANAGER_H

#include "mox_model/archive/KxmOperationMemento.h"
#include "mox_model/archive/KxmUndoEvent.h"
#include "mox_model/archive/KxmUndoUniqueList.h"
#include "mox_model/object/KxmModelEventListener.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuString.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace mox {

class KxmModelSession;
class KxmObjectHeader;
class KxmOpMementoDeque;

class KxmUndoManager : public KxmUndoEventDispatcher, public KxmModelEventListener {
public:
    // Disabled, recording, with empty deques. A negative maximum counts as 0.
    explicit KxmUndoManager(int32_t iMaxUndoCount);
    KxmUndoManager(const KxmUndoManager&) = delete;
    KxmUndoManager& operator=(const KxmUndoManager&) = delete;
    // Releases the kept objects, deletes the mementos (and their files) and
    // leaves the session's dispatcher.
    ~KxmUndoManager() override;

    void SetModelSession(KxmModelSession* pSession) { m_pModelSession = pSession; }
    KxmModelSession* GetModelSession() const { return m_pModelSession; }

    // Switching off drops every step. The NURBS library's geometry-change
    // hook stays installed while any live session records undo.
    void SetEnabled(bool bEnabled);
    bool IsEnable() const { return m_bEnabled; }
    // Closes the open step and trims both directions to n steps.
    void SetMaxUndoCount(int32_t n);
    int32_t GetMaxUndoCount() const { return m_iMaxUndoCount; }
    void SetMementoDirectory(const KxuString& strDirectory, KxmMementoDirectoryCheck pfCheck);
    // While suspended AddUndoPoint does nothing.
    void SetSuspended(bool bSuspended) { m_bSuspended = bSuspended; }
    bool IsSuspended() const { return m_bSuspended; }
    // The recording switch: events are recorded only while it is on.
    // Loading a representation from its temporary file turns it off.
    void SetRecording(bool bRecording) { m_bRecording = bRecording; }
    bool IsRecording() const { return m_bRecording; }
    // True while Undo or Redo runs.
    bool IsBusy() const { return m_bBusy; }

    bool IsChangedAfterLastUndoPoint() const;
    bool IsUndoable() const;
    bool IsRedoable() const;

    // Opens a step without recording anything in it.
    void AddEmptyChange();
    // False when suspended or when no step is open; *ppMemento (when given)
    // receives the memento that now ends the step.
    bool AddUndoPoint(KxmOpMemento** ppMemento);
    bool CloseUndoPoint(KxmOpMemento** ppMemento, bool bKeepRedo);
    // Merges the step of the memento into the one after it.
    bool RemoveUndoPoint(KxmOpMemento* pMemento, bool bForce);
    void RemoveAllUndoPoints();
    void RemoveAllRedoPoints();
    void ClearUndoDeque();

    // A run that takes its own changes back holds both while it lives
    // (nested holds are counted). While trimming is held, closing a step
    // drops no older point, so the run's own point and its steps stay
    // whatever the level count; the trim comes at the last release. The
    // redo steps set aside are offered no more (closing a step would let
    // them go) until EndRedoAside gives them back in place of the redo
    // steps made since (the run was taken back) or lets them go. Clearing
    // the histories clears the steps set aside too.
    void HoldTrimming(bool bHold);
    void SetRedoAside();
    void EndRedoAside(bool bGiveBack);

    // bDiscardOpen: changes after the last undo point are replayed without
    // leaving a redo step. bMarkRedo / bMarkUndo open a step in the other
    // direction before it is closed.
    bool Undo(bool bDiscardOpen, bool bMarkRedo);
    bool Redo(bool bMarkUndo);

    // The deque that recording goes to: undo normally, redo during Undo.
    KxmOpMementoDeque* GetCurrentDeque() const;
    KxmOpMementoDeque* GetUndoDeque() const { return m_pzUndoDeque.get(); }
    KxmOpMementoDeque* GetRedoDeque() const { return m_pzRedoDeque.get(); }

    // Used by the mementos.
    void SendUndoEvent(int32_t iType, void* pData = nullptr, int32_t iCount = 0);
    // Undo event 0: false when a listener refuses.
    bool CanStartUndoRedo();
    void StorePreservedData(KxmObjectHeader* pHeader);
    void RestorePreservedData(KxmObjectHeader* pHeader);
    void DropPreservedData(KxmObjectHeader* pHeader);
    void KeepObjectsAlive(const std::vector<KxmSmartPtr<KxmObject>>& vzObjects);
    // Lets go of kept objects that others hold or that no memento names.
    void PurgeKeptObjects();
    void ClearChangedObjects();
    bool IsHeaderRecorded(const KxmObjectHeader* pHeader) const;
    // The object is about to get a pin or lose one (ax_LockElement,
    // ax_UnlockElement; nBefore its pins now): undoing the step gives its
    // pins back as they were.
    void OnObjectPinCountChanging(KxmObject* pObject, uint32_t nBefore);
    // A replay is about to change the object's pins (nBefore the count it
    // replaces): the replay in the other direction gives them back.
    void RecordPinState(KxmObject* pObject, uint32_t nBefore);
    size_t GetKeptObjectCount() const { return m_zKeepAlive.size(); }
    size_t GetPreservedDataCount() const { return m_mapPreservedData.size(); }
    size_t GetChangedObjectCount() const { return m_setChanged.size(); }

    // The model events 0 to 3; every event is accepted.
    void OnObjectCreated(KxmObject* pObject) override;
    void OnObjectDeleted(KxmObject* pObject) override;
    void OnObjectDeletedBySmartPtr(KxmObject* pObject) override;
    void OnObjectPreChange(KxmObject* pObject) override;
    bool IsEventTarget(const KxmModelEvent& event) override;

private:
    class BusyScope;

    // Enabled with a maximum above 0.
    bool IsActive() const { return m_bEnabled && m_iMaxUndoCount != 0; }
    void OnObjectRemoved(KxmObject* pObject, bool bReleased);

    std::set<KxmObjectHeader*> m_setChanged;
    std::unique_ptr<KxmOpMementoDeque> m_pzUndoDeque;
    std::unique_ptr<KxmOpMementoDeque> m_pzRedoDeque;
    bool m_bRecordIntoUndo;
    int32_t m_iMaxUndoCount;
    int32_t m_nTrimHold = 0;
    std::vector<std::deque<std::unique_ptr<KxmOpMemento>>> m_vRedoAside;
    // Read by other sessions' threads when the geometry hook is decided.
    std::atomic<bool> m_bEnabled;
    bool m_bSuspended;
    bool m_bRecording;
    bool m_bBusy;
    KxmModelSession* m_pModelSession;
    std::map<KxmObjectHeader*, std::unique_ptr<KxmObject::StoreData>> m_mapPreservedData;
    UniqueList m_zKeepAlive;
};

// Stops the manager's recording for the guard's life and gives the former
// setting back however it ends; with a null manager it does nothing.
class KxmUndoRecordingPause {
public:
    explicit KxmUndoRecordingPause(KxmUndoManager* pManager)
        : m_pManager(pManager), m_bSaved(pManager != nullptr && pManager->IsRecording())
    {
        if (m_pManager != nullptr)
            m_pManager->SetRecording(false);
    }
    ~KxmUndoRecordingPause()
    {
        if (m_pManager != nullptr)
            m_pManager->SetRecording(m_bSaved);
    }
    KxmUndoRecordingPause(const KxmUndoRecordingPause&) = delete;
    KxmUndoRecordingPause& operator=(const KxmUndoRecordingPause&) = delete;

private:
    KxmUndoManager* m_pManager;
    bool m_bSaved;
};

} // namespace mox

#endif
