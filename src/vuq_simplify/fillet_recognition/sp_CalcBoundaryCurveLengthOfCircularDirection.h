// Lengths of the boundary curves of a face's surface across and along its
// circular direction: ratio, aspect (longer circular-side boundary over the
// longer other one) and maximum, each optional. -1 a direction other than 0
// or 1; 99 a failing step.
#ifndef SP_CALC_BOUNDARY_CURVE_LENGTH_OF_CIRCULAR_DIRECTION_H
#define SP_CALC_BOUNDARY_CURVE_LENGTH_OF_CIRCULAR_DIRECTION_H

#include "hdr/ax_ElementRecord.h"

int sp_CalcBoundaryCurveLengthOfCircularDirection(AX_ELEMENT* pzFace, int iCircularDir, double* pdRatio,
                                                  double* pdAspect, double* pdMaximum);

#endif
