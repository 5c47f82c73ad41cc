/*
 * Runs the geometry library's curve projection under the current model. Each entry point clears
 * its outputs, reads the model tolerances through st_GetTol, builds the settings object from the
 * same current model and hands everything to the library routine, whose code goes back unchanged.
 * A current model must therefore be set before either call. The two differ only in how a collapse
 * to a point is reported.
 */
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/extension_vertex/gr_ProjectCrvOntoSrf.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Model tolerances 0 and 3 and the model's UV tolerance 0; each out may be
// null. 0 or the first failing reader's code.
int st_GetTol(double* pdTol0, double* pdTol3, double* pdUvTol)
{
    static const char* const acName = "st_GetTol";
    // One buffer serves all three reads; a value reaches its output only after its own read
    // succeeded, so a later failure leaves the earlier outputs already written.
    double d = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &d))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    if (pdTol0 != nullptr)
        *pdTol0 = d;
    if (const int iRc = ax_GetTolByIndex(3, &d))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    if (pdTol3 != nullptr)
        *pdTol3 = d;
    if (const int iRc = ax_GetModelUVTolerance(ax_GetModel(), 0, &d))
        return ax_Fail(acName, iRc, "ax_GetModelUVTolerance");
    if (pdUvTol != nullptr)
        *pdUvTol = d;
    return 0;
}

} // namespace

int gm_ProjectCrvOntoSrf(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                         NW_CURVE** ppzResult)
{
    static const char* const acName = "gm_ProjectCrvOntoSrf";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Cleared before the first step that can fail, so the caller finds null and no stale
        // pointer when a tolerance read fails. A curve still held there is not freed.
        if (ppzResult != nullptr)
            *ppzResult = nullptr;
        double dTol0 = 0.0, dTol3 = 0.0, dUvTol = 0.0;
        if (const int iRc = st_GetTol(&dTol0, &dTol3, &dUvTol))
            return ax_Fail(acName, iRc, "st_GetTol");
        // Lives on the stack for this one call and is passed by address.
        const GrgGeometryRoutines zCtx(ax_GetModel());
        return gr_ProjectCrvOntoSrf(&zCtx, adTol, dTol0, dTol3, dUvTol, pzCurve, pzSurface, adStartUv, ppzResult);
    });
}

int gm_ProjectCrvOntoSrf2(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                          const double adStartUv[2], NW_CURVE** ppzResult, int32_t* piCollapsed)
{
    static const char* const acName = "gm_ProjectCrvOntoSrf2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzResult != nullptr)
            *ppzResult = nullptr;
        // Zeroed up front like the curve, so a failed tolerance read does not look like a
        // collapse.
        if (piCollapsed != nullptr)
            *piCollapsed = 0;
        double dTol0 = 0.0, dTol3 = 0.0, dUvTol = 0.0;
        if (const int iRc = st_GetTol(&dTol0, &dTol3, &dUvTol))
            return ax_Fail(acName, iRc, "st_GetTol");
        const GrgGeometryRoutines zCtx(ax_GetModel());
        return gr_ProjectCrvOntoSrf2(&zCtx, adTol, dTol0, dTol3, dUvTol, pzCurve, pzSurface, adStartUv, ppzResult,
                                     piCollapsed);
    });
}
