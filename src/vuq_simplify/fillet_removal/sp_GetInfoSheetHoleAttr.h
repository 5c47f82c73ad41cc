// The edges of a sheet-hole attribute (ax_calloc array).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_GETINFOSHEETHOLEATTR_H
#define SP_GETINFOSHEETHOLEATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_GetInfoSheetHoleAttr(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge);

#endif
