// Check 111 on one face: the old 111 records on the UV curves of its
// loops are removed, every loop gets a fresh id (one above the current
// body's largest, in loop order) and each loop still found by its id goes
// through ck_CheckLoopSelfIntersect.
#ifndef CK_CHECK_LOOP_SELF_INTERSECT_IN_FACE_H
#define CK_CHECK_LOOP_SELF_INTERSECT_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

// *pbSelfIntersecting (optional) 0 on entry, 1 when a loop was found
// crossing itself. 0 (also when the face is not to be checked); 1 the
// selection; 11 the loops or a loop check (the pass ends there); 12 the
// ids.
int ck_CheckLoopSelfIntersectInFace(AX_ELEMENT* pzFace, double dTol, int* pbSelfIntersecting);

#endif
