// The healing steps of vertices shared by loops that should not share
// them: the vertex splitting by loops, and the insertion of curves into
// invalid loops, which splits such vertices as part of its work.
#ifndef EXEC_SPLIT_VERTEX_BY_LOOPS_ALL_H
#define EXEC_SPLIT_VERTEX_BY_LOOPS_ALL_H

#include "vuq_cleaner/healing_driver/ax_InsertCurveIntoInvalidLoopAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// The body entry for every loaded body of the current model, error mode
// 0. 0, or the walk's own failure code.
int ax_SplitVertexByLoopsAll();
// Every vertex of the body split by the loops through it. 0; 1 for a null
// body; 2 the vertices cannot be listed; 3 a vertex failed (logged, the
// others are still split).
int ax_SplitVertexByLoopsInBody(AX_ELEMENT* pzBody);
// The model entry for a whole-model target, the body entry otherwise.
int Exec_SplitVertexByLoopsAll(const HealStepTarget& zTarget);

// The insertion, then the vertex splitting of the whole model; the bitwise
// or of both codes.
int Exec_InsertCurveIntoInvalidLoop(const HealStepTarget& zTarget);

#endif
