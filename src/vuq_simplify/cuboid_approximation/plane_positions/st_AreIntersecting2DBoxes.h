// Whether two 2D boxes (u lower, v lower, u upper, v upper) overlap or lie
// within a gap of each other.
#ifndef ST_ARE_INTERSECTING_2D_BOXES_H
#define ST_ARE_INTERSECTING_2D_BOXES_H

#include <array>

using ST_2D_BOX = std::array<double, 4>;

// In both directions the extent of the union is at most the sum of the two
// extents plus the gap. False after an exception (logged).
bool st_AreIntersecting2DBoxes(const ST_2D_BOX& zA, const ST_2D_BOX& zB, double dGap);

#endif
