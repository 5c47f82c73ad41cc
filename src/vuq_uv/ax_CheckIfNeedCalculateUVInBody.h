// Whether a body's UV curves must be computed: some UV curve of it has no
// UV geometry.
#ifndef AX_CHECK_IF_NEED_CALCULATE_UV_IN_BODY_H
#define AX_CHECK_IF_NEED_CALCULATE_UV_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// *pbNeed 1 when a UV curve of the body's edges has no UV geometry, else
// 0. 0; 1 null argument ("NULL pointer"); 2 the body's edges or an edge's
// UV curves cannot be listed.
int ax_CheckIfNeedCalculateUVInBody(_AX_BODY* pzBody, int* pbNeed);

#endif
