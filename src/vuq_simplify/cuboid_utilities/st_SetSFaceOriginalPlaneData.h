// Stores the original plane of an S-face: origin, first and second
// direction, normal and 2D range (u lower, v lower, u upper, v upper). Not
// built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef ST_SET_SFACE_ORIGINAL_PLANE_DATA_H
#define ST_SET_SFACE_ORIGINAL_PLANE_DATA_H

#include "hdr/ax_ElementRecord.h"

int st_SetSFaceOriginalPlaneData(AX_ELEMENT* pzSFace, const double adPnt[3], const double adUDir[3],
                                 const double adVDir[3], const double adNormal[3], const double ad2DBox[4]);

#endif
