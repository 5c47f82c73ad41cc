/*
 * Lets callers without a geometry-routine context approximate a curve, by building a context from
 * the current model for the length of one call and forwarding to its mcApNb36.
 */
#include "vuq_geometry/check/mcApNb36.h"

#include "gr_geometry/extension_vertex/gr_mcapnb36.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_ApproximateNbc(const double adTol[3], double dTol, int nOption, NW_CURVE* pzCurve, NW_CURVE** ppzResult,
                      double* pdDeviation)
{
    static const char* const acName = "ax_ApproximateNbc";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const GrgGeometryRoutines zCtx(ax_GetModel());
        return mcApNb36(&zCtx, adTol, dTol, nOption, pzCurve, ppzResult, pdDeviation);
    });
}

int mcApNb36(const double adTol[3], NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    static const char* const acName = "mcApNb36";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const GrgGeometryRoutines zCtx(ax_GetModel());
        // The leading context argument selects the geometry routine's overload, so this is no
        // recursion.
        return mcApNb36(&zCtx, adTol, -1.0, -1, pzCurve, ppzResult, nullptr);
    });
}
