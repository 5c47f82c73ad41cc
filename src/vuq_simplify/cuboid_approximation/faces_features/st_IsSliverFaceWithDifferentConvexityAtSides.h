// Whether a sliver face turns one way along one long side and the other
// way along the other (a step between two levels, not a rib or a groove).
#ifndef ST_IS_SLIVER_FACE_WITH_DIFFERENT_CONVEXITY_AT_SIDES_H
#define ST_IS_SLIVER_FACE_WITH_DIFFERENT_CONVEXITY_AT_SIDES_H

#include "hdr/ax_ElementRecord.h"

// Edges towards wall faces are passed over; a side of mixed or no
// convexity gives false, as does an error (logged).
bool st_IsSliverFaceWithDifferentConvexityAtSides(double dWidth, AX_ELEMENT* pzFace);

#endif
