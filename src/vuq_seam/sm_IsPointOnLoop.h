// Whether a point lies on the boundary of a face.
#ifndef SM_IS_POINT_ON_LOOP_H
#define SM_IS_POINT_ON_LOOP_H

#include "hdr/ax_ElementRecord.h"

// *pbOn 1 when adPoint lies closer than d to the curve of some edge of the
// face's loops. 0; 100 a null argument; 210 loops; 220 uv-curves; 230 edge;
// 240 edge curve; 250 projection.
int sm_IsPointOnLoop(double d, AX_ELEMENT* pzFace, const double adPoint[3], int* pbOn);

#endif
