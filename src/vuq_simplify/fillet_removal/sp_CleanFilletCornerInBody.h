// Cleans the fillet-corner attributes of a body after a removal.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef SP_CLEAN_FILLET_CORNER_IN_BODY_H
#define SP_CLEAN_FILLET_CORNER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int sp_CleanFilletCornerInBody(AX_ELEMENT* pzBody);

#endif
