// Climbs from the root side group along the axis to the tip of a boss (or into a hole), collecting its faces and steps.
#ifndef ST_SEARCHFROMROOTFACEGROUP_H
#define ST_SEARCHFROMROOTFACEGROUP_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

bool st_SearchFromRootFaceGroup(const double adTol[3], double dDistTol, double dAngleTol, double dFilletTol, double dConvexAngle,
                                double dFilletLength, double dMaxDiameter, bool bStrict, bool bOuter, bool bCheck,
                                int iDirection, const st_AxisData* pzAxis, const st_FaceSet* pzOuterSideFaces,
                                st_SideFaceGroupList* pzSideFaceGroupList, st_SideFaceGroupList* pzTracedSideFaceGroupList,
                                std::vector<st_OuterStepInfo>* pvzOuterStepInfo, st_FaceSet* pzCheckedFaceSet,
                                st_FaceSet* pzCollectedFaceSet, st_FaceSet* pzLastCheckedFaceSet, double* pdTipHeight,
                                double* pdTipRadius, bool* pbSpherical);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
