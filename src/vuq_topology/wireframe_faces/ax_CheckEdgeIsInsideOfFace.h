// Whether an edge lies inside a face: on the face's surface, within its
// trimmed region and not along its boundary, decided on the midpoint of the
// edge's curve in parameter.
#ifndef AX_CHECK_EDGE_IS_INSIDE_OF_FACE_H
#define AX_CHECK_EDGE_IS_INSIDE_OF_FACE_H

#include "hdr/ax_ElementRecord.h"

// adFaceBox (minimum x, y, z, then maximum; may be null) rejects edges
// farther than dTol from it before any projection. *pbIsInside is 0 first
// and 1 when the edge is inside. 0 when the answer was found; the code of a
// failing UV position test (a record "ax_CheckUvPntIsInFace"); a negative
// code when the side of the boundary could not be told (a record
// "st_CheckUvOutside"); 99 after another failure ("pbIsInside" for a null
// answer).
int ax_CheckEdgeIsInsideOfFace(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                               const double* adFaceBox, unsigned char* pbIsInside);

#endif
