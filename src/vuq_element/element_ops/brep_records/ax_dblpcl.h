// The first place where a loop is open: two consecutive uv-curves (in loop
// direction) of which the later does not start where the earlier ends.
#ifndef AX_DBLPCL_H
#define AX_DBLPCL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// *pbFound 1 and the ids of the edges before and after the first open
// joint (the joint from the last uv-curve back to the first included),
// else 0 and the ids untouched. A loop of one or no uv-curve is closed.
// 0; 1 a uv-curve without direction ("Direction is not set"); else the
// failing callee's code; 99.
int ax_dblpcl(AX_ELEMENT* pzLoop, int* pbFound, int32_t* piEdgeId1, int32_t* piEdgeId2);

#endif
