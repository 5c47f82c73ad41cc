// The division of self-intersecting faces of the approximated body, whose
// loops do not intersect each other.
#ifndef ST_DIVIDE_SELF_INT_OPEN_FACE_IN_APX_BODY_H
#define ST_DIVIDE_SELF_INT_OPEN_FACE_IN_APX_BODY_H

#include "hdr/ax_ElementRecord.h"

// Logs as "sp_DivideSelfIntOpenFaceInBody". Targets: the faces that do not
// close around a seam and whose loops do not intersect each other; then,
// pass by pass (at most 100), the faces the previous pass made, until a
// pass makes none. The face ids are those of pzBody, which is current
// while it runs (the caller's current body is put back). 0; 99 when the
// face list, the largest face id or a division failed (logged).
int st_DivideSelfIntOpenFaceInApxBody(_AX_BODY* pzBody, int iMode);

#endif
