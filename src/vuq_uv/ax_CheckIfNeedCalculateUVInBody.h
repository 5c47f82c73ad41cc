// Whether a body's UV curves must be computed: some face of it is not
// precise (a UV curve without 2D geometry, or only rough geometry).
#ifndef AX_CHECK_IF_NEED_CALCULATE_UV_IN_BODY_H
#define AX_CHECK_IF_NEED_CALCULATE_UV_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// *pbNeed 1 when a face of the body is not precise
// (ax_CheckPreciseUVCurveIsSet), else 0. 0; 1 null argument ("NULL
// pointer"); 2 the body's faces or a face's check cannot be read.
int ax_CheckIfNeedCalculateUVInBody(_AX_BODY* pzBody, int* pbNeed);

#endif
