// The length of the 3D curve of a uv curve's edge.
#ifndef SP_CALC_UVC_3D_CURVE_LENGTH_H
#define SP_CALC_UVC_3D_CURVE_LENGTH_H

#include "hdr/ax_ElementRecord.h"

// -1 when it cannot be computed (the failure is on the error stack).
double sp_CalcUvc3DCurveLength(AX_ELEMENT* pzUvc);

#endif
