// The relation types around a comp-rep scope: the owning list of its child
// elements, the plain lists of its back net and its link to the
// representation. Named here so that elements can embed their hooks before
// the scope's own header is complete.
#ifndef KXM_COMP_REP_SCOPE_RUH_H
#define KXM_COMP_REP_SCOPE_RUH_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUH1To1.h"
#include "mox_model/brep/KxmRUH1ToN.h"

namespace mox {

class KxmCompRepChildElement;
class KxmCompRepScope;
class KxmElement;
class KxmElementOwner;
struct KxmCompRepScopeToElementRUHObserverForBackNet;
struct KxmRUHObserverForBackNet;

// Scope -> child elements; the list holds one reference on each child.
typedef KxmRUH1ToN<KxmCompRepScope, KxmCompRepChildElement, KxmRUHObserverForBackNet, KXM_RUH_OWNING>
    KxmCompRepChildElementListRUH;
// The owner-scope hook of a child element.
typedef KxmCompRepChildElementListRUH::Member KxmCompRepChildElementRUH;

// One list of the back net; it holds no reference on its members.
typedef KxmRUH1ToN<KxmCompRepScope, KxmElement, KxmCompRepScopeToElementRUHObserverForBackNet,
                   KXM_RUH_NO_REFERENCE>
    KxmCompRepBackNetListRUH;
// The back-net hook of a B-rep element.
typedef KxmCompRepBackNetListRUH::Member KxmCompRepBackNetRUH;

// The scope's side of its link to the representation, which holds the scope.
typedef KxmRUH1To1<KxmCompRepScope, KxmElementOwner, KxmDefaultRUHObserver, KXM_RUH_HELD> KxmCompRepScopeCompRepRUH;
// The representation's side (its child-scope hook).
typedef KxmCompRepScopeCompRepRUH::Partner KxmCompRepChildScopeRUH;

} // namespace mox

#endif
