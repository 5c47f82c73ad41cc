// Per side of an opposite-uv-curve pair, a new NURBS curve of the facing
// piece (the caller's, nwFreNbs). Not built yet: it refuses with
// AX_RC_NOT_AVAILABLE and a record naming itself.
#ifndef SP_GET_OPPOSITE_UVC_PAIR_CORRESPONDING_NBC_H
#define SP_GET_OPPOSITE_UVC_PAIR_CORRESPONDING_NBC_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

int sp_GetOppositeUvcPairCorrespondingNbc(AX_ELEMENT* pzAttr, NW_CURVE* apzNbc[2]);

#endif
