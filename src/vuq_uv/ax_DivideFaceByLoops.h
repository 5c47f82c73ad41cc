// Dividing a face into one face per outer loop, each with the inner loops
// that lie in it.
//
// This form handles a face with at most one outer loop, whose division is
// the face itself; a face with several outer loops is refused with
// AX_RC_NOT_AVAILABLE (logged), the face unchanged.
#ifndef AX_DIVIDE_FACE_BY_LOOPS_H
#define AX_DIVIDE_FACE_BY_LOOPS_H

#include "hdr/ax_ElementRecord.h"

// *papzFace from ax_calloc, the caller's to free with ax_free. 0; 1 null
// argument ("NULL pointer"); 2 the loops cannot be read; 3 no memory.
int ax_DivideFaceByLoops(AX_ELEMENT* pzFace, int* pnFace, AX_ELEMENT*** papzFace);

#endif
