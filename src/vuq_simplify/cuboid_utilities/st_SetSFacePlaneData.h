// Stores the plane data of an S-face: point, box (minimum then maximum corner), axis and sign.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_SET_SFACE_PLANE_DATA_H
#define ST_SET_SFACE_PLANE_DATA_H

#include "hdr/ax_ElementRecord.h"

int st_SetSFacePlaneData(AX_ELEMENT* pzSFace, const double* adPoint, const double* adBox, int eAxis, int iSign);

#endif
