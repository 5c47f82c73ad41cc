// The middle, smallest and largest parameter of a face's parameter box in
// one direction (0 u, 1 v); each output may be null.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_GET_DIV_PARAM_FROM_MIN_MAX_BOX_H
#define SP_GET_DIV_PARAM_FROM_MIN_MAX_BOX_H

#include "hdr/ax_ElementRecord.h"

int sp_GetDivParamFromMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, int iDirection, double* pdMiddle,
                                double* pdMin, double* pdMax);

#endif
