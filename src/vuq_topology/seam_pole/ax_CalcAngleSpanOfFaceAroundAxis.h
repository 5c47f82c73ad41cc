// Which angles about the axis of a surface of rotation a face covers.
#ifndef AX_CALC_ANGLE_SPAN_OF_FACE_AROUND_AXIS_H
#define AX_CALC_ANGLE_SPAN_OF_FACE_AROUND_AXIS_H

#include "hdr/ax_ElementRecord.h"

// The span of the face's loops about the axis through adOrigin, angles in
// radians from adX towards adY, the begin in [0, 2 pi): the edge curves of
// each loop are followed in loop order with a continuously unwrapped angle
// (points on the axis left out). With several loops only the first counts
// when bBelieveLoopOrder is set or the first is an outer loop; the others
// are united with it. *pdRadius is the largest distance from the axis;
// *pbFullTurn 1 when a loop has a seam edge (an edge used twice by it) or
// runs a whole turn; *pbSeam 1 for the seam edge only. Outputs may be
// null. 0; 1 null face or frame; 13 the loops or their uv curves; 23 an
// edge curve cannot be evaluated.
int st_CalcAngleSpanOfFace(AX_ELEMENT* pzFace, int bBelieveLoopOrder, const double adOrigin[3], const double adX[3],
                           const double adY[3], double* pdBegin, double* pdEnd, double* pdRadius, int* pbFullTurn,
                           int* pbSeam = nullptr);

#endif
