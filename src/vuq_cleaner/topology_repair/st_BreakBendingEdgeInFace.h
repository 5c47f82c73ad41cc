// Edges of a face that bend too strongly broken.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_BREAK_BENDING_EDGE_IN_FACE_H
#define ST_BREAK_BENDING_EDGE_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

int st_BreakBendingEdgeInFace(AX_ELEMENT* pzFace);

#endif
