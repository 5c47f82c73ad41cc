// The root of a boss candidate: its root groups, the base around them and
// the sense in which the boss grows.
#ifndef ST_CHECK_BOSS_ROOT_CONDITION_H
#define ST_CHECK_BOSS_ROOT_CONDITION_H

#include "vuq_simplify/boss_rib/recognition/st_BossCheckRecords.h"
#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Moves the root groups from the outer list to the end of the traced list
// (a run of cylinders of one radius standing on each other, or a single
// group), collects the base faces and edges joined to them below convex
// edges or fillets, and writes the sense (+1 or -1; the traced list is
// reversed for -1). False when there is no base or the sense is undecided
// (0 written). Throws after an error record.
bool st_CheckBossRootCondition(const double adTol[3], double dLevelTol, double dAngleTol, double dFilletTol,
                               double dAngleTol2, const st_BossCheckOption* pzOption, const st_AxisData* pzAxis,
                               st_FaceSet* pzOuterSideFaces, st_SideFaceGroupList* pzOuterSideFaceGroupList,
                               st_SideFaceGroupList* pzTracedSideFaceGroupList, st_FaceSet* pzCheckedFaceSet,
                               st_FaceSet* pzBossFaceSet, st_FaceSet* pzBottomFaceSet, st_EdgeSet* pzBottomEdgeSet,
                               int* peAxisDir);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
