// A face whose surface collapses to a pole at both ends of one parameter
// direction (a sphere-like patch) and whose outer loop holds more than one
// degenerate edge is divided in the middle of that direction, so that each
// half keeps one pole.
#ifndef AX_CHECK_AND_DIVIDE_2_DEGEN_FACE_H
#define AX_CHECK_AND_DIVIDE_2_DEGEN_FACE_H

#include "hdr/ax_ElementRecord.h"

// *ppzFace in/out: null after a division (the face no longer exists).
// *pbDivided 1 after a division, and the two new faces go to *ppzFace1
// and *ppzFace2; all three outputs optional. Poles at both ends of u and v
// divide in u. When the middle fails, 0.4, 0.6, 0.3 and 0.7 of the way
// from the end toward the start are tried. Finding the degenerate edges
// makes the UV curves of the surface's poles on the face's trimmed surface.
// 0 (also nothing to divide); 1 "NULL pointer"; 11 the check; 12 the
// division (21 "cannot divide it" on the record when every parameter
// failed).
int ax_CheckAndDivide2DegenFace(AX_ELEMENT** ppzFace, int* pbDivided, AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2);

#endif
