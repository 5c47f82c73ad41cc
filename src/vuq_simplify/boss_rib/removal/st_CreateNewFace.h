// A new face on an old face's trimmed surface, in its shell, bounded by one
// loop: copies of the uv-curves in order, closed by a new uv-curve of the
// connecting edge with the given sense. *ppzNewFace (may be null) the new
// face. 0; 99 (logged; what was made before the error stays).
#ifndef ST_CREATE_NEW_FACE_H
#define ST_CREATE_NEW_FACE_H

#include "hdr/ax_ElementRecord.h"

int st_CreateNewFace(AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc, AX_ELEMENT* pzEdge, int iSense,
                     AX_ELEMENT** ppzNewFace);

#endif
