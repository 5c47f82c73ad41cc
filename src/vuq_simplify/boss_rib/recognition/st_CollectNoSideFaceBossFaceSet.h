// A boss without side faces: a low round pad whose rim is a torus.
#ifndef ST_COLLECT_NO_SIDE_FACE_BOSS_FACE_SET_H
#define ST_COLLECT_NO_SIDE_FACE_BOSS_FACE_SET_H

#include "vuq_simplify/boss_rib/recognition/st_BossCheckRecords.h"
#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Boss without side faces: a flat top across the torus group G, the base
// below it and an optional hole. pzTopFaceSet may be null.
void st_CollectNoSideFaceBossFaceSet(const double adTol[3], double dDistTol, double dAngleTol, double dFilletTol,
                                     double dConvexAngle, const st_BossCheckOption* pzOption,
                                     const st_AxisData& zAxis, const st_SideFaceGroup& zGroup,
                                     const st_FaceSet& zSideFaceSet, st_SideFaceGroupList* pzInnerSideFaceGroupList,
                                     st_FaceSet* pzBossFaceSet, st_FaceSet* pzTopFaceSet, st_FaceSet* pzHoleFaceSet,
                                     st_FaceSet* pzRootChamferAndFilletSet, st_EdgeSet* pzBottomEdgeSet,
                                     st_MeasuredParams* pzMeasuredParams);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
