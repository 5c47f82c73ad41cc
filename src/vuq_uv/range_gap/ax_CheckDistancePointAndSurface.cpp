/*
 * Gathers what the seam test needs from the current model and hands the question on. The three
 * general tolerances and two further model tolerances are read first, then a geometry context is
 * built on the model, and the geometry routine fills *piResult. A failed read ends the call before
 * *piResult is written.
 */
#include "vuq_uv/range_gap/ax_CheckDistancePointAndSurface.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/ax_CheckDistancePointAndSurface2.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {
const char* const NAME = "ax_CheckDistancePointAndSurface";
enum : int { AX_RC_EXCEPTION = 99 };
} // namespace

int ax_CheckDistancePointAndSurface(double dDist, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t iDir,
                                    int32_t* piResult)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pzSurface == nullptr || pzCurve == nullptr || piResult == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return ax_Fail(NAME, iRc, "ax_GetTol");
        double dTol0 = 0.0, dTol3 = 0.0;
        if (const int iRc = gm_GetModelTol0And3(NAME, &dTol0, &dTol3))
            return iRc;
        // The context is a local that the routine gets by address, so it lives just for this call.
        const GrgGeometryRoutines zCtx(ax_GetModel());
        return ax_CheckDistancePointAndSurface2(&zCtx, adTol, dTol0, dTol3, dDist, pzSurface, pzCurve, iDir,
                                                piResult);
    });
}
