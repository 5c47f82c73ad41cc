// Fillet and chamfer kinds of a face as the boss recognition sees them.
#ifndef ST_CHECK_FILLET_TYPE_H
#define ST_CHECK_FILLET_TYPE_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

// The fillet kind of pzFace (0 not a fillet; 1 and 3 are fillets). With
// pzEdge given the face must have it on one side; pzOtherSide then
// receives the other side's edges. pvEdges receives the boundary edges.
int st_CheckFilletType(const double adTol[3], double dFilletTol, double dAngleTol, double dFilletParam,
                       AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, double* pdRadius, std::vector<AX_ELEMENT*>* pvEdges,
                       st_EdgeSet* pzOtherSide);

// The kind a fillet or chamfer check found, kept only when pzEdge (when
// given) lies on exactly one side (pzOtherSide, may be null, then gets the
// other side's edges); the one or two boundary edges go to pvEdges (may be
// null). 0 for kind 0.
int st_FilterFilletOrChamferKind(int iKind, AX_ELEMENT* pzEdge, const int anRun[2],
                                 AX_ELEMENT* const* const apzRun[2], AX_ELEMENT* const apzEnd[2],
                                 std::vector<AX_ELEMENT*>* pvEdges, st_EdgeSet* pzOtherSide);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
