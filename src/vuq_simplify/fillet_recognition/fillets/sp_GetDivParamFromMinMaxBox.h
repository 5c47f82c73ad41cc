// The parameter box of a face in one direction.
#ifndef SP_GET_DIV_PARAM_FROM_MIN_MAX_BOX_H
#define SP_GET_DIV_PARAM_FROM_MIN_MAX_BOX_H

#include "hdr/ax_ElementRecord.h"

// The middle, minimum and maximum (each optional) of the uv box of the
// face's outer loop in u (direction 0) or v (1); when the box cannot be
// computed, of the surface's parameter range. 0; 11 the first loop; 12 "no
// outer loop"; 21 the surface; 22 the parameter range; 23 "Illegal UV
// flag".
int sp_GetDivParamFromMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, int iDirection, double* pdMiddle,
                                double* pdMinimum, double* pdMaximum);

#endif
