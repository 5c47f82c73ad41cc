// The opposite-uv-curve-pair attribute of step and groove recognition: two
// uv-curves that face each other across a strip, with the start and end
// parameters of both sides. Not built yet beyond its contract: it refuses
// with AX_RC_NOT_AVAILABLE and a record naming itself.
#ifndef SP_CREATE_OPPOSITE_UVC_PAIR_ATTR_H
#define SP_CREATE_OPPOSITE_UVC_PAIR_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_SP_OPPOSITE_UVC_PAIR = 1000093 };

// A new attribute on the body of the first uv-curve; ppzAttr may be null.
int sp_CreateOppositeUvcPairAttr(AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1, AX_ELEMENT** ppzAttr);

#endif
