// Whether two NURBS curves run along each other, within a distance, over a
// stretch longer than a given length, and that stretch on each curve.
#ifndef GM_ARE_CURVES_PARTLY_OVERLAPPING_H
#define GM_ARE_CURVES_PARTLY_OVERLAPPING_H

#include "nurbs/zb/zb_types.h"

// *pbOverlapping (required) 0 on entry, 1 when an overlap is reported; the
// lengths (arc lengths) and ranges (start, end parameter of each input
// curve) are optional and written only with an overlap. The curves are not
// changed. 0 whatever the answer; 1 a null argument; 2 tolerances; 11, 12
// boxes; 21 identical-curve test; 22 to 25 ranges and lengths; 31, 32
// copies; 34 to 40 the Bezier form of the copies; 41 connected ends; 51
// containment; 61 the arc-length overlap.
int gm_AreCurvesPartlyOverlapping(double dTol, double dMinLength, const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                                  int* pbOverlapping, double* pdLength1, double* adRange1, double* pdLength2,
                                  double* adRange2);

#endif
