// Whether a surface carries every edge of a face.
#ifndef HL_ISGOODSURFACEFORFACE_H
#define HL_ISGOODSURFACEFORFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// *pbGood 1 when the curve of every UV curve of every loop of the face lies
// on the surface within dTol; the first curve off it ends the test. 0; 1
// "NULL pointer"; 11 a UV curve could not be tested.
int hl_IsGoodSurfaceForFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface,
                            int* pbGood);

#endif
