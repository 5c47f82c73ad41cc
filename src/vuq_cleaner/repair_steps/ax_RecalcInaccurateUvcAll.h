// The two UV curves of an edge between two faces computed again when they
// disagree in 3D by more than the coincidence tolerance although the edge's
// 3D curve lies on both surfaces.
#ifndef AX_RECALC_INACCURATE_UVC_ALL_H
#define AX_RECALC_INACCURATE_UVC_ALL_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_RecalcInaccurateUvcAll();
// Every edge of the body, progress 0 to 100: 0, or the walk's own code.
int ax_RecalcInaccurateUvcInBody(AX_ELEMENT* pzBody);
// One edge, in up to two rounds (half, then full approximation tolerance).
// An edge without exactly two UV curves, with UV-3D gap state 0 or with a
// gap-marked UV curve is left alone. 0; 11 the UV-3D bad-edge test; 12 the
// UV-3D gap; 13 the UV-curve bad-edge test; 99 any other callee (logged
// with its name, file and line) or an exception.
int ax_RecalcInaccurateUvc(AX_ELEMENT* pzEdge);

// Switches HEAL_EDGE_ON_FACE = 3 and USE_UV3D_IN_HEALING non-zero.
int Exec_RecalcInaccurateUvcAll(const HealStepTarget& zTarget);

#endif
