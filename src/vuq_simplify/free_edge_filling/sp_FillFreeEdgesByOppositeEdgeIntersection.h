// Free-edge filling by bridges between opposite edges: the loops' long
// edges are broken, the opposite-side edge search runs in bridge mode until
// no edge is split any more, a marked loop keeps one bridge to each other
// loop, and the bridges go to the filling with minimum cleaning.
#ifndef SP_FILL_FREE_EDGES_BY_OPPOSITE_EDGE_INTERSECTION_H
#define SP_FILL_FREE_EDGES_BY_OPPOSITE_EDGE_INTERSECTION_H

#include "hdr/ax_ElementRecord.h"

// The loops are temporary loops of one body; iOptionA and iOptionB go to
// the filling unchanged. Once bridges were found the filling removes the
// loops (result 0, and possibly 99 when the filling failed); otherwise they
// stay. 0 when bridges were found and filled (also for no loops); -1 no
// bridge was found (nothing filled, though edges may have been split and
// the loops' first elements moved); 99 after a logged failure (bridges
// found before the filling are deleted again).
int sp_FillFreeEdgesByOppositeEdgeIntersection(const double adTol[3], int nLoop, AX_ELEMENT* const* apzLoop,
                                               int iOptionA, int iOptionB);

#endif
