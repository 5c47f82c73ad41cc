/*
 * Clears the face count and face list where given, refuses a null attribute with code 1, and
 * answers other calls through AX_NOT_AVAILABLE.
 */
#include "vuq_simplify/face_merge/sp_GetInfoMergeableFaces.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetInfoMergeableFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, NF_SURFACE**)
{
    static const char* const acName = "sp_GetInfoMergeableFaces";
    if (pnFace != nullptr)
        *pnFace = 0;
    if (papzFace != nullptr)
        *papzFace = nullptr;
    if (pzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}
