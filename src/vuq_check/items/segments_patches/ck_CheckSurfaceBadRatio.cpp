/*
 * Records trimmed surfaces that are much longer in one parameter direction than in the other. The
 * shared start helper handles selection, tolerances and the surface geometry, the geometry library
 * measures the ratio, and the record keeps the direction and the measured value. The body form
 * runs the same check on the trimmed surfaces through a shared walk.
 */
#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_CheckSurfaceBadAspect(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SurfaceItemStep<double, &ck_CheckSurfaceBadAspect, 11>(
        "st_CheckSurfaceBadAspect", "ck_CheckSurfaceBadAspect", pzTSur, lData);
}

} // namespace

int ck_CheckSurfaceBadAspect(AX_ELEMENT* pzTSur, double dRatio, int* pbFound)
{
    static const char* const NAME = "ck_CheckSurfaceBadAspect";
    return KXU_GUARD_RC(NAME, 99, [&] {
        double adTol[3];
        NF_SURFACE* pzSurface = nullptr;
        // The helper's failure code is passed on as it is, which is how the codes below 21 arise.
        if (const int iRc = st_SurfaceItemStart(NAME, pzTSur, AX_CHECK_SURFACE_BAD_ASPECT, adTol, &pzSurface))
            return iRc;
        // Success without a surface means there is nothing to test; the found flag is then not
        // written.
        if (pzSurface == nullptr)
            return 0;
        int iResult = 0, iDirection = 0;
        double dValue = 0.0;
        if (gm_CheckNbfBadAspect(adTol, pzSurface, dRatio, &iResult, &iDirection, &dValue) != 0)
            return ax_Fail(NAME, 21, "gm_CheckNbfBadAspect");
        // The direction and value go into a record only when the result is nonzero.
        if (iResult == 0) {
            if (pbFound != nullptr)
                *pbFound = 0;
            return 0;
        }
        if (ck_SetErrorSurfaceBadAspect(pzTSur, iDirection, dValue, nullptr) != 0)
            return ax_Fail(NAME, 22, "ck_SetErrorSurfaceBadAspect");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

// Unlike the edge walks, this helper takes the ratio by value, so no address is packed here.
int ck_CheckSurfaceBadAspectInBody(AX_ELEMENT* pzBody, double dRatio)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfaceBadAspect, dRatio);
}
