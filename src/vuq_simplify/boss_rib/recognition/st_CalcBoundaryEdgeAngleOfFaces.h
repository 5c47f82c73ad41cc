// The largest angle around the axis not covered by the boundary edges between the two sets.
#ifndef ST_CALCBOUNDARYEDGEANGLEOFFACES_H
#define ST_CALCBOUNDARYEDGEANGLEOFFACES_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

double st_CalcBoundaryEdgeAngleOfFaces(const double adTol[3], const st_AxisData* pzAxis, const st_FaceSet& zInner,
                                       const st_FaceSet& zOuter);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
