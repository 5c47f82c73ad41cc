// Closed edge curves broken into two edges, in a body or in all loaded
// bodies. Switch 20 DIVIDE_CLOSED_CURVE chooses the edges: 1 those without
// UV curves, 2 those with UV curves, 3 all; other values none.
#ifndef AX_DVCLCV_H
#define AX_DVCLCV_H

#include "hdr/ax_ElementRecord.h"

// Every edge of the body over a snapshot: an edge whose curve is closed at
// model tolerance 0 is broken in the middle of its curve's range; a
// degenerate curve is left alone. A failing edge is logged and passed over.
// The walk's code.
int ax_DivideClosedCurveInBody(AX_ELEMENT* pzBody);
int ax_dvclcv();

#endif
