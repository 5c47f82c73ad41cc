/*
 * Hands out the surface geometry of a face, after rebuilding a revolved surface from its analytic
 * form if that changes the size of its net. A rebuild edits the model: the face's surface is
 * replaced and its uv-curves are recreated, so surface pointers taken earlier must be read again.
 * The result belongs to the face and is not the caller's to free.
 */
#include "vuq_simplify/face_merge/sp_GetFaceSurfaceGeometryPtr4MergingFaces.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <memory>

namespace {

struct st_SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};

// Cylinder, cone, sphere and torus.
bool st_IsRevolvedKind(int iKind)
{
    // Both ends count: kinds 2 and 5 are accepted, 1 and 6 are not.
    return iKind >= 2 && iKind <= 5;
}

} // namespace

bool st_IsSameNbfAfterCaclulation(const NF_SURFACE* pzOld, const NF_SURFACE* pzNew)
{
    // Only orders and control point counts are compared. Two nets of equal size count as the same
    // even if their points differ, and the face then keeps its old geometry.
    return pzOld != nullptr && pzNew != nullptr && pzOld->uord == pzNew->uord && pzOld->vord == pzNew->vord &&
           pzOld->ucpnt == pzNew->ucpnt && pzOld->vcpnt == pzNew->vcpnt;
}

int sp_GetFaceSurfaceGeometryPtr4MergingFaces(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "sp_GetFaceSurfaceGeometryPtr4MergingFaces";
    if (adTol == nullptr || pzFace == nullptr || ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    int iKind = 0;
    if (ac_GetNbfType(pzSurface, &iKind) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfType");
    *ppzSurface = pzSurface;
    if (!st_IsRevolvedKind(iKind))
        return 0;

    NF_SURFACE* pzRaw = nullptr;
    // A failed rebuild is only a warning, since *ppzSurface already holds the face's present
    // geometry. A surface delivered despite the failure is freed by zDrop.
    if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0 ||
        gm_RecalcNurbsSurfFromAnalytic(adTol, pzSurface, &pzRaw) != 0 || pzRaw == nullptr) {
        std::unique_ptr<NF_SURFACE, st_SurfaceFree> zDrop(pzRaw);
        ax_Warn(acName, 0, "gm_AttachAnalyticSurface");
        return 0;
    }
    const std::unique_ptr<NF_SURFACE, st_SurfaceFree> zNew(pzRaw);
    if (st_IsSameNbfAfterCaclulation(pzSurface, zNew.get()))
        return 0;

    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 21, "ax_GetFaceTSur");
    AX_ELEMENT* pzElement = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzElement) != 0 || pzElement == nullptr)
        return ax_Fail(acName, 22, "ax_GetTSurSurface");
    // The old net goes with the replacement: nothing is handed out until
    // the new one is read.
    *ppzSurface = nullptr;
    if (ax_ReplaceSurfaceGeometry(pzElement, zNew.get()) != 0)
        return ax_Fail(acName, 23, "ax_ReplaceSurfaceGeometry");
    // The pointer is read back from the face, because zNew frees its own surface on return.
    pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 24, "ax_GetFaceSurfGeometryPtr");
    *ppzSurface = pzSurface;
    // The uv-curves are expressed in the parameters of the surface, so they are recreated once the
    // new one is in place.
    if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
        return ax_Fail(acName, 25, "ax_CreateUVCurveOnFace");
    return 0;
}
