/*
 * Refuses every call alike: the four elements are never read, and each output pointer is cleared
 * only if it is not null, so null may be passed for either.
 */
#include "vuq_heal/primitives/ax_IsSelectKeepVertexRelatedToSliverFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_IsSelectKeepVertexRelatedToSliverFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                                             AX_ELEMENT* pzSliverFace, int* pbFlag, AX_ELEMENT** ppzKeep)
{
    (void)pzEdge;
    (void)pzStart;
    (void)pzEnd;
    (void)pzSliverFace;
    if (pbFlag != nullptr)
        *pbFlag = 0;
    if (ppzKeep != nullptr)
        *ppzKeep = nullptr;
    return AX_NOT_AVAILABLE("ax_IsSelectKeepVertexRelatedToSliverFace");
}
