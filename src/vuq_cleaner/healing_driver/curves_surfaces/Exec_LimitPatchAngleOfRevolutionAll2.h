// The form table's revolution patch limit: the heal table's step, then
// the surface conversion into Bezier form (Exec_isktsf) on the same target.
#ifndef EXEC_LIMIT_PATCH_ANGLE_OF_REVOLUTION_ALL2_H
#define EXEC_LIMIT_PATCH_ANGLE_OF_REVOLUTION_ALL2_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// 0 without any work when MAX_PATCH_REV is 0; otherwise the code of the
// patch limit (that of the following step is logged and cleared).
int Exec_LimitPatchAngleOfRevolutionAll2(const HealStepTarget& zTarget);

#endif
