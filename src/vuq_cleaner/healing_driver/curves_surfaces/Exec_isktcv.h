// The healing step that converts the edge curves into Bezier form, under
// NURBS_CV_BEZIER, with RESET_BEZIER_KNOT as the reset flag.
#ifndef EXEC_ISKTCV_H
#define EXEC_ISKTCV_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// 0 without any work when NURBS_CV_BEZIER is 0; else the conversion's code.
int Exec_isktcv(const HealStepTarget& zTarget);

#endif
