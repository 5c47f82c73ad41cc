// Model events of links between elements: event 8 after a link is made,
// event 9 about each element that lost one. Scopes get neither.
#ifndef KXM_RUH_OBSERVER_FOR_EFC_BACK_NET_H
#define KXM_RUH_OBSERVER_FOR_EFC_BACK_NET_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"

namespace mox {

class KxmCompRepScope;
class KxmObject;

struct KxmRUHObserverForEfcBackNet : KxmDefaultRUHObserver {
    // Event 8 about the first, then about the second.
    static void OnPostAttach(KxmObject* pFirst, KxmObject* pSecond);
    // Event 8 about the element only.
    static void OnPostAttach(KxmCompRepScope* pScope, KxmObject* pElement);
    // Event 9 about the object.
    static void OnPostDetach(KxmObject* pObject);
    static void OnPostDetach(KxmCompRepScope*) {}
};

} // namespace mox

#endif
