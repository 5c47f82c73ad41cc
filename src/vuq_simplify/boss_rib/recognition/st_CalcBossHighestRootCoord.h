// The root of a boss seen from the edges where its walls meet the base.
#ifndef ST_CALC_BOSS_HIGHEST_ROOT_COORD_H
#define ST_CALC_BOSS_HIGHEST_ROOT_COORD_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

namespace vuq_private_sp_CheckBoss_cpp {

// The root of a boss whose walls are zScanFaces, seen from the edges where
// they meet faces outside the boss, never beyond dLimitHeight in iSense.
void st_CalcBossHighestRootCoord(const double adTol[3], double dFilletTol, double dAngleTol, double dFilletParam,
                                 int iSense, const st_AxisData* pzAxis, const st_FaceSet& zBossFaces,
                                 double dLimitHeight, const st_FaceSet& zScanFaces, bool bRevolvedOnly,
                                 double dDefaultRadius, const st_FaceSet& zFilletFaces, double* pdRootHeight,
                                 double* pdRootRadius);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
