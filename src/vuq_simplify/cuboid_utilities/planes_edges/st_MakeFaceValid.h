// A new face's loops classified and turned as their types want.
#ifndef ST_MAKE_FACE_VALID_H
#define ST_MAKE_FACE_VALID_H

#include "hdr/ax_ElementRecord.h"

// The outer loop becomes the face's first loop. 0; -1 when the face does
// not have exactly one outer loop; 99 when the loops cannot be classified
// or turned (logged).
int st_MakeFaceValid(AX_ELEMENT* pzFace);

#endif
