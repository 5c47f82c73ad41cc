// The observer of the back-net lists: tells an element's object plug-in
// when the element joins or leaves a back net. The scope that loses a
// member is not told; the element that lost its list gets event 9.
#ifndef KXM_COMP_REP_SCOPE_TO_ELEMENT_RUH_OBSERVER_FOR_BACK_NET_H
#define KXM_COMP_REP_SCOPE_TO_ELEMENT_RUH_OBSERVER_FOR_BACK_NET_H

#include "mox_model/rep/KxmRUHObserverForEfcBackNet.h"

namespace mox {

class KxmCompRepScope;
class KxmElement;

struct KxmCompRepScopeToElementRUHObserverForBackNet : KxmRUHObserverForEfcBackNet {
    // The plug-in operation "joined" of the element's kind; the scope is not passed.
    static void OnPostAttach(KxmCompRepScope* pScope, KxmElement* pElement);
    // The plug-in operation "leaves" of the element's kind, before the unlink.
    static void OnPreDetach(KxmElement* pElement);
    static void OnPreDetach(KxmCompRepScope*) {}

    // While one lives on the thread, OnPostAttach tells no plug-in: a member
    // that only moves within its list has not joined it.
    class MoveGuard {
    public:
        MoveGuard();
        ~MoveGuard();
        MoveGuard(const MoveGuard&) = delete;
        MoveGuard& operator=(const MoveGuard&) = delete;

    private:
        bool m_bOuter;
    };
};

} // namespace mox

#endif
