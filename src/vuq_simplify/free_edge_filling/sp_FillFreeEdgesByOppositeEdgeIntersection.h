// Closing free-edge loops by bridge faces between their opposite sides.
#ifndef SP_FILL_FREE_EDGES_BY_OPPOSITE_EDGE_INTERSECTION_H
#define SP_FILL_FREE_EDGES_BY_OPPOSITE_EDGE_INTERSECTION_H

#include "hdr/ax_ElementRecord.h"

// 0 the loops were filled by bridges (also for no loop); -1 no bridge was
// found; 99 a failure.
int sp_FillFreeEdgesByOppositeEdgeIntersection(const double adTol[3], int nLoop, AX_ELEMENT* const* apzLoop,
                                               int iOptionA, int iOptionB);

#endif
