// Whether the boss faces form one patch without a hole loop on the axis.
#ifndef ST_CHECKBOSSTOPOLOGY_H
#define ST_CHECKBOSSTOPOLOGY_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

bool st_CheckBossTopology(const double adTol[3], double dTolA, double dTolB, const st_AxisData* pzAxis, const st_FaceSet& zBossFaces,
                          const st_FaceSet& zHoleFaces, const st_EdgeSet& zBottomEdges);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
