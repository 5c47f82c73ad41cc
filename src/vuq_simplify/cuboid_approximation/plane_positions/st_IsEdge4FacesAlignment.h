// Whether an edge joins two planar faces of one axis (either sign), so
// that the faces are aligned onto one plane.
#ifndef ST_IS_EDGE_4_FACES_ALIGNMENT_H
#define ST_IS_EDGE_4_FACES_ALIGNMENT_H

#include "hdr/ax_ElementRecord.h"

// False for any other count of faces, a face that is not a plane, or after
// an error (logged).
bool st_IsEdge4FacesAlignment(AX_ELEMENT* pzEdge);

#endif
