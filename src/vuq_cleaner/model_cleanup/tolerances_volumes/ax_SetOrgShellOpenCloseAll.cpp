#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_SetOrgShellOpenCloseAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/heal_helper/ax_HandleOrgShellOpenClose.h"
#include "vuq_list/KliListType.h"

int ax_SetOrgShellOpenCloseInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_SetOrgShellOpenCloseInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return st_WalkDone(acName, "ax_DoForAll",
                           ax_DoForAll(pzBody, AX_LIST_BODY_SHELL, ax_CreateOrgShellOpenCloseAttr, AX_WALK_GO_ON));
    });
}

int ax_SetOrgShellOpenCloseAll()
{
    return st_ForEachLoadedBody(ax_SetOrgShellOpenCloseInBody);
}
