/*
 * Evaluates the curve at both ends of its parameter range and compares the gap with a tolerance of
 * the current model, so the same curve can count as closed in one model and open in another. A
 * failure after the argument check leaves the answer at -1.
 */
#include "vuq_geometry/interface/query/curve/gm_CrvIsClosed.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vecmath/hx_vec3_internal.h"

int gm_CrvIsClosed(NW_CURVE* pzCurve, int* piClosed)
{
    const char* const acName = "gm_CrvIsClosed";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (piClosed == nullptr || pzCurve == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *piClosed = -1;
        // adTol only steers the evaluation; dTol0 alone decides whether the ends meet.
        double adTol[3], dTol0 = 0.0, t0 = 0.0, t1 = 0.0, a[3], b[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 3, "ax_GetTolByIndex");
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            return ax_Fail(acName, 4, "gm_GetCurveParamRange");
        // Derivative order 0 asks for the position only, hence the null derivative outputs.
        if (ax_gtptvc(adTol, 0, t0, pzCurve, a, nullptr, nullptr) != 0)
            return ax_Fail(acName, 5, "ax_gtptvc");
        if (ax_gtptvc(adTol, 0, t1, pzCurve, b, nullptr, nullptr) != 0)
            return ax_Fail(acName, 6, "ax_gtptvc");
        *piClosed = hx::Dist(a, b) < dTol0 ? 1 : 0;
        return 0;
    });
}
