// The coordinates of a vertex refined from its edges within an explicit
// tolerance; *pbMoved (optional) says whether it moved.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef HL_REFINEVERTEXCOD2_H
#define HL_REFINEVERTEXCOD2_H

#include "hdr/ax_ElementRecord.h"

int hl_RefineVertexCod2(const double adTol[3], double dTol, AX_ELEMENT* pzVertex, int* pbMoved);

#endif
