// The angle around an axis left open by the edges between two face sets.
#ifndef ST_CALC_BOUNDARY_EDGE_ANGLE_OF_FACES_H
#define ST_CALC_BOUNDARY_EDGE_ANGLE_OF_FACES_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

namespace vuq_private_sp_CheckBoss_cpp {

// The largest angle around the axis not covered by the edges between
// zInner and the faces of zOuter outside it; 2pi when there are none.
double st_CalcBoundaryEdgeAngleOfFaces(const double adTol[3], const st_AxisData* pzAxis, const st_FaceSet& zInner,
                                       const st_FaceSet& zOuter);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
