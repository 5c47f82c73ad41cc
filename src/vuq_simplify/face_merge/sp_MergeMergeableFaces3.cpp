/*
 * Clears whichever outputs the caller passed before checking the attribute, so both returns leave
 * a zero count and a null list.
 */
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces3.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_MergeMergeableFaces3(AX_ELEMENT** ppzAttr, int* pnFace, AX_ELEMENT*** papzFace, int, int)
{
    static const char* const acName = "sp_MergeMergeableFaces3";
    if (pnFace != nullptr)
        *pnFace = 0;
    if (papzFace != nullptr)
        *papzFace = nullptr;
    // The order matters: the second test dereferences ppzAttr.
    if (ppzAttr == nullptr || *ppzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}
