// Check 111 on one face: whether a loop of the face intersects itself,
// recording check-111 errors.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming itself.
#ifndef CK_CHECK_LOOP_SELF_INTERSECT_IN_FACE_H
#define CK_CHECK_LOOP_SELF_INTERSECT_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

int ck_CheckLoopSelfIntersectInFace(AX_ELEMENT* pzFace, double dTol, int* pbSelfIntersecting);

#endif
