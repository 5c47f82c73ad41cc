#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int { ST_VOLUME_CLOSED = 1 };

// Whether two of the volumes are closed; open volumes and those of unknown
// state do not count.
int st_CheckMultiVolumeClosed(int nVolume, AX_ELEMENT* const* apzVolume, int* pbMulti)
{
    static const char* const NAME = "st_CheckMultiVolumeClosed";
    *pbMulti = 0;
    int nClosed = 0;
    for (int i = 0; i < nVolume && nClosed < 2; ++i) {
        int iState = -1;
        if (ax_GetVolOpenClose(apzVolume[i], &iState) != 0)
            return ax_Fail(NAME, 11, "ax_GetVolOpenClose");
        if (iState == ST_VOLUME_CLOSED)
            ++nClosed;
    }
    *pbMulti = nClosed >= 2 ? 1 : 0;
    return 0;
}

} // namespace

int ck_CheckBodyMultiVolume(AX_ELEMENT* pzBody, int* pbFound)
{
    static const char* const NAME = "ck_CheckBodyMultiVolume";
    if (pbFound != nullptr)
        *pbFound = 0;
    int nVolume = 0;
    KutAxBlock<AX_ELEMENT*> zVolume;
    if (ax_GetAllVolume(pzBody, &nVolume, zVolume.Out()) != 0)
        return ax_Fail(NAME, 1, "ax_GetAllVolume");
    if (nVolume < 2)
        return 0;
    int bMulti = 0;
    if (st_CheckMultiVolumeClosed(nVolume, zVolume.Get(), &bMulti) != 0)
        return ax_Fail(NAME, 11, "st_CheckMultiVolumeClosed");
    if (bMulti == 0)
        return 0;
    if (ck_SetErrorBodyMultiVolume(pzBody, nullptr) != 0)
        return ax_Fail(NAME, 12, "ck_SetErrorBodyMultiVolume");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

// The whole body at once: no walk, no progress, no interruption.
int ck_CheckBodyMultiVolumeInBody(AX_ELEMENT* pzBody)
{
    int bFound = 0;
    return ck_CheckBodyMultiVolume(pzBody, &bFound);
}
