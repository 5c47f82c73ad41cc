#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_SetOrgShellOpenInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/heal_helper/ax_HandleOrgShellOpenClose.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include <vector>

namespace {

const int ST_SHELL_OPEN = 0;

}  // namespace

int ax_SetOrgShellOpenInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_SetOrgShellOpenInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iList = ax_GetAllElement(pzBody, AX_LIST_BODY_SHELL, &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzShell = st_Take(n, ppz);
    if (iList != 0)
        return st_StepFail(acName, 11, iList, "ax_GetAllElement");
    for (AX_ELEMENT* pzShell : vpzShell) {
        int iFlag = 0;
        if (const int iRc = ax_GetShellOpenClose(pzShell, &iFlag))
            return st_StepFail(acName, 11, iRc, "ax_GetShellOpenClose");
        if (iFlag != ST_SHELL_OPEN)
            continue;
        if (const int iRc = ax_SetOrgShellOpenCloseAttr(pzShell, ST_SHELL_OPEN))
            return st_StepFail(acName, 12, iRc, "ax_SetOrgShellOpenCloseAttr");
    }
    return 0;
}

int ax_SetOrgShellOpenAll()
{
    return st_ForEachLoadedBody(ax_SetOrgShellOpenInBody);
}
