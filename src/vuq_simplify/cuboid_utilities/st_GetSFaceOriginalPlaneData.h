// The original plane data of an S-face.
#ifndef ST_GETSFACEORIGINALPLANEDATA_H
#define ST_GETSFACEORIGINALPLANEDATA_H

#include "hdr/ax_ElementRecord.h"

// Point, first and second direction, normal and 2D box (u lower, v lower,
// u upper, v upper); each output may be null. Not built yet: refuses with
// AX_RC_NOT_AVAILABLE and an error record naming itself.
int st_GetSFaceOriginalPlaneData(AX_ELEMENT* pzSFace, double adPnt[3], double adUDir[3], double adVDir[3],
                                 double adNormal[3], double ad2DBox[4]);

#endif
