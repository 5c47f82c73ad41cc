// Planes of S-faces whose normal is ambiguous between two axes.
#ifndef ST_ADJUST_PLANE_WITH_AMBIGUOUS_NORMAL_ALL_IN_BODY_H
#define ST_ADJUST_PLANE_WITH_AMBIGUOUS_NORMAL_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself; the planes stay as they are.
int st_AdjustPlaneWithAmbiguousNormalAllInBody(AX_ELEMENT* pzBody, int nSFace, AX_ELEMENT* const* apzSFace,
                                               const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
