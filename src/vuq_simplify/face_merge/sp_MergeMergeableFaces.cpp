#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_MergeMergeableFaces3(AX_ELEMENT** ppzAttr, int* pnFace, AX_ELEMENT*** papzFace, int, int)
{
    static const char* const acName = "sp_MergeMergeableFaces3";
    if (pnFace != nullptr)
        *pnFace = 0;
    if (papzFace != nullptr)
        *papzFace = nullptr;
    if (ppzAttr == nullptr || *ppzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}

int sp_MergeMergeableFaces2(AX_ELEMENT*, int, AX_ELEMENT** ppzMerged)
{
    if (ppzMerged != nullptr)
        *ppzMerged = nullptr;
    return AX_NOT_AVAILABLE("sp_MergeMergeableFaces2");
}

int sp_MergeMergeableFaces(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("sp_MergeMergeableFaces");
}
