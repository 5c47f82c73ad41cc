// The fillet-adjacent-surface record linked to a uv-curve (null when none).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_GETFILLETADJACENTSURFACEFROMUVC_H
#define SP_GETFILLETADJACENTSURFACEFROMUVC_H

#include "hdr/ax_ElementRecord.h"

int sp_GetFilletAdjacentSurfaceFromUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAdjSrf);

#endif
