// Whether an edge curve's start or end must be refitted onto a point (as a
// rule the coordinates of its vertex). Besides the distance it guards a
// vertex lying far off a face of the edge, forbid-change edges, and a loop
// corner where the neighbouring 3D curves leave a gap that one refitted
// terminal would not close.
#ifndef HL_IS_NEED_TO_FIT_EDGE_TERMINAL_TO_COORD_H
#define HL_IS_NEED_TO_FIT_EDGE_TERMINAL_TO_COORD_H

#include "hdr/ax_ElementRecord.h"

// adStart / adEnd: the wanted start / end terminal, or null. dTol: a
// terminal farther than this is fitted. bVertexEdgeGap: within dTol (and
// with HEAL_EDGE_ON_FACE set) also fit where a terminal lies farther than
// model tolerance 2 from its point. *pdDistance (may be null) the larger
// terminal distance measured, 0 when none. 0; 1 null flag ("NULL input");
// 2 the edge curve; 13 its evaluation; 21 the vertex gap test; 22 the
// forbid-change query; 23 to 25 model tolerances 1, 0, 5; 31 model
// tolerance 2.
int hl_IsNeedToFitEdgeTerminalToCoord(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, const double* adStart,
                                      const double* adEnd, int bVertexEdgeGap, int* pbNeed,
                                      double* pdDistance = nullptr);

#endif
