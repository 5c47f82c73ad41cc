#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveSmallShellAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include <cstdint>
#include <vector>

namespace {

enum { ST_MODE_EVERY_SHELL = 1, ST_MODE_INNER_SHELLS = 2 };
const int ST_SHELL_CLOSED = 1;
const int ST_SHELL_NO_VOLUME = -1;

}  // namespace

int st_RemoveSmallShell(AX_ELEMENT* pzShell)
{
    static const char* const acName = "st_RemoveSmallShell";
    int iBefore = 0;
    if (const int iRc = ax_GetShellOpenClose(pzShell, &iBefore))
        return st_StepFail(acName, 11, iRc, "ax_GetShellOpenClose");
    int iStatus = 0;
    if (const int iRc = ax_CheckShellStatus(pzShell, 0, 1, &iStatus))
        return st_StepFail(acName, 12, iRc, "ax_CheckShellStatus");
    if (iStatus == ST_SHELL_NO_VOLUME) {
        AX_ELEMENT* pz = pzShell;
        if (const int iRc = ax_RemoveShell(&pz))
            return st_StepFail(acName, 13, iRc, "ax_RemoveShell");
        return 0;
    }
    // The check stores what it found; the step only removes.
    int iAfter = 0;
    if (const int iRc = ax_GetShellOpenClose(pzShell, &iAfter))
        return st_StepFail(acName, 14, iRc, "ax_GetShellOpenClose");
    if (iAfter != iBefore)
        if (const int iRc = ax_SetShellOpenClose(pzShell, iBefore))
            return st_StepFail(acName, 15, iRc, "ax_SetShellOpenClose");
    return 0;
}

int st_RemoveSmallInnerShell(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_RemoveSmallInnerShell";
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iList = ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzShell = st_Take(n, ppz);
    if (iList != 0)
        return st_StepFail(acName, 11, iList, "ax_GetAllElement");
    if (vpzShell.size() < 2)
        return 0;
    std::vector<int32_t> viId(vpzShell.size(), 0);
    for (size_t i = 0; i < vpzShell.size(); ++i) {
        int iFlag = 0;
        if (const int iRc = ax_GetShellOpenClose(vpzShell[i], &iFlag))
            return st_StepFail(acName, 13, iRc, "ax_GetShellOpenClose");
        if (iFlag != ST_SHELL_CLOSED)
            return 0;
        if (const int iRc = ax_getidx(vpzShell[i], &viId[i]))
            return st_StepFail(acName, 13, iRc, "ax_getidx");
    }
    // The first shell is the outer one. A removal may take other shells
    // with it, so each is found again by its id; ids need not be unique,
    // so only the shell that was listed counts.
    // They are looked up in the volume's body, which need not be current.
    AX_ELEMENT* pzBody = nullptr;
    if (const int iRc = ax_GetVolBody(pzVolume, &pzBody))
        return st_StepFail(acName, 13, iRc, "ax_GetVolBody");
    for (size_t i = 1; i < vpzShell.size(); ++i) {
        AX_ELEMENT* pzFound = nullptr;
        if (ax_SearchElementByIdInBody(static_cast<_AX_BODY*>(pzBody), AX_TYPE_SHELL, viId[i], &pzFound) != 0 ||
            pzFound != vpzShell[i]) {
            erClear();
            continue;
        }
        if (const int iRc = st_RemoveSmallShell(pzFound))
            return st_StepFail(acName, 21, iRc, "st_RemoveSmallShell");
    }
    return 0;
}

int ax_RemoveSmallShellInBody(AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "ax_RemoveSmallShellInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (iMode == ST_MODE_EVERY_SHELL)
            return st_WalkDone(acName, "ax_DoForAllByTableCheck",
                               ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_SHELL, st_RemoveSmallShell, AX_WALK_GO_ON));
        if (iMode == ST_MODE_INNER_SHELLS)
            return st_WalkDone(
                acName, "ax_DoForAllByTableCheck",
                ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_VOLUME, st_RemoveSmallInnerShell, AX_WALK_GO_ON));
        return 0;
    });
}

int ax_RemoveSmallShellAll(int iMode)
{
    return st_ForEachLoadedBodyWith<ax_RemoveSmallShellInBody>(iMode);
}
