// Refiling of ambiguous samples of an S-face along the axis of its cones.
#ifndef ST_ADJUST_AMBIGUOUS_POINTS_NORMAL_ON_SFACE_WITH_PRIOR_DIRECTION_H
#define ST_ADJUST_AMBIGUOUS_POINTS_NORMAL_ON_SFACE_WITH_PRIOR_DIRECTION_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself; the classes stay as they are.
int st_AdjustAmbiguousPointsNormalOnSFaceWithPriorDirection(AX_ELEMENT* pzSFace, vuq::ST_PLANE_CALC_DATA* azClass);

#endif
