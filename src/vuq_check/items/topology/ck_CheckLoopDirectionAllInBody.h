// The loop-direction check over every loop of a body.
#ifndef CK_CHECK_LOOP_DIRECTION_ALL_IN_BODY_H
#define CK_CHECK_LOOP_DIRECTION_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int ck_CheckLoopDirectionAllInBody(_AX_BODY* pzBody);

#endif
