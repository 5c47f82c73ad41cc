// The middle, smallest and largest parameter of a face in one direction.
#ifndef SP_GET_DIV_PARAM_FROM_MIN_MAX_BOX_H
#define SP_GET_DIV_PARAM_FROM_MIN_MAX_BOX_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int sp_GetDivParamFromMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double* pdMid, double* pdMin, double* pdMax);

#endif
