// Side face groups of a surface group: boss walls and hole walls.
#ifndef ST_INITIALIZE_SIDE_FACE_GROUP_H
#define ST_INITIALIZE_SIDE_FACE_GROUP_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

// Sorts the faces of the members (trimmed surfaces) into hole walls (inner
// list: normals toward the axis) and boss walls (outer list: away from
// it), each face merged into the first group of its list that takes it or
// appended as a group of its own. A face that cannot be grouped is only
// recorded; a member whose faces cannot be listed throws.
void st_InitializeSideFaceGroup(double dDistTol, double dTol1, double dAngleTol, const st_AxisData& zAxis,
                                const std::vector<AX_ELEMENT*>& vMember, st_SideFaceGroupList* pzInnerSideFaceGroupList,
                                st_SideFaceGroupList* pzOuterSideFaceGroupList);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
