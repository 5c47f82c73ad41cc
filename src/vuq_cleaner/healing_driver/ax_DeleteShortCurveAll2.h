// Short curves removed.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_DELETE_SHORT_CURVE_ALL2_H
#define AX_DELETE_SHORT_CURVE_ALL2_H

#include "hdr/ax_ElementRecord.h"

int ax_DeleteShortCurveInBody(AX_ELEMENT* pzBody, int iMode, int bFitVertex, int bUseUv3d, int iOption);
int ax_DeleteShortCurveAll2(int iMode, int bFitVertex, int bUseUv3d, int iOption);

#endif
