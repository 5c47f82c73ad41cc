/*
 * Hands a fixed table of model and body entries to the shared runner, which picks one entry per
 * row to suit the target.
 */
#include "vuq_cleaner/repair_steps/Exec_ModifySurfCptLocallyToAvoidNarrowPatch.h"

#include "vuq_cleaner/repair_steps/st_NarrowPatchWalk.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithNarrowPatchAll.h"

int Exec_ModifySurfCptLocallyToAvoidNarrowPatch(const HealStepTarget& zTarget)
{
    if (st_RepairSwitch(AX_SW_AVOID_NARROW_PATCH) == 0)
        return 0;
    ax_ReportStatus("Modify surface control points loaclly to avoid narrow patch!!");
    // Rows run from top to bottom, and the count passed below must match them.
    static const StNarrowPatchPass azPass[] = {
        {ax_ExtendSurfWithPartiallyNarrowPatchAll, ax_ExtendSurfWithPartiallyNarrowPatchInBody},
        {ax_TrimNarrowPatchAll, ax_TrimNarrowPatchInBody}};
    return st_RunNarrowPatchPasses(zTarget, azPass, 2);
}
