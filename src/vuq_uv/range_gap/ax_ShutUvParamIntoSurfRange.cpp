/*
 * Moves a UV point into its surface's parameter range in place, taking u first and then v and
 * reading the open/closed flag afresh for each direction. Both directions share one helper, which
 * either clamps or shifts by whole periods.
 */
#include "vuq_uv/range_gap/ax_ShutUvParamIntoSurfRange.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const NAME = "ax_ShutUvParamIntoSurfRange";
enum : int { AX_RC_EXCEPTION = 99, PERIODIC = 2 };

double IntoRange(double x, double lo, double hi, bool bPeriodic)
{
    // An empty or reversed range has no period to divide by, so it is clamped too; with hi below
    // lo the result is hi.
    if (!bPeriodic || !(hi > lo))
        return std::min(std::max(x, lo), hi);
    // Without this test a point at hi would be folded onto lo.
    if (x >= lo && x <= hi)
        return x;
    const double p = hi - lo;
    // In [0, 1], 3.625 has floor 3 and becomes 0.625; -0.25 has floor -1 and becomes 0.75.
    x -= p * std::floor((x - lo) / p);
    // Rounding may leave it a hair outside.
    return std::min(std::max(x, lo), hi);
}

} // namespace

int ax_ShutUvParamIntoSurfRange(const NF_SURFACE* pzSurface, double adUv[2])
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pzSurface == nullptr)
            return ax_Fail(NAME, 1, "null pointer");
        if (adUv == nullptr)
            return ax_Fail(NAME, 2, "null pointer");
        double r[4];
        if (gm_GetSurfParamRange(pzSurface, &r[0], &r[1], &r[2], &r[3]) != 0)
            return ax_Fail(NAME, 3, "gm_GetSurfParamRange");
        for (int k = 0; k < 2; ++k) {
            int iClosed = 0;
            if (ac_GetNbfOpnCls(pzSurface, k, &iClosed) != 0)
                return ax_Fail(NAME, 4 + k, "ac_GetNbfOpnCls");
            adUv[k] = IntoRange(adUv[k], r[2 * k], r[2 * k + 1], iClosed == PERIODIC);
        }
        return 0;
    });
}
