// Surfaces of revolution whose profile crosses the axis trimmed to their faces.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_TRIM_REV_SRF_WITH_PROFILE_CROSS_AXIS_ALL_H
#define AX_TRIM_REV_SRF_WITH_PROFILE_CROSS_AXIS_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_TrimRevSrfWithProfileCrossAxisAll(int bRevolution, int bTorus);
int ax_TrimRevSrfWithProfileCrossAxisInBody(AX_ELEMENT* pzBody, int bRevolution, int bTorus);

#endif
