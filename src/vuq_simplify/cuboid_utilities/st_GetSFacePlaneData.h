// The plane data stored on an S-face: point, min-max box (minimum corner, then maximum corner), main axis and sign.
#ifndef ST_GET_SFACE_PLANE_DATA_H
#define ST_GET_SFACE_PLANE_DATA_H

#include "hdr/ax_ElementRecord.h"

// Each output may be null. 0; a code when nothing is stored or on failure.
int st_GetSFacePlaneData(AX_ELEMENT* pzSFace, double adPoint[3], double adBox[6], int* peAxis, int* piSign);

#endif
