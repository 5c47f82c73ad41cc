// Slides plane positions so that step planes along S-edges do not intersect themselves.
#ifndef ST_REPAIRSELFINTERSECTIONOFSEDGESTEPPLANEBYSLIDINGPLANELOCATIONALLINBODY_H
#define ST_REPAIRSELFINTERSECTIONOFSEDGESTEPPLANEBYSLIDINGPLANELOCATIONALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_RepairSelfIntersectionOfSEdgeStepPlaneBySlidingPlaneLocationAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, bool, bool);

#endif
