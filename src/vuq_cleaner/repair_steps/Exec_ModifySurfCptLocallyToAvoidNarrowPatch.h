// The local narrow-patch step: first every face of the target has its
// partially narrow patches treated, then every face has its narrow patches
// trimmed.
#ifndef EXEC_MODIFY_SURF_CPT_LOCALLY_TO_AVOID_NARROW_PATCH_H
#define EXEC_MODIFY_SURF_CPT_LOCALLY_TO_AVOID_NARROW_PATCH_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// 0 without a status line while AVOID_NARROW_PATCH is 0; otherwise the code
// of the last walk (the first walk's failures are logged by the walk).
int Exec_ModifySurfCptLocallyToAvoidNarrowPatch(const HealStepTarget& zTarget);

#endif
