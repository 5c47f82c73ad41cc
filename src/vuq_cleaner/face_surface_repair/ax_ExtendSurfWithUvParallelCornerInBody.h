// Surfaces extended where their UV curves run parallel into a corner.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_EXTEND_SURF_WITH_UV_PARALLEL_CORNER_IN_BODY_H
#define AX_EXTEND_SURF_WITH_UV_PARALLEL_CORNER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_ExtendSurfWithUvParallelCornerInBody(AX_ELEMENT* pzBody);

#endif
