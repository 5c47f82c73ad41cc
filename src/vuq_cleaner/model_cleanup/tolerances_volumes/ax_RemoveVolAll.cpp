#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveVolAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_AlignFaceDirAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_list/KliListType.h"

namespace {

// Display attribute kind 1 is the display flag.
const int ST_DISPLAY_FLAG = 1;
// The face uses are turned to the plus direction.
const int ST_TFACE_DIRECTION = 1;

int st_ChangeShoOfFacForTfc(AX_ELEMENT* pzTFace)
{
    static const char* const acName = "st_ChangeShoOfFacForTfc";
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetTFaceFace(pzTFace, &pzFace))
        return st_StepFail(acName, 11, iRc, "ax_GetTFaceFace");
    if (const int iRc = ax_SetFaceDispAttr(pzFace, ST_DISPLAY_FLAG, 1))
        return st_StepFail(acName, 12, iRc, "ax_SetFaceDispAttr");
    return 0;
}

int st_ShowFacesOfShell(AX_ELEMENT* pzShell)
{
    return ax_DoForAll(pzShell, AX_LIST_SHELL_TFACE, st_ChangeShoOfFacForTfc, AX_WALK_STOP);
}

}  // namespace

int ax_RemoveVolAll()
{
    return st_ForEachLoadedBody(ax_RemoveVolInBody);
}

int ax_RemoveVolInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveVolInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return st_WalkDone(acName, "ax_DoForAllByTable",
                           ax_DoForAllByTable(pzBody, AX_LIST_BODY_VOLUME, st_RemoveVolumes, AX_WALK_GO_ON));
    });
}

int st_RemoveVolumes(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_RemoveVolumes";
    int iShown = 0;
    if (const int iRc = ax_GetVolDispAttr(pzVolume, ST_DISPLAY_FLAG, &iShown))
        return st_StepFail(acName, 11, iRc, "ax_GetVolDispAttr");
    if (iShown != 0) {
        if (const int iRc = ax_DoForAll(pzVolume, AX_LIST_VOLUME_SHELL, st_ShowFacesOfShell, AX_WALK_STOP))
            return st_StepFail(acName, 12, iRc, "st_ChangeShoOfFacForTfc");
    }
    if (const int iRc = ax_ChangeFaceDirectionInVolume(ST_TFACE_DIRECTION, pzVolume))
        ax_ErrorClear(acName, iRc, "ax_ChangeFaceDirectionInVolume", __FILE__, __LINE__);
    if (const int iRc = ax_delvlm(pzVolume))
        return st_StepFail(acName, 21, iRc, "ax_delvlm");
    return 0;
}
