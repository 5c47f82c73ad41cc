// Whether a face is a chamfer, as the boss recognition sees it.
#ifndef ST_CHECK_CHAMFER_TYPE_H
#define ST_CHECK_CHAMFER_TYPE_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

// 1 when pzFace is a chamfer (with its convexity, +1 or -1), else 0.
int st_CheckChamferType(const double adTol[3], double dParam, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge,
                        std::vector<AX_ELEMENT*>* pvEdges, int* piConvexity);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
