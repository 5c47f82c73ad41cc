// Whether the faces of a boss form one patch without a hole on the axis.
#ifndef ST_CHECK_BOSS_TOPOLOGY_H
#define ST_CHECK_BOSS_TOPOLOGY_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

namespace vuq_private_sp_CheckBoss_cpp {

// False when the boss faces are not one connected group, or a boundary
// loop of it lies away from the bottom edges, runs only between hole faces
// and has an edge within dTolA + dTolB of the axis. Throws after an error
// record.
bool st_CheckBossTopology(const double adTol[3], double dTolA, double dTolB, const st_AxisData* pzAxis,
                          const st_FaceSet& zBossFaces, const st_FaceSet& zHoleFaces, const st_EdgeSet& zBottomEdges);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
