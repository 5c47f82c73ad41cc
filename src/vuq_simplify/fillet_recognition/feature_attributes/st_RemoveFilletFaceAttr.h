// The work shared by deleting a fillet face from its chain and keeping it
// out of its chain.
#ifndef ST_REMOVE_FILLET_FACE_ATTR_H
#define ST_REMOVE_FILLET_FACE_ATTR_H

#include "hdr/ax_ElementRecord.h"

// The codes of sp_RemoveFilletFaceAttr.h under acName.
int st_RemoveFilletFaceAttr(const char* acName, double dAngleTol, AX_ELEMENT** ppzFilletFace, bool bDelete);

#endif
