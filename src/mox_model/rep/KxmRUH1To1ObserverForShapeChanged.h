// Observers of the links that determine an element's shape: before such a
// link changes, the element is announced and model event 7 is sent about it.
#ifndef KXM_RUH_1_TO_1_OBSERVER_FOR_SHAPE_CHANGED_H
#define KXM_RUH_1_TO_1_OBSERVER_FOR_SHAPE_CHANGED_H

#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUHObserverForEfcBackNet.h"

namespace mox {

class KxmObject;

// Geometry links (edge - curve, trimmed edge - UV geometry, trimmed surface
// - surface, vertex - point): the holding element that changes gets event 7;
// a geometry holder on the other side is only announced.
struct KxmRUH1To1ObserverForShapeChanged : KxmRUHObserverForEfcBackNet {
    static void OnPreChange(KxmObject* pObject);
};

// A face's loop list: the face gets event 7, the loops are only announced.
struct KxmBrepFaceToLoopRUHObserverForShapeChanged : KxmRUHObserverForBackNet {
    static void OnPreChange(KxmObject* pObject);
};

// A loop's trimmed-edge list: the loop gets event 7.
struct KxmBrepLoopToTEdgeRUHObserverForShapeChanged : KxmRUHObserverForBackNet {
    static void OnPreChange(KxmObject* pObject);
};

} // namespace mox

#endif
