// Heavy trimmed surfaces divided by patch count or size.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_DIVIDE_HEAVY_SURFACE_ALL_H
#define AX_DIVIDE_HEAVY_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideHeavySurfaceInBody(AX_ELEMENT* pzBody, int iType, int iFlag);

#endif
