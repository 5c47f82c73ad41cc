// Removal of the sliver faces of a body (narrower than the tolerance): each
// face that is there when the walk reaches it is tested and, when it is a
// sliver or degenerated, removed, its hole stitched where it has two
// opposite sides.
#ifndef AX_REMOVE_SLIVER_FACE_IN_BODY_H
#define AX_REMOVE_SLIVER_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Progress 0 to 100 over the faces. 0; 1 null body; 2 the face list; 3 a
// removal failed (the walk stops there; faces removed stay removed); 99 a
// user interrupt.
int ax_RemoveSliverFaceInBody(AX_ELEMENT* pzBody, double dTol);
// The body entry for every loaded body of the current model, error mode 0
// (a refusing body is reported and the walk goes on). 0, or the walk's code.
int ax_RemoveSliverFaceAll(double dTol);

#endif
