/*
 * Looks through the shells of each volume and deletes the volume at the first open one, provided
 * it has at least two shells. The body function walks a table of volumes, because the callback
 * deletes the element it is visiting.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_RemoveOpenVolume.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_AlignFaceDirAll.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

int st_RemoveOpenVolume(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_RemoveOpenVolume";
    int nShell = 0;
    AX_ELEMENT** apzShell = nullptr;
    const int iShells = ax_GetVolAllShell(pzVolume, &nShell, &apzShell);
    // Taken before the code is checked, with a count of 0 after a failure, so the array passes
    // through st_Take on both paths.
    const std::vector<AX_ELEMENT*> vpzShell = st_Take(iShells == 0 ? nShell : 0, apzShell);
    if (iShells != 0)
        return ax_Fail(acName, 1, "ax_GetVolAllShell");
    // A volume whose single shell is open stays.
    if (vpzShell.size() < 2)
        return 0;
    for (AX_ELEMENT* pzShell : vpzShell) {
        int bClosed = 0;
        if (ax_IsClosedShell(pzShell, &bClosed) != 0)
            return ax_Fail(acName, 11, "ax_IsClosedShell");
        if (bClosed)
            continue;
        // A failed turn is a warning, and the deletion goes ahead.
        if (const int iRc = ax_ChangeFaceDirectionInVolume(1, pzVolume))
            ax_Warn(acName, iRc, "ax_ChangeFaceDirectionInVolume");
        if (ax_delvlm(pzVolume) != 0)
            return ax_Fail(acName, 12, "ax_delvlm");
        // The volume is deleted, so the loop must not go on to its other shells.
        return 0;
    }
    return 0;
}

int ax_RemoveOpenVolumeInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_VOLUME, st_RemoveOpenVolume, 0, 0, 100);
}

int ax_RemoveOpenVolume()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveOpenVolumeInBody, 0);
}
