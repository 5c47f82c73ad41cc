/*
 * Fetches an edge's UV curves and tests them in turn, stopping at the first one on a seam or the
 * first failure.
 */
#include "vuq_topology/seam_pole/ax_EdgeIsOnSeam.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_topology/seam_pole/ax_clnsem.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int ax_EdgeIsOnSeam(AX_ELEMENT* pzEdge, int* pbOnSeam)
{
    static const char* const NAME = "ax_EdgeIsOnSeam";
    if (pbOnSeam == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbOnSeam = 0;
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    // A null edge also returns 11, with the output already 0.
    if (pzEdge == nullptr || ax_GetEdgeAllUvc(pzEdge, &nUvc, &ppzUvc) != 0)
        return ax_Fail(NAME, 11, "ax_GetEdgeAllUvc");
    int iRc = 0;
    for (int i = 0; i < nUvc && iRc == 0 && *pbOnSeam == 0; ++i)
        if (ax_UvcIsOnSeam(ppzUvc[i], pbOnSeam) != 0)
            iRc = ax_Fail(NAME, 21, "ax_UvcIsOnSeam");
    // A failed test also reaches this point, so the array is released on that path too.
    void* p = ppzUvc;
    ax_free(&p);
    return iRc;
}
