// Surfaces extended where their UV curves run parallel into a corner.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_EXTEND_SURF_WITH_UV_PARALLEL_CORNER_IN_BODY_H
#define AX_EXTEND_SURF_WITH_UV_PARALLEL_CORNER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_ExtendSurfWithUvParallelCornerAll();
int ax_ExtendSurfWithUvParallelCornerInBody(AX_ELEMENT* pzBody);

#endif
