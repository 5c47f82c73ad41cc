// Projects a point onto an S-face: the foot point, its (u, v) and the face
// it lies on.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_PROJECT_POINT_TO_SFACE_H
#define ST_PROJECT_POINT_TO_SFACE_H

#include "hdr/ax_ElementRecord.h"

int st_ProjectPointToSFace(AX_ELEMENT* pzSFace, const double adPoint[3], double adOut[3], double adUv[2],
                           AX_ELEMENT** ppzFace);

#endif
