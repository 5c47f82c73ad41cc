// The 2D box of an S-face in its plane for the interference checks.
#ifndef ST_GETSFACEDATA4INTERFERENCECHECK_H
#define ST_GETSFACEDATA4INTERFERENCECHECK_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_GetSFaceData4InterferenceCheck(AX_ELEMENT* pzSFace, double ad2DBox[4], void* pvReserved1, void* pvReserved2);

#endif
