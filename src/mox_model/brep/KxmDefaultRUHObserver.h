// The observer of relations that keep no back net: announcing a change is
// PrepareChange, every notification does nothing. Observers of other
// relations provide the same static operations, overloaded per element type.
#ifndef KXM_DEFAULT_RUH_OBSERVER_H
#define KXM_DEFAULT_RUH_OBSERVER_H

#include "mox_model/object/KxmObject.h"

namespace mox {

struct KxmDefaultRUHObserver {
    // Before a hook of the object changes.
    static void OnPreChange(KxmObject* pObject) { pObject->PrepareChange(); }
    // After a link is made: ring owner and member, or holding and held side.
    template <class A, class B>
    static void OnPostAttach(A*, B*)
    {
    }
    // Before a member leaves its ring in the notifying form.
    template <class T>
    static void OnPreDetach(T*)
    {
    }
    // After a link is cut in the notifying form, per object that lost it.
    template <class T>
    static void OnPostDetach(T*)
    {
    }
};

} // namespace mox

#endif
