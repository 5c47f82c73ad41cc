// Whether the face is a sliver of the width with different convexity at its sides (false while refused).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_IS_SLIVER_FACE_WITH_DIFFERENT_CONVEXITY_AT_SIDES_H
#define ST_IS_SLIVER_FACE_WITH_DIFFERENT_CONVEXITY_AT_SIDES_H

#include "hdr/ax_ElementRecord.h"

bool st_IsSliverFaceWithDifferentConvexityAtSides(double, AX_ELEMENT*);

#endif
