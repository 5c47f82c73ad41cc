// A face broken at the given parameters into pieces (count and array, the
// caller frees the array with ax_free).
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef AX_BREAKFACE2_H
#define AX_BREAKFACE2_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakFace2(AX_ELEMENT* pzFace, int bInU, double dU, int bInV, double dV, int* pnFace, AX_ELEMENT*** papzFace);

#endif
