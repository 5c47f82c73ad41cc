// Short curves (short edges) removed from a body.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_DELETE_SHORT_CURVE_ALL2_H
#define AX_DELETE_SHORT_CURVE_ALL2_H

#include "hdr/ax_ElementRecord.h"

int ax_DeleteShortCurveInBody(AX_ELEMENT* pzBody, int bClean, int bUseCurveEnds, int bUseUv3d, int bHealByExtension);
int ax_DeleteShortCurveAll2(int bClean, int bUseCurveEnds, int bUseUv3d, int bHealByExtension);

#endif
