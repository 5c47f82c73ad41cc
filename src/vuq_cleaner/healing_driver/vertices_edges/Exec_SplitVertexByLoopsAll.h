// The healing steps of vertices shared by loops that should not share
// them: the vertex splitting by loops, and the insertion of curves into
// invalid loops, which splits such vertices as part of its work.
#ifndef EXEC_SPLIT_VERTEX_BY_LOOPS_ALL_H
#define EXEC_SPLIT_VERTEX_BY_LOOPS_ALL_H

#include "vuq_cleaner/face_surface_repair/ax_SplitVertexByLoopsAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_InsertCurveIntoInvalidLoopAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// Under switch 127 UNSHARE_VERTEX: the degenerate curves removed, then
// every vertex split by its loops, whose walk's code is the step's.
int Exec_SplitVertexByLoopsAll(const HealStepTarget& zTarget);

// Under switch 61 INSERT_CV_BAD_LOOP: the degenerate curves removed, the
// vertices split by their loops, the degenerate curves created again, then
// the curves inserted into the invalid loops, whose code is the step's
// (the earlier failures are logged).
int Exec_InsertCurveIntoInvalidLoop(const HealStepTarget& zTarget);

#endif
