// The largest width between the two sides of an opposite-uv-curve pair
// (with the points where it is reached) and the smallest. Not built yet:
// it refuses with AX_RC_NOT_AVAILABLE and a record naming itself.
#ifndef SP_CALC_OPPOSITE_UVC_PAIR_MAX_WIDTH_H
#define SP_CALC_OPPOSITE_UVC_PAIR_MAX_WIDTH_H

#include "hdr/ax_ElementRecord.h"

// 0; -1 when a terminal parameter is missing; 99 after a failure. Every
// output may be null.
int sp_CalcOppositeUvcPairMaxWidth(AX_ELEMENT* pzAttr, double dThreshold, double* pdMaxWidth,
                                   double aadPos[2][3], double* pdMinWidth);

#endif
