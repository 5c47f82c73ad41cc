// The healing step that takes the model's tolerances from the original
// model's precision (initial entry 0, heal entry 1).
#ifndef EXEC_UPDATE_TOL_BY_ORG_MODEL_H
#define EXEC_UPDATE_TOL_BY_ORG_MODEL_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// Once per model the original coincidence tolerance is clamped to its
// bounds and lowered to the healing tolerance. Then by switch 86
// CHECK_ORG_TOL (status line when non-zero): 1 the tolerances lowered to
// the original one, 2 raised to the measured gaps, 3 as 2 when the default
// coincidence tolerance is above the original one, else model tolerance 0
// set to it. Always afterwards model tolerance 2 becomes 0.4 times
// tolerance 0 when the underflow tolerance exceeds the fitting tolerance.
// 0, or the code of the first update that failed.
int Exec_UpdateTolByOrgModel(const HealStepTarget& zTarget);

#endif
