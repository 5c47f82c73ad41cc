// Appends the group of rib iSeed (it and the ribs sharing or touching its
// walls) to the groups and sets the flags of the ribs placed. 0; 99.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, and changes nothing.
#ifndef ST_ADD_RIBS_WITH_COMMON_WALL_FACE_2_GROUP_H
#define ST_ADD_RIBS_WITH_COMMON_WALL_FACE_2_GROUP_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

int st_AddRibsWithCommonWallFace2Group(const std::vector<AX_ELEMENT*>& vRib, int iSeed, bool bBothSides,
                                       std::vector<std::vector<AX_ELEMENT*>>* pvGroup, std::vector<int>* pviFlag);

#endif
