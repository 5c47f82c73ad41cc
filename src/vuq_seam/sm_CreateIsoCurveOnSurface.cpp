/*
 * Evaluates the iso-curve on the surface the face refers to, without regard to the face's
 * boundary, which is left to the callers.
 */
#include "vuq_seam/sm_CreateIsoCurveOnSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nf/nf_iso.h"

int sm_CreateIsoCurveOnSurface(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dValue, NW_CURVE** ppzIso)
{
    static const char* const NAME = "sm_CreateIsoCurveOnSurface";
    // *ppzIso must come in null, so a curve the caller still holds is refused rather than
    // overwritten.
    if (adTol == nullptr || pzFace == nullptr || ppzIso == nullptr || *ppzIso != nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 110, "ax_GetFaceSurfGeometryPtr");
    const ZB_TOL zTol = sm_ZbTol(adTol);
    // Direction 0 becomes selector 1, any other value selector 2.
    if (nfNbsUvv(&zTol, iDir == 0 ? 1 : 2, dValue, dValue, pzSurface, ppzIso) != 0)
        return ax_Fail(NAME, 210, "nfNbsUvv");
    return 0;
}
