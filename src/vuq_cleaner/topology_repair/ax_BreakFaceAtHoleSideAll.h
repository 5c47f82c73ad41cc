// A face broken at the sides of its holes, and each of its pieces broken
// again until no piece changes.
#ifndef AX_BREAK_FACE_AT_HOLE_SIDE_ALL_H
#define AX_BREAK_FACE_AT_HOLE_SIDE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Pieces, looked for in the face's own body, that a later break removed
// are passed over. 0; -100 forbid-change face; 1 the face's body; 11 the
// break; 12 allocation; 21 a piece failed; 99 the forbid-change mark.
int st_BreakFaceAtHoleSideFace(AX_ELEMENT* pzFace);

// Every face of the body (error mode 0); the walk's code.
int ax_BreakFaceAtHoleSideInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; the visit's code.
int ax_BreakFaceAtHoleSideAll();

#endif
