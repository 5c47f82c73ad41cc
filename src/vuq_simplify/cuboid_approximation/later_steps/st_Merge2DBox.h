// Grows the boxes (u lower, v lower, u upper, v upper) by the margin and
// merges those that meet into their union.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_MERGE_2D_BOX_H
#define ST_MERGE_2D_BOX_H

#include "vuq_simplify/cuboid_approximation/plane_positions/st_AreIntersecting2DBoxes.h"

#include <vector>

int st_Merge2DBox(const ST_2D_BOX& zRefBox, const std::vector<ST_2D_BOX>& vBox, double dSnapTol, double dGrowth,
                  std::vector<ST_2D_BOX>* pvOut);

#endif
