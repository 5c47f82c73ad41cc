// The healing step of self-intersecting curves: with bit 1 of
// DIVIDE_SELFINT_CURVE the repair of the self-intersecting curves found by
// check 132, with bit 2 the approximation of edge curves whose control
// polygon folds back, both for the target's scope.
#ifndef EXEC_REPAIR_CURVE_SELF_INTERSECT_ALL_H
#define EXEC_REPAIR_CURVE_SELF_INTERSECT_ALL_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

enum : int { AX_DIVIDE_SELFINT_REPAIR = 1, AX_DIVIDE_SELFINT_CPT_REVERSAL = 2 };

// 0 without a status line when the switch is 0; otherwise the code of the
// last part run (a failing repair before the approximation is logged).
int Exec_RepairCurveSelfIntersectAll(const HealStepTarget& zTarget);
// The repair of the self-intersecting curves of every loaded body by the
// records of check 132 (st_RepairSelfIntCrvInBody), error mode 0; the
// walk's code.
int ax_RepairSelfIntCurveAll();

#endif
