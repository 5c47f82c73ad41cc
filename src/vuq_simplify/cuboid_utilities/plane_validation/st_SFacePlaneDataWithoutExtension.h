// The plane data of an S-face as it was before the plane was widened by its
// connecting S-faces: the plane point, the 3D box and the original plane's
// 2D box, kept beside the S-face's current plane data.
#ifndef ST_SFACE_PLANE_DATA_WITHOUT_EXTENSION_H
#define ST_SFACE_PLANE_DATA_WITHOUT_EXTENSION_H

#include "hdr/ax_ElementRecord.h"

// Each output may be null. 0; -1 no point stored; -2 a box corner missing;
// 99 on a failure.
int st_GetSFacePlaneDataWithoutExtension(AX_ELEMENT* pzSFace, double adPnt[3], double aadBox[6]);
// 0 or 99.
int st_SetSFacePlaneDataWithoutExtension(AX_ELEMENT* pzSFace, const double adPnt[3], const double aadBox[6]);
// (umin, vmin, umax, vmax). 0; -1 no minimum corner; -2 no maximum corner;
// 99 on a failure (a null box among them).
int st_GetSFaceOriginalPlane2DBoxWithoutExtension(AX_ELEMENT* pzSFace, double aadUvBox[4]);
// 0 or 99.
int st_SetSFaceOriginalPlane2DBoxWithoutExtension(AX_ELEMENT* pzSFace, const double aadUvBox[4]);

#endif
