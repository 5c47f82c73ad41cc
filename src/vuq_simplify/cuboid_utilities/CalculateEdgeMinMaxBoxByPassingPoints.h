// The 3D box of an edge from points passed along its curve.
#ifndef CALCULATE_EDGE_MIN_MAX_BOX_BY_PASSING_POINTS_H
#define CALCULATE_EDGE_MIN_MAX_BOX_BY_PASSING_POINTS_H

#include "hdr/ax_ElementRecord.h"

namespace Util {

// The edge's curve sampled by its order and each sample evaluated; adBox
// gets the minimum corner, then the maximum corner. 0; 99 (logged).
int CalculateEdgeMinMaxBoxByPassingPoints(AX_ELEMENT* pzEdge, double adBox[6]);

} // namespace Util

#endif
