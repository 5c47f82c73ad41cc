/*
 * Follows a face to its trimmed surface, then to the surface element and its NURBS geometry, each
 * step feeding on the pointer the one before it gave. A plane is resized on the way and its
 * geometry fetched again before it is handed out. Each failing step ends the walk with its own
 * code.
 */
#include "vuq_intersect/surface_surface/int_SsiGetSurfFromFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"

#include "nurbs/ac/ac_surface.h"

int int_SsiGetSurfFromFace(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE** ppzSurf)
{
    static const char* const acName = "int_SsiGetSurfFromFace";
    if (pzFace == nullptr || adTol == nullptr)
        return ax_Fail(acName, 10, "Illegal input");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 21, "ax_GetTSurSurface");
    NF_SURFACE* pzGeometry = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurface, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(acName, 31, "ax_GetSurfGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzGeometry, &iType) != 0)
        return ax_Fail(acName, 41, "ac_GetNbfType");
    if (iType == NF_TYPE_PLANE || iType == NF_TYPE_INFINITE_PLANE) {
        // The resize acts on the trimmed surface itself, so a call with a null ppzSurf still
        // changes the plane.
        if (ax_ModifyPlaneSize(adTol, pzTSur) != 0)
            return ax_Fail(acName, 51, "ax_ModifyPlaneSize");
        // The resize may have put a new record in place.
        if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
            ax_GetSurfGeometryPtr(pzSurface, &pzGeometry) != 0 || pzGeometry == nullptr)
            return ax_Fail(acName, 61, "ax_GetSurfGeometryPtr");
    }
    // Written only after every step has succeeded; on an error the caller's pointer keeps its old
    // value.
    if (ppzSurf != nullptr)
        *ppzSurf = pzGeometry;
    return 0;
}
