// How far the edges of a control polygon turn away from an axis: the curve's
// first-to-last direction, or for a surface the summed first-to-last
// directions of its rows in one parameter direction.
#ifndef NA_NW_GET_RANGE_OF_VECTOR_H
#define NA_NW_GET_RANGE_OF_VECTOR_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// dHalfAngle (radians, 0 to pi) is used with iUse: every edge within the
// cone leaves *piInRange 1. *pdAngle: pi - acos(sqrt(E)) from the most
// nearly reversed backward edge when there is one, else acos(sqrt(D)) from
// the most nearly aligned forward edge. Outputs may be null. 0, -1 when the
// axis has no length, or a positive code after one entry.
int nwGetRangeOfVector(const ZB_TOL* pzTol, double dHalfAngle, int iUse, const NW_CURVE* pzCurve, int* piInRange,
                       double* pdAngle, double adAxis[3]);
// iDirection 0 the rows along u (one per v index), 1 the rows along v.
int nfGetRangeOfUvVector(const ZB_TOL* pzTol, double dHalfAngle, int iUse, int iDirection,
                         const NF_SURFACE* pzSurface, int* piInRange, double* pdAngle, double adAxis[3]);

} // extern "C"

#endif
