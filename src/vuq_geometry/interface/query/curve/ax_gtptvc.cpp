#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_geometry/interface/query/tolerances/gm_ZbTol.h"

#include <algorithm>

int ax_gtptvc(const double adTol[2], int nDerivatives, double t, NW_CURVE* pzCurve, double adPoint[],
              double* adFirst, double* adSecond)
{
    const char* const acName = "ax_gtptvc";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzCurve == nullptr || adPoint == nullptr) {
            erPush(acName, 1, "NULL pointer");
            return 1;
        }
        if (nDerivatives < 0 || nDerivatives > 2) {
            erPush(acName, 2, "illegal inputs ( reqflg )");
            return 2;
        }
        const ZB_TOL zTol = gmMakeZbTol(adTol);
        double aP[3] = {0, 0, 0}, aD1[3] = {0, 0, 0}, aD2[3] = {0, 0, 0};
        // The library's evaluator gives the unit principal normal (zero on a
        // straight stretch) as its third output; it uses the curve's
        // polynomial cache when one was prepared and never builds it, so that
        // workers may evaluate a shared curve.
        if (nwGtPtVc(&zTol, nDerivatives, t, pzCurve, aP, aD1, aD2) != 0) {
            erPush(acName, 3, "nwGtPtVc");
            return 3;
        }
        std::copy(aP, aP + 3, adPoint);
        if (nDerivatives >= 1 && adFirst != nullptr)
            std::copy(aD1, aD1 + 3, adFirst);
        if (nDerivatives == 2 && adSecond != nullptr)
            std::copy(aD2, aD2 + 3, adSecond);
        return 0;
    });
}
