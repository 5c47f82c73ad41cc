// The parameter box of a face in one direction: from the uv box of its
// outer loop, or the surface's whole range when that box cannot be made.
#ifndef SP_GETDIVPARAMFROMMINMAXBOX_H
#define SP_GETDIVPARAMFROMMINMAXBOX_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// iDir 0 u, 1 v; each output may be null (the middle is the mean of the
// two ends). 0; 11 the first loop; 12 "no outer loop"; 21 the surface; 22
// its range; 23 "Illegal UV flag".
int sp_GetDivParamFromMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double* pdMid, double* pdMin, double* pdMax);

#endif
