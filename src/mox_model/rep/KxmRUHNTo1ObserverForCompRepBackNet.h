// Observers of the rings of users of shared elements (faces of a trimmed
// surface, trimmed faces of a face, trimmed edges of an edge, trimmed
// vertices of a vertex). Besides the back net of a joining user, they move
// a shared element whose last user in its scope leaves to the scope of a
// remaining user.
#ifndef KXM_RUH_N_TO_1_OBSERVER_FOR_COMP_REP_BACK_NET_H
#define KXM_RUH_N_TO_1_OBSERVER_FOR_COMP_REP_BACK_NET_H

#include "mox_model/rep/KxmRUHObserverForBackNet.h"

namespace mox {

class KxmObject;

// Face - trimmed faces, edge - trimmed edges, vertex - trimmed vertices.
struct KxmRUHNTo1ObserverForCompRepBackNet : KxmRUHObserverForBackNet {
    // A trimmed edge gets event 7; the others are only announced.
    static void OnPreChange(KxmObject* pObject);
    // The user (trimmed face, edge or vertex) is about to leave.
    static void OnPreDetach(KxmObject* pUser);
};

// Trimmed surface - faces.
struct KxmBrepTSurfaceToFaceRUHObserver : KxmRUHObserverForBackNet {
    // A face gets event 7; the trimmed surface is only announced.
    static void OnPreChange(KxmObject* pObject);
    // The face is about to leave its trimmed surface.
    static void OnPreDetach(KxmObject* pFace);
};

} // namespace mox

#endif
