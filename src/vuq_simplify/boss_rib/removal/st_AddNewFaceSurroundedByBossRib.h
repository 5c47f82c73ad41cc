// The faces followed by the faces they enclose completely (a new array,
// ax_free); the outputs stay 0 and null unless a face was added. 0; 99.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, and changes nothing.
#ifndef ST_ADD_NEW_FACE_SURROUNDED_BY_BOSS_RIB_H
#define ST_ADD_NEW_FACE_SURROUNDED_BY_BOSS_RIB_H

#include "hdr/ax_ElementRecord.h"

int st_AddNewFaceSurroundedByBossRib(int nFace, AX_ELEMENT** apzFace, int iMaxFaceId, int* pnAllFace,
                                     AX_ELEMENT*** papzAllFace);

#endif
