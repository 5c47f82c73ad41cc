// The narrow-patch step: every face of the target has its narrow patches
// trimmed, then culled at its boundaries, then treated over their whole
// extent, each walk over all faces before the next begins.
#ifndef EXEC_MODIFY_SURF_CPT_TO_AVOID_NARROW_PATCH_H
#define EXEC_MODIFY_SURF_CPT_TO_AVOID_NARROW_PATCH_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// 0 without a status line while AVOID_NARROW_PATCH is 0; otherwise the code
// of the last walk (earlier walks' failures are logged by the walks).
int Exec_ModifySurfCptToAvoidNarrowPatch(const HealStepTarget& zTarget);

#endif
