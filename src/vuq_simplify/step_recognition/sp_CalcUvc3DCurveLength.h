// The 3D length of an edge's curve, for the step, fillet and hole tests
// that skip short edges.
#ifndef SP_CALC_UVC3D_CURVE_LENGTH_H
#define SP_CALC_UVC3D_CURVE_LENGTH_H

#include "hdr/ax_ElementRecord.h"

// An edge, or a uv curve for its edge; -1.0 when the length cannot be had.
double sp_CalcUvc3DCurveLength(AX_ELEMENT* pzEdgeOrUvc);

#endif
