// Position, tangent and curvature continuity where two curves meet.
#ifndef GM_CHECK_G2_BETWEEN_CURVES_H
#define GM_CHECK_G2_BETWEEN_CURVES_H

#include "nurbs/zb/zb_types.h"

// aiEnd: for each curve 0 its start, 1 its end. *piNotG1 1 (curvatures not
// written) when the points are further apart than adTol[2] or the tangents
// turn by more than dAngle (radians; pi is expected when both ends are
// starts or both ends). Otherwise the two curvatures: as computed at a
// straight end; 1 and -1 when the curvature directions differ by more than
// dAngle; else with values below 10 adTol[0] taken as 0. 0; 1 null
// argument; 2, 3 the range of curve 1, 2; 4, 5 their curvatures.
int gm_CheckG2BetweenCurves(const double adTol[3], double dAngle, const int aiEnd[2], const NW_CURVE* pzCurve1,
                            const NW_CURVE* pzCurve2, int* piNotG1, double* pdCurvature1, double* pdCurvature2);

#endif
