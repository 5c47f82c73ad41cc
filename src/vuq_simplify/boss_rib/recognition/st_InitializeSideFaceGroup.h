// Sorts the faces of the members into hole walls (inner list) and boss walls (outer list).
#ifndef ST_INITIALIZESIDEFACEGROUP_H
#define ST_INITIALIZESIDEFACEGROUP_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

void st_InitializeSideFaceGroup(double dDistTol, double dTol1, double dAngleTol, const st_AxisData& zAxis,
                                const std::vector<AX_ELEMENT*>& vMember, st_SideFaceGroupList* pzInnerSideFaceGroupList,
                                st_SideFaceGroupList* pzOuterSideFaceGroupList);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
