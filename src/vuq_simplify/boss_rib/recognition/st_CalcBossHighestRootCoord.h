// The root of a boss seen from the edges where its scanned faces meet faces outside it.
#ifndef ST_CALCBOSSHIGHESTROOTCOORD_H
#define ST_CALCBOSSHIGHESTROOTCOORD_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

void st_CalcBossHighestRootCoord(const double adTol[3], double dFilletTol, double dAngleTol, double dFilletParam, int iSense,
                                 const st_AxisData* pzAxis, const st_FaceSet& zBossFaces, double dLimitHeight,
                                 const st_FaceSet& zScanFaces, bool bRevolvedOnly, double dDefaultRadius,
                                 const st_FaceSet& zFilletFaces, double* pdRootHeight, double* pdRootRadius);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
