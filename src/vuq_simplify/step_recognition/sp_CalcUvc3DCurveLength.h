// The length of the curve of a uv curve's edge; -1 when it cannot be
// measured (the failure is logged).
#ifndef SP_CALC_UVC_3D_CURVE_LENGTH_H
#define SP_CALC_UVC_3D_CURVE_LENGTH_H

#include "hdr/ax_ElementRecord.h"

double sp_CalcUvc3DCurveLength(AX_ELEMENT* pzUvc);

#endif
