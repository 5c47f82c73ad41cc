/*
 * Records a volume as having a void when it holds two or more shells and all of them are flagged
 * closed. The body walk runs the same check on the volumes through a callback that keeps only
 * success or failure, the finding itself going into the record.
 */
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckVolumeVoid(AX_ELEMENT* pzVolume)
{
    int bFound = 0;
    if (const int iRc = ck_CheckVolumeVoid(pzVolume, &bFound)) {
        ax_ErrorPush("st_CheckVolumeVoid", iRc, "ck_CheckVolumeVoid", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckVolumeVoid(AX_ELEMENT* pzVolume, int* pbFound)
{
    static const char* const NAME = "ck_CheckVolumeVoid";
    if (pbFound != nullptr)
        *pbFound = 0;
    int nShell = 0;
    KutAxBlock<AX_ELEMENT*> zShell;
    if (ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &nShell, zShell.Out()) != 0)
        return ax_Fail(NAME, 11, "ax_GetAllElement");
    // One shell is just the outer boundary; a void needs a second one.
    if (nShell < 2)
        return 0;
    // The stored flags only: a shell not yet known to be closed is open.
    for (int i = 0; i < nShell; ++i) {
        int bClosed = 0;
        if (ax_GetShellFlag(zShell[static_cast<size_t>(i)], 0, &bClosed) != 0)
            return ax_Fail(NAME, 12, "ax_GetShellFlag");
        // One shell not flagged 1, outer or inner, settles it: closed, closed, open records
        // nothing, although two shells are closed.
        if (bClosed != 1)
            return 0;
    }
    if (ck_SetErrorVolumeVoid(pzVolume, nullptr) != 0)
        return ax_Fail(NAME, 12, "ck_SetErrorVolumeVoid");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckVolumeVoidInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_VOLUME, st_CheckVolumeVoid, 0, 0, 100);
}
