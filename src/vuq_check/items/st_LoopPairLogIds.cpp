/*
 * Resolves two UV curves to the face and edges that a log line names, walking up from curve to
 * loop to face and from curve to edge, and stops at the first failure.
 */
#include "vuq_check/items/st_LoopPairLogIds.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_GetLoopPairLogIds(const char* acName, AX_ELEMENT* const apzUvc[2], StLoopPairLogIds* pzIds)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(apzUvc[0], &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcLoop");
    // Results go straight into *pzIds, so code 16 at i = 1 leaves the face and the first edge
    // filled.
    if (ax_GetLoopFace(pzLoop, &pzIds->pzFace) != 0 || pzIds->pzFace == nullptr)
        return ax_Fail(acName, 13, "ax_GetLoopFace");
    if (ax_getidx(pzIds->pzFace, &pzIds->iFace) != 0)
        return ax_Fail(acName, 14, "ax_getidx");
    for (int i = 0; i < 2; ++i) {
        if (ax_GetUvcEdge(apzUvc[i], &pzIds->apzEdge[i]) != 0 || pzIds->apzEdge[i] == nullptr)
            return ax_Fail(acName, 15, "ax_GetUvcEdge");
        if (ax_getidx(pzIds->apzEdge[i], &pzIds->aiEdge[i]) != 0)
            return ax_Fail(acName, 16, "ax_getidx");
    }
    return 0;
}
