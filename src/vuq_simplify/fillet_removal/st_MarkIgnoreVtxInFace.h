// Marks the vertices of the face that a strict filling leaves alone.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_MARKIGNOREVTXINFACE_H
#define ST_MARKIGNOREVTXINFACE_H

#include "hdr/ax_ElementRecord.h"

int st_MarkIgnoreVtxInFace(AX_ELEMENT* pzFace);

#endif
