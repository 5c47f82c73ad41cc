#include "vuq_simplify/face_merge/sp_MergeableFaces.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckMergeableFaceAroundEdge(double, int, AX_ELEMENT*, int, int, int, void*, AX_ELEMENT** ppzAttribute)
{
    if (ppzAttribute != nullptr)
        *ppzAttribute = nullptr;
    return AX_NOT_AVAILABLE("sp_CheckMergeableFaceAroundEdge");
}

int sp_MergeMergeableFaces2(AX_ELEMENT*, int, AX_ELEMENT** ppzMerged)
{
    if (ppzMerged != nullptr)
        *ppzMerged = nullptr;
    return AX_NOT_AVAILABLE("sp_MergeMergeableFaces2");
}
