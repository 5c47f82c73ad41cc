// Surfaces of revolution whose profile crosses the axis trimmed to their faces.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_TRIM_REV_SRF_WITH_PROFILE_CROSS_AXIS_ALL_H
#define AX_TRIM_REV_SRF_WITH_PROFILE_CROSS_AXIS_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_TrimRevSrfWithProfileCrossAxisInBody(AX_ELEMENT* pzBody, int bRevolution, int bTorus);

#endif
