// The related faces of a work loop: the faces that the partners of its
// uv-curves (the next uv-curves on their edges) lie in.
#ifndef AX_GET_RELATED_FACES_H
#define AX_GET_RELATED_FACES_H

#include "hdr/ax_ElementRecord.h"

// Each face once, in order of first appearance along the loop; a
// uv-curve without partner, or whose partner's loop has no face, adds
// nothing. Each face found gets its modification count raised once.
// *ppzFace and *ppiId (ids may be null) from ax_calloc, the caller's, null
// for no face. 0; 1 "NULL pointer" (count or face output); 11
// ax_GetLoopAllUVc; 12, 21 ax_calloc; 13 ax_DoForAllWithData; 22 ax_getidx.
// Nothing is handed out on failure.
int ax_GetRelatedFaces(AX_ELEMENT* pzLoop, int* pnFace, AX_ELEMENT*** ppzFace, int** ppiId);

#endif
