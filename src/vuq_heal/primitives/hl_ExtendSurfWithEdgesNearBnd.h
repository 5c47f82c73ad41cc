// A face's surface extended to the edges that run near its boundary.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef HL_EXTENDSURFWITHEDGESNEARBND_H
#define HL_EXTENDSURFWITHEDGESNEARBND_H

#include "hdr/ax_ElementRecord.h"

int hl_ExtendSurfWithEdgesNearBnd(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int iOption);

#endif
