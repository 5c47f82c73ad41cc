// The UV-3D curve of a UV curve for the loop tests that measure a loop on
// the images of its 2D curves rather than on its edges' curves.
#ifndef ST_GET_UV3D_H
#define ST_GET_UV3D_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// *ppzUv3d the UV-3D curve (borrowed from the model), built when missing;
// null with result 0 when the UV curve has no precise UV data (status not 1
// or no 2D curve). 1 "NULL pointer"; 2 ax_GetUvcUVGeomDataPtr; 3
// ax_PrepareAndGetUV3DPtr.
int st_GetUv3d(AX_ELEMENT* pzUvc, NW_CURVE** ppzUv3d);

#endif
