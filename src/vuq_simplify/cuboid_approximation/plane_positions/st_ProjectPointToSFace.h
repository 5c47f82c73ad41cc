// Projects a point onto the original shape of a plane validation item
// along the item's axis: onto the original faces of its S-face.
#ifndef ST_PROJECT_POINT_TO_SFACE_H
#define ST_PROJECT_POINT_TO_SFACE_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

// The point's coordinate on the item's axis is first replaced by the middle
// of the item's plane box; the nearest foot point over the original faces
// wins (the first of equal ones). adUv, ppzFace and piFlag (each may be
// null) describe the winning projection. 0; -1 no original face; 99 after
// an exception (logged).
int st_ProjectPointToSFace(vuq::ST_PLANE_VALIDATION_DATA* pzData, const double adPoint[3], double adProjection[3],
                           double adUv[2], AX_ELEMENT** ppzFace, int* piFlag);

#endif
