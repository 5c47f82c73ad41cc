// Tracing a boss (or a hole) from its root side group along the axis:
// through side groups and shoulders to its tip.
#ifndef ST_SEARCH_FROM_ROOT_FACE_GROUP_H
#define ST_SEARCH_FROM_ROOT_FACE_GROUP_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

// Climbs from the last traced group (bOuter: a boss, taking groups out of
// the side list; otherwise a hole, copying them) and collects every face
// reached, one step per side group, ending at a flat top, tops joined by
// fillets or (unless bStrict) a spherical dome. The steps go to
// *pvzOuterStepInfo (may be null) and the tip faces to the last checked
// set only when true. False (the collected set cleared) drops the
// candidate. Throws after an error record.
bool st_SearchFromRootFaceGroup(const double adTol[3], double dDistTol, double dAngleTol, double dFilletTol,
                                double dConvexAngle, double dFilletLength, double dMaxDiameter, bool bStrict,
                                bool bOuter, bool bCheck, int iDirection, const st_AxisData* pzAxis,
                                const st_FaceSet* pzOuterSideFaces, st_SideFaceGroupList* pzSideFaceGroupList,
                                st_SideFaceGroupList* pzTracedSideFaceGroupList,
                                std::vector<st_OuterStepInfo>* pvzOuterStepInfo, st_FaceSet* pzCheckedFaceSet,
                                st_FaceSet* pzCollectedFaceSet, st_FaceSet* pzLastCheckedFaceSet, double* pdTipHeight,
                                double* pdTipRadius, bool* pbSpherical);

// The group's end radii differ by at least dTol and grow in iSense (+1
// from bottom to top, otherwise from top to bottom); false for sense 0.
bool st_IsTaperedInDirection(double dTol, const st_SideFaceGroup& zGroup, int iSense);

// The centre and radius of the sphere a face lies on. Throws after an
// error record.
void st_GetSphereData(AX_ELEMENT* pzFace, double adCenter[3], double* pdRadius);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
