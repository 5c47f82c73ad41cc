// The healing steps of vertices shared by loops that should not share
// them: the vertex splitting by loops, and the insertion of curves into
// invalid loops, which splits such vertices as part of its work.
#ifndef EXEC_SPLIT_VERTEX_BY_LOOPS_ALL_H
#define EXEC_SPLIT_VERTEX_BY_LOOPS_ALL_H

#include "vuq_cleaner/healing_driver/vertices_edges/ax_InsertCurveIntoInvalidLoopAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// The body entry for every loaded body of the current model, error mode
// 0. 0, or the walk's own failure code.
int ax_SplitVertexByLoopsAll();
// Every vertex of the body split by the loops through it. 0; 1 for a null
// body; 2 the vertices cannot be listed; 3 a vertex failed (logged, the
// others are still split).
int ax_SplitVertexByLoopsInBody(AX_ELEMENT* pzBody);
// Under switch 127 UNSHARE_VERTEX: the degenerate curves removed, then
// every vertex split by its loops, whose walk's code is the step's.
int Exec_SplitVertexByLoopsAll(const HealStepTarget& zTarget);

// Under switch 61 INSERT_CV_BAD_LOOP: the degenerate curves removed, the
// vertices split by their loops, the degenerate curves created again, then
// the curves inserted into the invalid loops, whose code is the step's
// (the earlier failures are logged).
int Exec_InsertCurveIntoInvalidLoop(const HealStepTarget& zTarget);

#endif
