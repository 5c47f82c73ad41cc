/*
 * Reads a shell's recorded open/closed flag, sets it on the shell and then deletes the record,
 * stopping at the first step that fails.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_RestoreShellOpenClose.h"

#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/heal_helper/ax_HandleOrgShellOpenClose.h"

int st_RestoreShellOpenClose(AX_ELEMENT* pzShell)
{
    static const char* const acName = "st_RestoreShellOpenClose";
    int iFlag = -1;
    const int iRead = ax_GetOrgShellOpenCloseAttr(pzShell, &iFlag);
    // A negative answer: the shell has no record.
    if (iRead < 0)
        return 0;
    if (iRead != 0)
        return st_StepFail(acName, 11, iRead, "ax_GetOrgShellOpenCloseAttr");
    if (const int iRc = ax_SetShellOpenClose(pzShell, iFlag))
        return st_StepFail(acName, 12, iRc, "ax_SetShellOpenClose");
    // Deleting comes last, so a failed set leaves the record for another call; once it is gone, a
    // repeated call returns 0 at the first test.
    if (const int iRc = ax_DeleteOrgShellOpenCloseAttr(pzShell))
        return st_StepFail(acName, 13, iRc, "ax_DeleteOrgShellOpenCloseAttr");
    return 0;
}
