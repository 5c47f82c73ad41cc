// Surfaces whose u and v directions become parallel along a side broken at
// a knot line, so that the degenerate strip along that side, beyond a
// narrow knot span, becomes a piece of its own. The walk goes inward from
// the side over straight iso lines until the corner angle opens up.
#ifndef AX_BREAK_SURF_WITH_UV_PARALLEL_CORNER_ALL_H
#define AX_BREAK_SURF_WITH_UV_PARALLEL_CORNER_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0.
int ax_BreakSurfWithUvParallelCornerAll();
// The trimmed surfaces of the body, error mode 0: a failing one is logged
// and the walk goes on. 0; 1 no body or it cannot be made current; the
// walk's code.
int ax_BreakSurfWithUvParallelCornerInBody(AX_ELEMENT* pzBody);

#endif
