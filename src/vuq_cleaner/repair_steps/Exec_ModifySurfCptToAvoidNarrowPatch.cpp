/*
 * Once its switch is on, gives three pairs of entries to the shared runner, which finishes one row
 * for the whole target before the next.
 */
#include "vuq_cleaner/repair_steps/Exec_ModifySurfCptToAvoidNarrowPatch.h"

#include "vuq_cleaner/repair_steps/st_NarrowPatchWalk.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithNarrowPatchAll.h"

int Exec_ModifySurfCptToAvoidNarrowPatch(const HealStepTarget& zTarget)
{
    if (st_RepairSwitch(AX_SW_AVOID_NARROW_PATCH) == 0)
        return 0;
    ax_ReportStatus("Modify surface control points to avoid narrow patch!!");
    static const StNarrowPatchPass azPass[] = {{ax_TrimNarrowPatchAll, ax_TrimNarrowPatchInBody},
                                               {ax_CullNarrowPatchAll, ax_CullNarrowPatchInBody},
                                               {ax_ExtendSurfWithNarrowPatchAll, ax_ExtendSurfWithNarrowPatchInBody}};
    // The count must equal the rows of azPass; with 2 the extending walk would be skipped.
    return st_RunNarrowPatchPasses(zTarget, azPass, 3);
}
