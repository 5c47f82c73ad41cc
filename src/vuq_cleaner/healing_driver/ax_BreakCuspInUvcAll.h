// UV curves broken at their cusps.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_BREAK_CUSP_IN_UVC_ALL_H
#define AX_BREAK_CUSP_IN_UVC_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakCuspInUvcInBody(AX_ELEMENT* pzBody, int bUseTolerance, int bRemoveUv, int bDivideFaces);
int ax_BreakCuspInUvcAll(int bUseTolerance, int bRemoveUv, int bDivideFaces);

#endif
