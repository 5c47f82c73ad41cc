// Merges the body's surfaces of revolution again at dividing edges that are not at fixed angles.
#ifndef ST_MERGE_REVOLUTION_SURF_AT_EDGES_OF_NON_FIXED_ANGLE_ALL_IN_BODY_H
#define ST_MERGE_REVOLUTION_SURF_AT_EDGES_OF_NON_FIXED_ANGLE_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// 0; a code on failure.
int st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
