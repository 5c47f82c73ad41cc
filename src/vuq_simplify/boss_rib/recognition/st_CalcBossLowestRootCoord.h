// The root below a side face group, from its lowest leaning edges.
#ifndef ST_CALC_BOSS_LOWEST_ROOT_COORD_H
#define ST_CALC_BOSS_LOWEST_ROOT_COORD_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

namespace vuq_private_sp_CheckBoss_cpp {

// The root below a side face group from the lowest edges of zEdges (in
// iSense) whose face in zFaces leans toward the axis by more than
// dAngleDeg; with bUseGroupEnd the group's own end when none does.
bool st_CalcBossLowestRootCoord(const double adTol[3], double dLevelTol, double dAngleDeg, bool bUseGroupEnd,
                                int iSense, const st_AxisData* pzAxis, const st_SideFaceGroup* pzGroup,
                                const st_FaceSet& zFaces, const st_EdgeSet& zEdges, double* pdRootHeight,
                                double* pdRootRadius);

// The root of a boss that meets a curved base, such as a cylinder's wall,
// along a saddle: every edge of zEdges with a face in zFaces has that face
// facing along the boss (in iSense) all along it, and somewhere along them
// it lies across the axis within dAngleDeg. The root is the lowest point
// of those edges, its radius the group's radius there. False, outputs
// unchanged, for any other root.
bool st_CalcBossSaddleRootCoord(const double adTol[3], double dAngleDeg, int iSense, const st_AxisData* pzAxis,
                                const st_SideFaceGroup* pzGroup, const st_FaceSet& zFaces, const st_EdgeSet& zEdges,
                                double* pdRootHeight, double* pdRootRadius);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
