// Edges broken at cusps of their UV curves, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_BREAK_CUSP_IN_UVC_ALL_H
#define AX_BREAK_CUSP_IN_UVC_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakCuspInUvcInBody(AX_ELEMENT* pzBody, int bUseTolerance, int bRemoveUv, int bDivideFaces);
int ax_BreakCuspInUvcAll(int bUseTolerance, int bRemoveUv, int bDivideFaces);

#endif
