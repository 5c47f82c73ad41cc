// Moves the root groups of the outer list to the traced list, finds the base faces and edges around them and the sense in which the boss grows.
#ifndef ST_CHECKBOSSROOTCONDITION_H
#define ST_CHECKBOSSROOTCONDITION_H

#include "vuq_simplify/boss_rib/recognition/st_BossCheckRecords.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

bool st_CheckBossRootCondition(const double adTol[3], double dLevelTol, double dAngleTol, double dFilletTol, double dAngleTol2,
                               const st_BossCheckOption* pzOption, const st_AxisData* pzAxis, st_FaceSet* pzOuterSideFaces,
                               st_SideFaceGroupList* pzOuterSideFaceGroupList, st_SideFaceGroupList* pzTracedSideFaceGroupList,
                               st_FaceSet* pzCheckedFaceSet, st_FaceSet* pzBossFaceSet, st_FaceSet* pzBottomFaceSet,
                               st_EdgeSet* pzBottomEdgeSet, int* peAxisDir);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
