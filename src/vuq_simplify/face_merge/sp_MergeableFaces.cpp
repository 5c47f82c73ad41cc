/*
 * Hands the merging code a face's surface and answers two merge checks with the result of
 * AX_NOT_AVAILABLE, after first setting the output that was passed in, if there is one.
 */
#include "vuq_simplify/face_merge/sp_MergeableFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_CheckMergeableFaceAroundEdge(double, int, AX_ELEMENT*, int, int, int, void*, AX_ELEMENT** ppzAttribute)
{
    if (ppzAttribute != nullptr)
        *ppzAttribute = nullptr;
    return AX_NOT_AVAILABLE("sp_CheckMergeableFaceAroundEdge");
}

int sp_CheckClosedResultAfterMergingFaces(double, void*, int, AX_ELEMENT* const*, void*, int* pbClosed)
{
    if (pbClosed != nullptr)
        *pbClosed = 1;
    return AX_NOT_AVAILABLE("sp_CheckClosedResultAfterMergingFaces");
}

int sp_GetFaceSurfaceGeometryPtr4MergingFaces(AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "sp_GetFaceSurfaceGeometryPtr4MergingFaces";
    if (pzFace == nullptr || ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    // A zero return with no surface counts as a failure too, so a caller that gets 0 holds a
    // surface pointer that is not null.
    if (ax_GetFaceSurfGeometryPtr(pzFace, ppzSurface) != 0 || *ppzSurface == nullptr)
        return ax_Fail(acName, 2, "ax_GetFaceSurfGeometryPtr");
    return 0;
}
