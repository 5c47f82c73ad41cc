// The convexity at an edge between the given faces and the other face (1
// convex, 2 concave, other values undecided). Not built yet: it refuses
// with AX_RC_NOT_AVAILABLE and a record naming itself.
#ifndef SP_CHECK_CONVEXITY_BETWEEN_FACES_AT_ONE_EDGE_WITH_STRICT_CHECK_H
#define SP_CHECK_CONVEXITY_BETWEEN_FACES_AT_ONE_EDGE_WITH_STRICT_CHECK_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT** apzFace,
                                                          int* peType);

#endif
