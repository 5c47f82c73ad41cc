// The root below a side face group, from the lowest edges whose face leans toward the axis.
#ifndef ST_CALCBOSSLOWESTROOTCOORD_H
#define ST_CALCBOSSLOWESTROOTCOORD_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

bool st_CalcBossLowestRootCoord(const double adTol[3], double dLevelTol, double dAngleDeg, bool bUseGroupEnd, int iSense,
                                const st_AxisData* pzAxis, const st_SideFaceGroup* pzGroup, const st_FaceSet& zFaces,
                                const st_EdgeSet& zEdges, double* pdRootHeight, double* pdRootRadius);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
