// Recognises the fillets of the current body again.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_CHECKFILLETINBODY_H
#define SP_CHECKFILLETINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckFilletInBody(_AX_BODY* pzBody, double dAngleTol);

#endif
