// Where a step wall lies along an axis, from an ST-edge's uv curves.
#ifndef ST_DETERMINE_STEP_LOCATION_BY_NEIGHBOR_H
#define ST_DETERMINE_STEP_LOCATION_BY_NEIGHBOR_H

#include "hdr/ax_ElementRecord.h"

// adPoints: two points (6 doubles). Not built yet: refuses with
// AX_RC_NOT_AVAILABLE and an error record naming itself.
int st_DetermineStepLocationByNeighbor(const double adPoints[6], AX_ELEMENT* pzSTEdge, int eAxis, double* pdStepPos);

#endif
