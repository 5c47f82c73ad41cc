// The ribs that form one wall system with a seed rib, gathered round after
// round from the seed: ribs that list one of a gathered rib's side-wall
// faces, and ribs whose side walls or side-wall fringes touch them. With
// bBothSides (spine breaking) a touching rib joins only when it touches
// both sides of the rib; without it (removal grouping) any touching rib
// joins, also through the side-wall fringe faces. The group, in ascending
// id, is appended to *pvGroup; each rib taken in gets 1 at its first
// position in *pviFlag (the seed's flag is left as it was). 0; 99 (logged,
// nothing appended, flags set so far kept).
#ifndef ST_ADD_RIBS_WITH_COMMON_WALL_FACE_2_GROUP_H
#define ST_ADD_RIBS_WITH_COMMON_WALL_FACE_2_GROUP_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

int st_AddRibsWithCommonWallFace2Group(const std::vector<AX_ELEMENT*>& vRib, int iSeed, bool bBothSides,
                                       std::vector<std::vector<AX_ELEMENT*>>* pvGroup, std::vector<int>* pviFlag);

#endif
