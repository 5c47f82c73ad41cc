// What the undo manager tells its listeners: whether an undo or redo may
// start, its begin and end, each restored object, and the stages of a
// memento replay.
#ifndef KXM_UNDO_EVENT_H
#define KXM_UNDO_EVENT_H

#include "mox_model/object/KxuEventDispatcher.h"

#include <cstdint>

namespace mox {

enum KxmUndoEventType : int32_t {
    // m_pData points to a bool, true before the listeners run; a listener
    // that sets it false stops the undo or redo.
    KXM_UNDO_EVENT_CAN_START = 0,
    KXM_UNDO_EVENT_BEGIN = 1,
    KXM_UNDO_EVENT_END = 2,
    // m_pData is the restored KxmObject.
    KXM_UNDO_EVENT_OBJECT_RESTORED = 3,
    KXM_UNDO_EVENT_REPLAY_BEGIN = 4,
    KXM_UNDO_EVENT_REPLAY_RESTORED = 5,
    // m_iCount is 3 x the number of records of the memento.
    KXM_UNDO_EVENT_REPLAY_PROGRESS = 6,
    // A memento file could not be made; mementos go to memory.
    KXM_UNDO_EVENT_MEMENTO_FILE_FAILED = 7
};

struct KxmUndoEvent {
    explicit KxmUndoEvent(int32_t iType, void* pData = nullptr, int32_t iCount = 0)
        : m_iType(iType), m_pData(pData), m_iCount(iCount)
    {
    }

    int32_t m_iType;
    void* m_pData;
    int32_t m_iCount;
};

class KxmUndoEventDispatcher : public KxuEventDispatcher<KxmUndoEvent> {};
typedef KxuEventListener<KxmUndoEvent> KxmUndoEventListener;

} // namespace mox

#endif
