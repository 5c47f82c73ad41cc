// The boundary of a fillet-like face measured along its circular
// direction (0 u, 1 v): the ratio and aspect of its circular boundary
// curves and the longest of them; each output may be null. -1 for another
// direction. Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_CALC_BOUNDARY_CURVE_LENGTH_OF_CIRCULAR_DIRECTION_H
#define SP_CALC_BOUNDARY_CURVE_LENGTH_OF_CIRCULAR_DIRECTION_H

#include "hdr/ax_ElementRecord.h"

int sp_CalcBoundaryCurveLengthOfCircularDirection(AX_ELEMENT* pzFace, int iCircularDir, double* pdRatio,
                                                  double* pdAspect, double* pdMax);

#endif
