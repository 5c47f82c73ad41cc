// The intersection curves of a fillet face that is given up, taken out of
// the body and of the running list of curves. 0 on success, 99 on a
// failure (logged under the function's name).
#ifndef ST_REMOVE_INT_CRV_H
#define ST_REMOVE_INT_CRV_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

namespace mox {
class KxmAttribute;
}

// Deletes the simple curves of the fillet face and its branch curves that
// no other curve meets at their end connector; a shared branch curve only
// loses the face from its faces at side. The deleted curves leave
// pvpzIntCrv (may be null; first occurrence, order kept), and connectors
// left without any curve are deleted. Everything is read before the first
// deletion; a deletion that fails is logged and the others go on.
int st_RemoveIntCrv(AX_ELEMENT* pzFilletFace, std::vector<mox::KxmAttribute*>* pvpzIntCrv);

#endif
