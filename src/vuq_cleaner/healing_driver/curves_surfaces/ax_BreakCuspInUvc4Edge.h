// Cusps in the UV curves of one edge: the edge broken at them, or a cusp on
// a surface side healed by moving the edge onto that side.
// Not built yet: both refuse with a record naming themselves.
#ifndef AX_BREAK_CUSP_IN_UVC_4_EDGE_H
#define AX_BREAK_CUSP_IN_UVC_4_EDGE_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakCuspInUvc4Edge(AX_ELEMENT* pzEdge, int bUseTolerance, int bRemoveUv);
int ax_HealCuspUvcOnBoundary4Edge(AX_ELEMENT* pzEdge);

#endif
