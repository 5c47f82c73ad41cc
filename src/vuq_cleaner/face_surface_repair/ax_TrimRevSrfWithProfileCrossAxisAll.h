// Surfaces of revolution whose profile crosses the axis, and self-
// intersecting lemon tori, trimmed to the parameter box of their face's
// outer loop.
#ifndef AX_TRIM_REV_SRF_WITH_PROFILE_CROSS_AXIS_ALL_H
#define AX_TRIM_REV_SRF_WITH_PROFILE_CROSS_AXIS_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body; 0 at once when both flags are 0.
int ax_TrimRevSrfWithProfileCrossAxisAll(int bRevolution, int bTorus);
// The body's faces, error mode 0; 0 at once when both flags are 0, 1 a null
// body, else the walk's code. A failing face is logged (11..15 geometry,
// type, tolerances, outer loop, loop box; 21..23 the form; 31, 32 the
// revolution form, the crossing check; 41..43 lemon check, pole flags,
// self-intersection; 51, 52 trimming, trim status).
int ax_TrimRevSrfWithProfileCrossAxisInBody(AX_ELEMENT* pzBody, int bRevolution, int bTorus);

#endif
