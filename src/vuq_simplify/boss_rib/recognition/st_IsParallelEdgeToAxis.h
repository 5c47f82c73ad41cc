// Whether an edge runs along an axis.
#ifndef ST_IS_PARALLEL_EDGE_TO_AXIS_H
#define ST_IS_PARALLEL_EDGE_TO_AXIS_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

namespace vuq_private_sp_CheckBoss_cpp {

// True when at every sample the edge's tangent, less its radial part, lies
// within dAngleDeg degrees of the axis direction (either sense).
bool st_IsParallelEdgeToAxis(const double adTol[3], double dAngleDeg, AX_ELEMENT* pzEdge, const st_AxisData& zAxis);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
