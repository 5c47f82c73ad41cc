/*
 * Splits up volumes that mix an open shell with others, by deciding each shell's state afresh and
 * handing the volume to ax_RecreateVolume when one proves open. The model walk calls the body
 * walk, which calls the volume step.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_AvoidOpenVolumeWithShellAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rcrvol.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

int st_AvoidOpenVolumeWithShell(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_AvoidOpenVolumeWithShell";
    int nShell = 0;
    AX_ELEMENT** apzShell = nullptr;
    const int iShells = ax_GetVolAllShell(pzVolume, &nShell, &apzShell);
    // Taken over before the code is checked, with count 0 after a failure, so that no handle from
    // a failed call is read.
    const std::vector<AX_ELEMENT*> vpzShell = st_Take(iShells == 0 ? nShell : 0, apzShell);
    if (iShells != 0)
        return ax_Fail(acName, 1, "ax_GetVolAllShell");
    if (vpzShell.size() < 2)
        return 0;
    bool bOpen = false;
    for (AX_ELEMENT* pzShell : vpzShell) {
        // -1 drops the stored flag, so the query below has to decide from topology. The loop does
        // not stop at the first open shell, so all flags are renewed, even in a volume that is
        // then left alone.
        if (ax_SetShellOpenClose(pzShell, -1) != 0)
            return ax_Fail(acName, 10, "ax_SetShellOpenClose");
        int bClosed = 0;
        if (ax_IsClosedShell(pzShell, &bClosed) != 0)
            return ax_Fail(acName, 11, "ax_IsClosedShell");
        if (!bClosed)
            bOpen = true;
    }
    // Shells of 6 faces (closed) and 5 faces (open) set bOpen and are rebuilt as two volumes. The
    // old handles are not used after this call.
    if (bOpen && ax_RecreateVolume(pzVolume, 1, 0) != 0)
        return ax_Fail(acName, 21, "ax_RecreateVolume");
    return 0;
}

int ax_AvoidOpenVolumeWithShellInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_VOLUME, st_AvoidOpenVolumeWithShell, 0, 0, 100);
}

int ax_AvoidOpenVolumeWithShellAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_AvoidOpenVolumeWithShellInBody, 0);
}
