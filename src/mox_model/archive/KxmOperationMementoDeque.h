// The mementos of one direction of undo: the open memento that records the
// current step and the closed mementos, oldest at the front.
#ifndef KXM_OPERATION_MEMENTO_DEQUE_H
#define KXM_OPERATION_MEMENTO_DEQUE_H

#include "mox_model/archive/KxmOperationMemento.h"
#include "mox_utility/base/KxuString.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace mox {

class KxmObject;
class KxmObjectHeader;
class KxmUndoManager;

class KxmOpMementoDeque {
public:
    explicit KxmOpMementoDeque(KxmUndoManager* pOwner);
    KxmOpMementoDeque(const KxmOpMementoDeque&) = delete;
    KxmOpMementoDeque& operator=(const KxmOpMementoDeque&) = delete;
    virtual ~KxmOpMementoDeque();

    // A new memento for this deque.
    virtual std::unique_ptr<KxmOpMemento> CreateMemento();

    // The open memento, made when there is none.
    KxmOpMemento* GetOpenMemento();
    // Null when none is open.
    KxmOpMemento* FindOpenMemento() const { return m_pzOpen.get(); }
    bool HasOpenMemento() const { return m_pzOpen != nullptr; }
    // False when none is open or the open one holds no record (it is
    // deleted); otherwise it moves to the back. No memento is open afterwards.
    bool CloseOpenMemento();
    // Deletes the closed mementos and the open one.
    void Clear();
    // The newest closed memento, or null.
    KxmOpMemento* GetLast() const;
    void PopBack();
    void PopFront();
    // Undo points held: the oldest closed memento counts one; later ones
    // and the open one count unless they begin with a release record; with
    // bSkipMerged a merged one (it goes with the one after it) counts none,
    // the oldest too, and any closed memento makes at least one.
    int32_t CountUndoPoints(bool bSkipMerged) const;
    // Drops the oldest points, each whole, while more than n are held.
    void TrimTo(int32_t n);
    // False when the memento is not one of the closed mementos here.
    bool SetMerged(KxmOpMemento* pMemento, int32_t iMerged);
    bool ContainsHeader(const KxmObjectHeader* pHeader) const;

    void RecordDeletion(KxmObject* pObject, bool bReleased);
    void RecordChange(KxmObject* pObject);
    void RecordPin(KxmObject* pObject, uint32_t nBefore);
    void AddMarker();

    // An empty directory keeps mementos in memory.
    void SetMementoDirectory(const KxuString& strDirectory, KxmMementoDirectoryCheck pfCheck);
    const KxuString& GetMementoDirectory() const { return m_strDirectory; }
    KxmMementoDirectoryCheck GetMementoDirectoryCheck() const { return m_pfCheck; }

    // The closed mementos, oldest first, taken out (the deque keeps none),
    // and given back in place of the closed ones and the open one.
    using Closed = std::deque<std::unique_ptr<KxmOpMemento>>;
    Closed TakeClosed();
    void ReplaceClosed(Closed dqClosed);

    size_t GetClosedCount() const { return m_dqClosed.size(); }
    KxmOpMemento* GetClosed(size_t i) const { return i < m_dqClosed.size() ? m_dqClosed[i].get() : nullptr; }
    KxmUndoManager* GetOwner() const { return m_pOwner; }

private:
    std::unique_ptr<KxmOpMemento> m_pzOpen;
    Closed m_dqClosed;
    KxmUndoManager* m_pOwner;
    KxuString m_strDirectory;
    KxmMementoDirectoryCheck m_pfCheck;
};

} // namespace mox

#endif
