/*
 * Chains two healing steps on one target: the Bezier conversion runs even when the patch limit has
 * failed, and its own switch NURBS_SF_BEZIER still decides whether it does anything.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_LimitPatchAngleOfRevolutionAll2.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_isktsf.h"
#include "vuq_cleaner/repair_steps/ax_LimitPatchAngleOfRevolutionAll.h"

int Exec_LimitPatchAngleOfRevolutionAll2(const HealStepTarget& zTarget)
{
    if (st_RepairSwitch(AX_SW_MAX_PATCH_REV) == 0)
        return 0;
    const int iRc = Exec_LimitPatchAngleOfRevolutionAll(zTarget);
    if (const int iNext = Exec_isktsf(zTarget))
        ax_ErrorClear("Exec_LimitPatchAngleOfRevolutionAll2", iNext, "Exec_isktsf", __FILE__, __LINE__);
    return iRc;
}
