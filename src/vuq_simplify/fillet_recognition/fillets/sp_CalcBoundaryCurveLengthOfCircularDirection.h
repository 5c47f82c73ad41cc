// Lengths of the boundary curves of a face's surface across and along its
// circular direction.
#ifndef SP_CALC_BOUNDARY_CURVE_LENGTH_OF_CIRCULAR_DIRECTION_H
#define SP_CALC_BOUNDARY_CURVE_LENGTH_OF_CIRCULAR_DIRECTION_H

#include "hdr/ax_ElementRecord.h"

// The circular boundaries are those running along the circular direction
// (v-minimum and v-maximum for direction 0, u-minimum and u-maximum for 1);
// a collapsed one has length 0. Ratio: the shorter over the longer (0 when
// either is below the zero threshold); maximum: the longer; aspect: the
// maximum over the longer of the other two boundaries (100 when that is
// below the zero threshold). Each output may be null. 0; -1 a direction
// other than 0 or 1; 99 a failing step (logged).
int sp_CalcBoundaryCurveLengthOfCircularDirection(AX_ELEMENT* pzFace, int iCircularDir, double* pdRatio,
                                                  double* pdAspect, double* pdMaximum);

#endif
