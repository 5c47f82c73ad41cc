// What happens to an object of a model, as one record per event. Records are
// passed by reference to the listeners and never stored.
#ifndef KXM_MODEL_EVENT_H
#define KXM_MODEL_EVENT_H

#include "mox_model/object/KxuEventDispatcher.h"

#include <cstdint>

namespace mox {

class KxmObject;

enum KxmModelEventType : int32_t {
    KXM_MODEL_EVENT_OBJECT_CREATED = 0,
    KXM_MODEL_EVENT_OBJECT_DELETED = 1,
    KXM_MODEL_EVENT_OBJECT_DELETED_BY_SMART_PTR = 2,
    KXM_MODEL_EVENT_OBJECT_PRE_CHANGE = 3,
    KXM_MODEL_EVENT_OBJECT_EVENT4 = 4,
    KXM_MODEL_EVENT_OBJECT_EVENT5 = 5,
    KXM_MODEL_EVENT_OBJECT_PROPERTY_MODIFIED = 6,
    KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE = 7,
    KXM_MODEL_EVENT_OBJECT_POST_SERIALIZE = 8,
    KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT = 9,
    KXM_MODEL_EVENT_OBJECT_PERSIST_ID_CHANGED = 10
};

struct KxmModelEvent {
    KxmModelEvent(int32_t iType, KxmObject* pObject, uint64_t uArg1 = 0, uint64_t uArg2 = 0, uint64_t uArg3 = 0,
                  uint64_t uArg4 = 0)
        : m_iType(iType), m_pObject(pObject), m_uArg1(uArg1), m_uArg2(uArg2), m_uArg3(uArg3), m_uArg4(uArg4)
    {
    }

    int32_t m_iType;
    KxmObject* m_pObject;
    uint64_t m_uArg1; // events 4 and 5; event 6 keeps a signed 32-bit value in the low half
    uint64_t m_uArg2; // events 4 and 5
    uint64_t m_uArg3; // event 10
    uint64_t m_uArg4; // event 10
};

class KxmModelEventDispatcher : public KxuEventDispatcher<KxmModelEvent> {};

} // namespace mox

#endif
