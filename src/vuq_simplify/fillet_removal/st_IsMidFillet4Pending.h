// Whether a fillet lies between two other fillets and is to be held back
// for a second pass (*pbPending 1). dAngleTol in radians.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_ISMIDFILLET4PENDING_H
#define ST_ISMIDFILLET4PENDING_H

#include "hdr/ax_ElementRecord.h"

int st_IsMidFillet4Pending(AX_ELEMENT* pzFillet, double dAngleTol, int* pbPending);

#endif
