// The healing step of self-intersecting curves: with bit 1 of
// DIVIDE_SELFINT_CURVE the repair of self-intersecting curves of every
// loaded body, with bit 2 the approximation of edge curves whose control
// polygon folds back, for the target's scope.
#ifndef EXEC_REPAIR_CURVE_SELF_INTERSECT_ALL_H
#define EXEC_REPAIR_CURVE_SELF_INTERSECT_ALL_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

enum : int { AX_DIVIDE_SELFINT_REPAIR = 1, AX_DIVIDE_SELFINT_CPT_REVERSAL = 2 };

// 0 without a status line when the switch is 0; otherwise the code of the
// last part that failed (the first part's failure stays on the error stack).
int Exec_RepairCurveSelfIntersectAll(const HealStepTarget& zTarget);
// The repair of self-intersecting curves of every loaded body, run while
// the self-intersecting curve check is switched on. Least form: refuses
// with AX_RC_NOT_AVAILABLE (90) and an error record naming itself.
int ax_RepairSelfIntCurveAll();

#endif
