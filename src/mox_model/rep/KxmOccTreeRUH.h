// The relation hooks of occurrence trees and their scopes, declared apart
// so that trees, tree scopes, occurrences and occurrence instances can embed
// their ends knowing no more than each other's names. (A tree's end of the
// component scope's tree ring is the component scope's own member type.)
#ifndef KXM_OCC_TREE_RUH_H
#define KXM_OCC_TREE_RUH_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUH1To1.h"
#include "mox_model/brep/KxmRUH1ToN.h"

namespace mox {

class KxmOccInst;
class KxmOccTree;
class KxmOccTreeScope;
class KxmOccurrence;

// The tree holds its scope.
using KxmOccTreeScopeLinkRUH = KxmRUH1To1<KxmOccTree, KxmOccTreeScope, KxmDefaultRUHObserver, KXM_RUH_HOLDING>;
// The scope's end of it.
using KxmOccTreeScopeTreeRUH = KxmOccTreeScopeLinkRUH::Partner;

// The scope holds its root occurrence.
using KxmOccTreeScopeRootRUH = KxmRUH1To1<KxmOccTreeScope, KxmOccurrence, KxmDefaultRUHObserver, KXM_RUH_HOLDING>;
// The occurrence's end of it.
using KxmOccurrenceRootRUH = KxmOccTreeScopeRootRUH::Partner;

// A scope's occurrences; the ring holds each occurrence.
using KxmOccTreeScopeOccurrenceListRUH =
    KxmRUH1ToN<KxmOccTreeScope, KxmOccurrence, KxmDefaultRUHObserver, KXM_RUH_OWNING>;
using KxmOccurrenceOwnerScopeRUH = KxmOccTreeScopeOccurrenceListRUH::Member;

// A scope's occurrence instances; the ring holds each instance.
using KxmOccTreeScopeOccInstListRUH = KxmRUH1ToN<KxmOccTreeScope, KxmOccInst, KxmDefaultRUHObserver, KXM_RUH_OWNING>;
using KxmOccInstOwnerScopeRUH = KxmOccTreeScopeOccInstListRUH::Member;

} // namespace mox

#endif
