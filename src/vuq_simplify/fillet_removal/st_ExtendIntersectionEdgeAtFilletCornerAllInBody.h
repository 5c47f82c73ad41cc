// The intersection edges that replace fillet faces, extended until they
// meet: at fillet corners, and at end edges where they stay unconnected.
#ifndef ST_EXTEND_INTERSECTION_EDGE_AT_FILLET_CORNER_ALL_IN_BODY_H
#define ST_EXTEND_INTERSECTION_EDGE_AT_FILLET_CORNER_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// Both may add the edges they make to the list.
int st_ExtendIntersectionEdgeAtFilletCornerAllInBody(AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvpzEdge);
int st_ExtendeUnconnectedIntersectionEdgeAtEndEdgeAllInBody(AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvpzEdge);

#endif
