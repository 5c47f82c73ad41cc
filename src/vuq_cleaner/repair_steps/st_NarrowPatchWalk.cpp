/*
 * Runs narrow-patch passes on a heal target, choosing the model or body entry by the target's
 * kind; with n = 0 the result is 0.
 */
#include "vuq_cleaner/repair_steps/st_NarrowPatchWalk.h"

int st_RunNarrowPatchPass(const HealStepTarget& zTarget, const StNarrowPatchPass& zPass)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL ? zPass.pfModel() : zPass.pfBody(zTarget.pzElement);
}

int st_RunNarrowPatchPasses(const HealStepTarget& zTarget, const StNarrowPatchPass* azPass, int n)
{
    int iRc = 0;
    for (int i = 0; i < n; ++i)
        iRc = st_RunNarrowPatchPass(zTarget, azPass[i]);
    return iRc;
}
