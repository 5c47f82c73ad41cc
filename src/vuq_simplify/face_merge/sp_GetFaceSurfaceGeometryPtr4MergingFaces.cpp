#include "vuq_simplify/face_merge/sp_GetFaceSurfaceGeometryPtr4MergingFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_GetFaceSurfaceGeometryPtr4MergingFaces(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "sp_GetFaceSurfaceGeometryPtr4MergingFaces";
    if (adTol == nullptr || pzFace == nullptr || ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, ppzSurface) != 0 || *ppzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    return 0;
}
