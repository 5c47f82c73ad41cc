/*
 * Collects up to five items of a uv-curve by calling one getter for each output that is not null.
 * The getters run in a fixed order and the first failure ends the call.
 */
#include "vuq_access/element_access/geometry_topology/ax_gtuvdt.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_gtuvdt2(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzTSur, AX_ELEMENT** ppzLoop, int* piBndFlag,
               int* piDirFlag)
{
    const char* acName = "ax_gtuvdt2";
    if (pzUvc == nullptr)
        return 1;
    if (ppzEdge != nullptr)
        if (const int iRc = ax_GetUvcEdge(pzUvc, ppzEdge))
            return ax_Fail(acName, iRc, "ax_GetUvcEdge");
    if (ppzTSur != nullptr)
        if (const int iRc = ax_GetUvcTSur(pzUvc, ppzTSur))
            return ax_Fail(acName, iRc, "ax_GetUvcTSur");
    // Each getter writes straight into the caller's output. If this one fails, a requested edge
    // and surface are already set, while the two flags stay untouched.
    if (ppzLoop != nullptr)
        if (const int iRc = ax_GetUvcLoop(pzUvc, ppzLoop))
            return ax_Fail(acName, iRc, "ax_GetUvcLoop");
    if (piBndFlag != nullptr)
        if (const int iRc = ax_GetUvcBndFlag(pzUvc, piBndFlag))
            return ax_Fail(acName, iRc, "ax_GetUvcBndFlag");
    if (piDirFlag != nullptr)
        if (const int iRc = ax_GetUvcDirectionFlag(pzUvc, piDirFlag))
            return ax_Fail(acName, iRc, "ax_GetUvcDirectionFlag");
    return 0;
}
