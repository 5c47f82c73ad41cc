// Stores the plane data of an S-face: point, min-max box (minimum corner, then maximum corner), main axis and sign.
#ifndef ST_SET_SFACE_PLANE_DATA_H
#define ST_SET_SFACE_PLANE_DATA_H

#include "hdr/ax_ElementRecord.h"

// 0; a code on failure.
int st_SetSFacePlaneData(AX_ELEMENT* pzSFace, const double adPoint[3], const double adBox[6], int eAxis, int iSign);

#endif
