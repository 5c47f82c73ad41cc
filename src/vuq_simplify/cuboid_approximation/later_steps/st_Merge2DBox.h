// Grows the boxes (u lower, v lower, u upper, v upper) by the margin and
// merges those that meet into their union.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_MERGE2_DBOX_H
#define ST_MERGE2_DBOX_H

#include <array>
#include <vector>

using ST_2D_BOX = std::array<double, 4>;

int st_Merge2DBox(const ST_2D_BOX& zRefBox, const std::vector<ST_2D_BOX>& vBox, double dSnapTol, double dGrowth,
                  std::vector<ST_2D_BOX>* pvOut);

#endif
