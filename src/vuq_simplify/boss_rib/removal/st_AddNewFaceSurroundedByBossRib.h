// The faces to remove, completed by the faces they enclose: a face that
// lies across every edge of one boundary loop of the given faces, has one
// loop, joins them smoothly along some edge of that boundary, and is
// surrounded by spine faces of the ribs beside it. When one or more faces
// are added, *papzAllFace2Remove (ax_calloc, the caller's to ax_free) holds
// the given faces in their order and then the added ones in id order, and
// *piNumAllFace2Remove their number; otherwise both stay 0 and null.
// iMaxFaceId is not read. 0; 99 (logged; outputs 0 and null).
#ifndef ST_ADD_NEW_FACE_SURROUNDED_BY_BOSS_RIB_H
#define ST_ADD_NEW_FACE_SURROUNDED_BY_BOSS_RIB_H

#include "hdr/ax_ElementRecord.h"

int st_AddNewFaceSurroundedByBossRib(int nFace, AX_ELEMENT** apzFace, int iMaxFaceId, int* piNumAllFace2Remove,
                                     AX_ELEMENT*** papzAllFace2Remove);

#endif
