// The passes of the narrow-patch steps: each pass is a face function run
// by its model entry (every loaded body of the current model) or its body
// entry (every face of one body), error mode 0.
#ifndef ST_NARROW_PATCH_WALK_H
#define ST_NARROW_PATCH_WALK_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

struct StNarrowPatchPass {
    int (*pfModel)();
    int (*pfBody)(AX_ELEMENT* pzBody);
};

// The pass for the target: its model entry for a whole-model target, else
// its body entry for the target's body. The entry's code.
int st_RunNarrowPatchPass(const HealStepTarget& zTarget, const StNarrowPatchPass& zPass);
// The n passes in turn, each over the whole target before the next begins.
// The last pass's code; earlier passes log their own failures.
int st_RunNarrowPatchPasses(const HealStepTarget& zTarget, const StNarrowPatchPass* azPass, int n);

#endif
