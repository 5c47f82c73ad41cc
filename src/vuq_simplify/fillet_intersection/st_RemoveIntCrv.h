// The intersection curves of a fillet face taken out of the body and of
// the running list of curves.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef ST_REMOVE_INT_CRV_H
#define ST_REMOVE_INT_CRV_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

namespace mox {
class KxmAttribute;
}

// The list (may be null) loses the curves deleted. 0; 99.
int st_RemoveIntCrv(AX_ELEMENT* pzFilletFace, std::vector<mox::KxmAttribute*>* pvpzIntCrv);

#endif
