// The healing step of gaps between adjacent UV curves measured through
// their 3D images: the gap healing, then, when HEAL_EDGE_ON_FACE is 3 and
// USE_UV3D_IN_HEALING is not 0, the recalculation of inaccurate UV curves.
#ifndef EXEC_HEAL_UV_EDGE_GAP_ALL_H
#define EXEC_HEAL_UV_EDGE_GAP_ALL_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// 0 without a status line unless FIT_VERTEX_UV3D is 1; otherwise the first
// non-zero code of the two.
int Exec_HealUvEdgeGapAll(const HealStepTarget& zTarget);
// The gap healing of one body and of every loaded body. Not built yet: the
// body entry refuses with AX_RC_NOT_AVAILABLE (90) and a record naming
// itself; the model entry hands it every loaded body.
int ax_HealUvEdgeGapInBody(AX_ELEMENT* pzBody);
int ax_HealUvEdgeGapAll();

#endif
