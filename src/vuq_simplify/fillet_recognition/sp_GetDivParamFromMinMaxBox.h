// The parameter box of a face in one direction.
#ifndef SP_GET_DIV_PARAM_FROM_MIN_MAX_BOX_H
#define SP_GET_DIV_PARAM_FROM_MIN_MAX_BOX_H

#include "hdr/ax_ElementRecord.h"

// The middle, minimum and maximum (each output may be null) of the uv box of
// the face's first loop in u (iDirection 0) or v (1); the surface's range
// when the box cannot be computed. 0; 11 the first loop; 12 "no outer
// loop"; 21 the surface; 22 its range; 23 "Illegal UV flag".
int sp_GetDivParamFromMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, int iDirection, double* pdMiddle,
                                double* pdMin, double* pdMax);

#endif
