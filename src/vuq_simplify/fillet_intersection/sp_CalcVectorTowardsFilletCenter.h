// The direction from a point of a fillet surface towards the centre of its
// cross-section. 0 with the vector; -1 when the cross-section is too short
// to have a centre; 99 on any failure.
#ifndef SP_CALC_VECTOR_TOWARDS_FILLET_CENTER_H
#define SP_CALC_VECTOR_TOWARDS_FILLET_CENTER_H

#include "nurbs/zb/zb_types.h"

int sp_CalcVectorTowardsFilletCenter(const double adTol[3], NF_SURFACE* pzSurface, int iDirection,
                                     const double adUv[2], double adVector[3]);

#endif
