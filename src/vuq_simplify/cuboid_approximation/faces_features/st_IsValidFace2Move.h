// Whether a planar face of the approximated body may slide along its axis:
// not when a face of the same axis borders it, across an edge or at a
// vertex, since that face would be torn from it.
#ifndef ST_IS_VALID_FACE_2_MOVE_H
#define ST_IS_VALID_FACE_2_MOVE_H

#include "hdr/ax_ElementRecord.h"

// False also after an error (logged), a face or neighbour that is not a
// plane included.
bool st_IsValidFace2Move(AX_ELEMENT* pzFace);

#endif
