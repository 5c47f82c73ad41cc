// Moving a vertex whose coordinates lie badly off its edges back onto them;
// *piChanged 1 when it moved. This form does not move vertices yet: it
// refuses with AX_RC_NOT_AVAILABLE (logged).
#ifndef HL_RECOVERILLEGALVERTEXCOD2_H
#define HL_RECOVERILLEGALVERTEXCOD2_H

#include "hdr/ax_ElementRecord.h"

int hl_RecoverIllegalVertexCod2(AX_ELEMENT* pzVertex, int* piChanged);

#endif
