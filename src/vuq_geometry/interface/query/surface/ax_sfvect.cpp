/*
 * Evaluates a surface point, with both first partials on request. ax_sfvect checks its input,
 * calls nfGtPtVc and copies out what was asked for, pushing an error for each failure it finds;
 * ax_sfvect2 hands everything to gn_sfvect2 without a check of its own.
 */
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_geometry/interface/query/tolerances/gm_ZbTol.h"

#include <algorithm>

int ax_sfvect(const double adTol[2], int nDerivatives, double u, double v, NF_SURFACE* pzSurface, double adPoint[3],
              double* adFirst, double* adSecond)
{
    const char* const acName = "ax_sfvect";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzSurface == nullptr || adPoint == nullptr) {
            erPush(acName, 1, "NULL pointer");
            return 1;
        }
        if (nDerivatives < 0 || nDerivatives > 1) {
            erPush(acName, 2, "illegal inputs ( reqflg )");
            return 2;
        }
        const ZB_TOL zTol = gmMakeZbTol(adTol);
        // The evaluator writes into local arrays, so a failed evaluation leaves the caller's
        // outputs untouched.
        double aP[3] = {0, 0, 0}, aDu[3] = {0, 0, 0}, aDv[3] = {0, 0, 0};
        // The evaluator's request flag: 0 the point, 3 both partials.
        const int iRequest = nDerivatives == 1 ? 3 : 0;
        if (nfGtPtVc(&zTol, iRequest, u, v, pzSurface, aP, aDu, aDv) != 0) {
            erPush(acName, 3, "nfGtPtVc");
            return 3;
        }
        std::copy(aP, aP + 3, adPoint);
        // With nDerivatives 0 the derivative outputs keep the caller's values even when they are
        // not null, because the zeros held here were never computed.
        if (nDerivatives == 1 && adFirst != nullptr)
            std::copy(aDu, aDu + 3, adFirst);
        if (nDerivatives == 1 && adSecond != nullptr)
            std::copy(aDv, aDv + 3, adSecond);
        return 0;
    });
}

int ax_sfvect2(const double adTol[2], int iSelect, int iSnap, double dSnapTol, double u, double v,
               NF_SURFACE* pzSurface, double adPoint[3], double* adSu, double* adSv)
{
    return gn_sfvect2(adTol, iSelect, iSnap, dSnapTol, u, v, pzSurface, adPoint, adSu, adSv);
}
