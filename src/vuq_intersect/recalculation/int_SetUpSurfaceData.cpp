/*
 * Walks from a face or a trimmed surface down to the NURBS record and readies it for repeated
 * evaluation. The planar variant first finds the face's trimmed surface, runs the general set-up
 * on it, and then attaches the analytic form from which the plane record is read. A failing step
 * ends the walk, and its code c is folded into 10c + k, where k names the step.
 */
#include "vuq_intersect/recalculation/int_SetUpSurfaceData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"

int int_SetUpSurfaceData(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzSurfaceElement, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "int_SetUpSurfaceData";
    if (ppzSurfaceElement == nullptr || ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurfaceElement = nullptr;
    *ppzSurface = nullptr;
    if (const int c = ax_GetTSurSurface(pzTSur, ppzSurfaceElement))
        return ax_Fail(acName, 10 * c + 1, "ax_GetTSurSurface");
    if (const int c = ax_GetSurfGeometryPtr(*ppzSurfaceElement, ppzSurface))
        return ax_Fail(acName, 10 * c + 2, "ax_GetSurfGeometryPtr");
    // Unlike the steps above, a failed preparation is only a warning: the raw code goes back with
    // both outputs already filled, so a caller can tell it from a failed lookup and decide whether
    // to go on.
    if (const int c = ac_PrepareNbfPolynomial(*ppzSurface)) {
        ax_Warn(acName, c, "ac_PrepareNbfPolynomial");
        return c;
    }
    return 0;
}

int int_SetupPlanarSurfaceData(AX_ELEMENT* pzFace, AX_ELEMENT** ppzTSur, AX_ELEMENT** ppzSurfaceElement,
                               NF_SURFACE** ppzSurface, NF_PLANE** ppzPlane)
{
    static const char* const acName = "int_SetupPlanarSurfaceData";
    if (ppzTSur == nullptr || ppzSurfaceElement == nullptr || ppzSurface == nullptr || ppzPlane == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzTSur = nullptr;
    *ppzPlane = nullptr;
    // The two surface outputs are not cleared here; int_SetUpSurfaceData does that once the
    // trimmed surface is known.
    if (const int c = ax_GetFaceTSur(pzFace, ppzTSur))
        return ax_Fail(acName, 10 * c + 1, "ax_GetFaceTSur");
    // Here any nonzero code stops the work, including the preparation warning that
    // int_SetUpSurfaceData itself lets pass with its outputs set. A preparation code of 3 comes
    // back as 32.
    if (const int c = int_SetUpSurfaceData(*ppzTSur, ppzSurfaceElement, ppzSurface))
        return ax_Fail(acName, 10 * c + 2, "int_SetUpSurfaceData");
    double adTol[3];
    if (const int c = ax_GetTol(adTol))
        return ax_Fail(acName, 10 * c + 3, "ax_GetTol");
    // Must come before ac_GetNbfPlane, which reads the plane from the analytic form attached to
    // the surface.
    if (const int c = gm_AttachAnalyticSurface(adTol, *ppzSurface))
        return ax_Fail(acName, 10 * c + 4, "gm_AttachAnalyticSurface");
    if (const int c = ac_GetNbfPlane(*ppzSurface, ppzPlane))
        return ax_Fail(acName, 10 * c + 5, "ac_GetNbfPlane");
    return 0;
}
