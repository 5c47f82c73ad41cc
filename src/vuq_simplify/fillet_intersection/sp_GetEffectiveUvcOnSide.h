// The run of side uv curves along which the neighbours of one side of a
// fillet or chamfer face are intersected.
#ifndef SP_GET_EFFECTIVE_UVC_ON_SIDE_H
#define SP_GET_EFFECTIVE_UVC_ON_SIDE_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

int sp_GetEffectiveUvcOnSide(const double adTol[3], double dDistTol, double dAngleTol, int iKind, int nPair,
                             AX_ELEMENT* const* apzPair, int iCircularDir, AX_ELEMENT* apzEffective[2]);

#endif
