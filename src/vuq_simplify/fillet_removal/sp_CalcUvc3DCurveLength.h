// The length of the 3D curve of a uv-curve.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_CALCUVC3DCURVELENGTH_H
#define SP_CALCUVC3DCURVELENGTH_H

#include "hdr/ax_ElementRecord.h"

int sp_CalcUvc3DCurveLength(AX_ELEMENT* pzUvc, double* pdLength);

#endif
