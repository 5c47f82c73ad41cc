// The 3D box of a face's surface within its loops.
#ifndef ST_CALCULATE_FACE_SURFACE_MIN_MAX_BOX_BY_LOOP_H
#define ST_CALCULATE_FACE_SURFACE_MIN_MAX_BOX_BY_LOOP_H

#include "hdr/ax_ElementRecord.h"

// adBox: minimum corner, then maximum corner. 0; 99 (logged).
int st_CalculateFaceSurfaceMinMaxBoxByLoop(AX_ELEMENT* pzFace, double adBox[6]);

#endif
