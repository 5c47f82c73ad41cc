// A new face on the old face's surface and shell whose one loop holds
// copies of the uv-curves closed by a uv-curve of the edge in the sense
// given. *ppzNewFace (may be null) the face. 0; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_CREATE_NEW_FACE_H
#define ST_CREATE_NEW_FACE_H

#include "hdr/ax_ElementRecord.h"

int st_CreateNewFace(
    AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc, AX_ELEMENT* pzEdge, int iSense, AX_ELEMENT** ppzNewFace);

#endif
