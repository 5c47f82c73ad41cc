// Events about all attributes of an element owner at once: copied to another
// owner (type 0) or transformed (type 1).
#ifndef KXM_VUQ_ELEMENT_OWNER_EVENT_H
#define KXM_VUQ_ELEMENT_OWNER_EVENT_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/object/KxuEventDispatcher.h"

#include <cstdint>

namespace mox {

class KxmElementMap;
class KxmElementOwner;

enum KxmVuqElementOwnerEventType : int32_t {
    KXM_ELEMENT_OWNER_EVENT_POST_COPY_ALL_ATTRIBUTE = 0,
    KXM_ELEMENT_OWNER_EVENT_POST_TRANSFORM_ALL_ATTRIBUTE = 1
};

struct KxmVuqElementOwnerEvent {
    int32_t m_iType = KXM_ELEMENT_OWNER_EVENT_POST_COPY_ALL_ATTRIBUTE;
    // The owner whose attributes were copied or transformed.
    KxmSmartPtr<KxmElementOwner> m_pzOwner;
    // Type 1: the scalar that goes with the transformation, and its 4 x 4 matrix.
    double m_dValue = 0.0;
    double m_adMatrix[16] = {};
    // Type 0: the owner that received the copies, and source element -> copy.
    KxmSmartPtr<KxmElementOwner> m_pzDestination;
    KxmElementMap* m_pzCopyMap = nullptr;
};

class KxmVuqElementOwnerEventDispatcher : public KxuEventDispatcher<KxmVuqElementOwnerEvent> {};

} // namespace mox

#endif
