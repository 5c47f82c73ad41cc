// Surfaces whose UV directions are parallel at a corner broken.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_BREAK_SURF_WITH_UV_PARALLEL_CORNER_ALL_H
#define AX_BREAK_SURF_WITH_UV_PARALLEL_CORNER_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakSurfWithUvParallelCornerAll();
int ax_BreakSurfWithUvParallelCornerInBody(AX_ELEMENT* pzBody);

#endif
