// The observer of the relations that build a representation's topology and
// of its scope's child list. After a link is made it sends event 8, enters
// the newly linked element and everything below it into the back net of
// the scope it now belongs to, and gives element ids from that scope.
#ifndef KXM_RUH_OBSERVER_FOR_BACK_NET_H
#define KXM_RUH_OBSERVER_FOR_BACK_NET_H

#include "mox_model/rep/KxmRUHObserverForEfcBackNet.h"

namespace mox {

class KxmCompRepScope;
class KxmElement;

struct KxmRUHObserverForBackNet : KxmRUHObserverForEfcBackNet {
    // A link between two elements: the list's owner and the new member, or
    // the holding and the held side. The pair of kinds names the relation.
    static void OnPostAttach(KxmElement* pUpper, KxmElement* pLower);
    // A child joined the scope's child-element list.
    static void OnPostAttach(KxmCompRepScope* pScope, KxmElement* pChild);

    // Enter the element and what lies below it into the scope's back net and
    // number them when anything moved.
    static void OnPostChainCompRepScopeAndVolume(KxmCompRepScope* pScope, KxmElement* pVolume);
    static void OnPostChainCompRepScopeAndFace(KxmCompRepScope* pScope, KxmElement* pFace);
    static void OnPostChainCompRepScopeAndTSurface(KxmCompRepScope* pScope, KxmElement* pTSurface);
    static void OnPostChainCompRepScopeAndEdge(KxmCompRepScope* pScope, KxmElement* pEdge);
    static void OnPostChainCompRepScopeAndVertex(KxmCompRepScope* pScope, KxmElement* pVertex);

    // Ids for the element and the elements below it from the scope's counter.
    // An element that had an id renumbers its subtree, except shared
    // elements still used from another scope.
    static void SetElementId(KxmCompRepScope* pScope, KxmElement* pElement);
    // One element: a child element or polygon face gets the next id, any
    // other element 0.
    static void SetElementIdImpl(KxmCompRepScope* pScope, KxmElement* pElement);

    // For the observers of rings of users: the user is about to leave the
    // shared element; when no user remains in the shared element's scope, the
    // shared element moves to the scope of the first remaining user that has
    // one. Answers whether the walk came back to the user.
    static bool MoveSharedElementIfOrphanedForMoxInternalUse(KxmElement* pUser, KxmElement* pShared);
};

} // namespace mox

#endif
