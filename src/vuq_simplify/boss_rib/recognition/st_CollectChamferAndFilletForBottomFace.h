// The fillet and chamfer rings at the bottom of a boss.
#ifndef ST_COLLECT_CHAMFER_AND_FILLET_FOR_BOTTOM_FACE_H
#define ST_COLLECT_CHAMFER_AND_FILLET_FOR_BOTTOM_FACE_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

namespace vuq_private_sp_CheckBoss_cpp {

// The concave fillets and chamfers at the bottom, grown ring by ring from
// the start faces; each found face joins the checked faces and the output.
void st_CollectChamferAndFilletForBottomFace(const double adTol[3], double dAngleTol, double dFilletTol,
                                             double dConvexAngle, double dFilletLength, double dChamferLength,
                                             const st_AxisData& zAxis, const st_FaceSet& zStartFaces,
                                             st_FaceSet* pzCheckedFaceSet, st_FaceSet* pzCollectedFaceSet);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
