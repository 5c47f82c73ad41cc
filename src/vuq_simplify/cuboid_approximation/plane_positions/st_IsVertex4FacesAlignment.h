// Whether faces of one axis touch at a vertex without sharing an edge:
// such faces are aligned through the vertex.
#ifndef ST_IS_VERTEX_4_FACES_ALIGNMENT_H
#define ST_IS_VERTEX_4_FACES_ALIGNMENT_H

#include "hdr/ax_ElementRecord.h"

// False also when a face at the vertex is not a plane, or after an error
// (logged).
bool st_IsVertex4FacesAlignment(AX_ELEMENT* pzVertex);

#endif
