// Snapping and merging of 2D boxes (u min, v min, u max, v max).
#ifndef KSP_AC_2D_BOXES_H
#define KSP_AC_2D_BOXES_H

#include <array>
#include <vector>

using ST_2D_BOX = std::array<double, 4>;

// In both coordinates the union's extent is at most the sum of the two
// extents plus the tolerance.
bool st_AreIntersecting2DBoxes(const ST_2D_BOX& zA, const ST_2D_BOX& zB, double dTol);

// A side of the box within the tolerance of the same side of the reference
// box moves to that side, pushed out by the tolerance: the box only grows.
void st_Snap2DBoxToRefBox(ST_2D_BOX* pzBox, const ST_2D_BOX& zRefBox, double dTol);

// Widens every box by dGrowth, snaps it to the reference box, then merges
// each box not yet taken with the later boxes it meets within dGrowth.
// *pvOut is replaced. 0; 99.
int st_Merge2DBox(const ST_2D_BOX& zRefBox, const std::vector<ST_2D_BOX>& vBox, double dSnapTol, double dGrowth,
                  std::vector<ST_2D_BOX>* pvOut);

#endif
