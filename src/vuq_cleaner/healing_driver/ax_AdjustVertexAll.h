// Curve end points fitted to their vertices with flag 0, in a body or in all
// loaded bodies.
#ifndef AX_ADJUST_VERTEX_ALL_H
#define AX_ADJUST_VERTEX_ALL_H

#include "hdr/ax_ElementRecord.h"

// ax_AdjustVertexInBody2(body, 0).
int ax_AdjustVertexInBody(AX_ELEMENT* pzBody);
// ax_AdjustVertexAll2(0).
int ax_AdjustVertexAll();

#endif
