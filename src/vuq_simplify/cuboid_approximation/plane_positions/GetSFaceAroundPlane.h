// The S-faces around the plane of a validation item.
#ifndef GET_SFACE_AROUND_PLANE_H
#define GET_SFACE_AROUND_PLANE_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

// S-face item: the S-faces connected to its S-face; S-edge item: the
// S-faces of its S-trimming edges. Each once, in element-id order, so that
// what is done with them does not depend on where they lie in memory.
// *papzSFace (may be null) is an ax_calloc array freed with ax_free, null
// when there is none. 0; 99 (logged) for a null item or count, or a failing
// S-brep query.
int GetSFaceAroundPlane(vuq::ST_PLANE_VALIDATION_DATA* pzData, int* pnSFace, AX_ELEMENT*** papzSFace);

#endif
