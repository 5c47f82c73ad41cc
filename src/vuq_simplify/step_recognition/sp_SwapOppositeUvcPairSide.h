// Exchanges the two sides of an opposite-uv-curve pair. Not built yet: it
// refuses with AX_RC_NOT_AVAILABLE and a record naming itself, the pair
// unchanged.
#ifndef SP_SWAP_OPPOSITE_UVC_PAIR_SIDE_H
#define SP_SWAP_OPPOSITE_UVC_PAIR_SIDE_H

#include "hdr/ax_ElementRecord.h"

int sp_SwapOppositeUvcPairSide(AX_ELEMENT* pzAttr);

#endif
