// Low simple walls of the S-brep standing on their base along one concave
// SEdge, recorded as general steps (dAngleTolDeg in degrees). Not built
// here yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming itself,
// the body unchanged.
#ifndef ST_ADD_SIMPLE_WALL_WITH_ONE_CONCAVE_EDGE_IN_BODY_H
#define ST_ADD_SIMPLE_WALL_WITH_ONE_CONCAVE_EDGE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int st_AddSimpleWallWithOneConcaveEdgeInBody(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTolDeg);

#endif
