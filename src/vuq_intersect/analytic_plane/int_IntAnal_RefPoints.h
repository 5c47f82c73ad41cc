// The three reference points of the curve an exact intersection replaces.
#ifndef INT_INT_ANAL_REF_POINTS_H
#define INT_INT_ANAL_REF_POINTS_H

#include "nurbs/zb/zb_types.h"

// Start, middle with its first derivative (at the mean of the end
// parameters) and end. 0; 1 the parameter range; 2, 3, 4 the evaluation of
// the start, middle and end.
int int_GetReferencePoints(const double adTol[3], const NW_CURVE* pzCurve, double adStart[3], double adMid[3],
                           double adMidTangent[3], double adEnd[3]);

#endif
