/*
 * Refreshes the stored open/closed flag of the shells in one body or in every loaded body of the
 * model. The forms without an options argument read switch 105 and pass its value on. The model
 * walk calls the body form for each body, and the body walk calls one shell callback that does the
 * work. Both walks carry the option word as the address of a local int, so that int must stay
 * alive until the walk returns.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckShellOpenCloseInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Values of switch 213; with any other value, 0 included, no flag is kept.
enum : int { ST_KEEP_ORG_ALL = 1, ST_KEEP_ORG_UNLESS_CLOSED = 2 };

// Whether switch 213 keeps the shell's present flag through a reset.
int st_KeepsOrgFlag(AX_ELEMENT* pzShell, bool* pbKeep)
{
    const int iKeep = ax_GetSwitch(AX_SW_KEEP_ORG_SHL_OPCL, nullptr);
    *pbKeep = iKeep == ST_KEEP_ORG_ALL;
    if (iKeep != ST_KEEP_ORG_UNLESS_CLOSED)
        return 0;
    // Under value 2 the flag has to be read before the reset wipes it: a shell at 1 gives false
    // and is reset, one at 0 gives true and stays.
    int iFlag = -1;
    if (const int iRc = ax_GetShellFlag(pzShell, 1, &iFlag))
        return iRc;
    *pbKeep = iFlag != 1;
    return 0;
}

int st_CheckShellOpenCloseOfShell(AX_ELEMENT* pzShell, int64_t lOptions)
{
    const int iOptions = *reinterpret_cast<const int*>(lOptions);
    if (iOptions & AX_SHELL_OPCL_RESET) {
        bool bKeep = false;
        if (const int iRc = st_KeepsOrgFlag(pzShell, &bKeep))
            return iRc;
        if (!bKeep) {
            // -1 means unknown, so the read or status check below has to decide the flag afresh.
            if (const int iRc = ax_SetShellOpenClose(pzShell, -1))
                return iRc;
        }
    }
    if (iOptions & (AX_SHELL_OPCL_STATUS_CONNECTED | AX_SHELL_OPCL_STATUS_CLOSED)) {
        // The status itself is dropped; only the return code and the flag left on the shell count.
        int iStatus = -1;
        return ax_CheckShellStatus(pzShell, (iOptions & AX_SHELL_OPCL_STATUS_CONNECTED) ? 1 : 0,
                                   (iOptions & AX_SHELL_OPCL_STATUS_CLOSED) ? 1 : 0, &iStatus);
    }
    int iFlag = -1;
    return ax_GetShellFlag(pzShell, 1, &iFlag);
}

int st_CheckShellOpenCloseOfBody(AX_ELEMENT* pzBody, int64_t lOptions)
{
    return ax_CheckShellOpenCloseInBody2(pzBody, *reinterpret_cast<const int*>(lOptions));
}

} // namespace

int ax_CheckShellOpenCloseInBody2(AX_ELEMENT* pzBody, int iOptions)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_CheckShellOpenCloseInBody2", 1, "NULL pointer");
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_SHELL, st_CheckShellOpenCloseOfShell, 0,
                                 reinterpret_cast<int64_t>(&iOptions), 0, 100);
}

int ax_CheckShellOpenCloseInBody(AX_ELEMENT* pzBody)
{
    return ax_CheckShellOpenCloseInBody2(pzBody, ax_GetSwitch(AX_SW_CHECK_SHELL_CLOSE, nullptr));
}

int ax_CheckShellOpenCloseAll2(int iOptions)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_CheckShellOpenCloseOfBody, 0,
                                                reinterpret_cast<int64_t>(&iOptions));
}

int ax_CheckShellOpenCloseAll()
{
    return ax_CheckShellOpenCloseAll2(ax_GetSwitch(AX_SW_CHECK_SHELL_CLOSE, nullptr));
}
