// Nearest point of a curve to a point, searched over the whole curve.
#ifndef AX_CVPRP0_H
#define AX_CVPRP0_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; dTol the tolerance of the
// search. Outputs may be null. 0; 1 a null curve or point; 2 the
// tolerances were refused; 3 the projection failed.
int ax_cvprp0(const double adTol[3], double dTol, const NW_CURVE* pzCurve, const double adPoint[3], double* pdParam,
              double adFoot[3], double* pdDist);

#endif
