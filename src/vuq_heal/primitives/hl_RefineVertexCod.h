// The coordinates of a vertex refined from its edges.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef HL_REFINEVERTEXCOD_H
#define HL_REFINEVERTEXCOD_H

#include "hdr/ax_ElementRecord.h"

int hl_RefineVertexCod(const double adTol[3], AX_ELEMENT* pzVertex);

#endif
