// The convexity of a face group against the rest of the body at one of its
// boundary edges: 0 undetermined, 1 convex, 2 concave. The S-brep answers
// first; where it gives no answer the faces at the edge are measured.
#ifndef SP_CHECK_CONVEXITY_BETWEEN_FACES_AT_ONE_EDGE_WITH_STRICT_CHECK_H
#define SP_CHECK_CONVEXITY_BETWEEN_FACES_AT_ONE_EDGE_WITH_STRICT_CHECK_H

#include "hdr/ax_ElementRecord.h"

// *pfConvexity is 0 first. 0; 99 ("pfConvexity", a bad face count or
// array, a failing S-brep check).
int sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT** apzFace,
                                                          int* pfConvexity);

#endif
