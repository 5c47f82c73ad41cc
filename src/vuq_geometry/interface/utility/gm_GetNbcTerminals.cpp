/*
 * Evaluates a NURBS curve at both ends of its parameter range and copies out the points and, on
 * request, the derivative vectors. The start is finished before the end is tried, so a failure at
 * the end (4) leaves the start outputs already written.
 */
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include <algorithm>

namespace {

int Terminal(const double adTol[2], NW_CURVE* pzCurve, int nDerivatives, double t, double* adPoint,
             double* adDerivatives)
{
    // Evaluating into locals keeps the caller's arrays untouched when ax_gtptvc fails, and gives
    // it room for two derivatives however many were asked for.
    double aP[3] = {0, 0, 0}, aD1[3] = {0, 0, 0}, aD2[3] = {0, 0, 0};
    const int iRc = ax_gtptvc(adTol, nDerivatives, t, pzCurve, aP, aD1, aD2);
    if (iRc != 0)
        return iRc;
    std::copy(aP, aP + 3, adPoint);
    if (adDerivatives != nullptr && nDerivatives >= 1)
        std::copy(aD1, aD1 + 3, adDerivatives);
    // The second derivative follows the first, in entries 3 to 5, so nDerivatives 2 needs six
    // doubles per end.
    if (adDerivatives != nullptr && nDerivatives == 2)
        std::copy(aD2, aD2 + 3, adDerivatives + 3);
    return 0;
}

} // namespace

int gm_GetNbcTerminals(const double adTol[2], NW_CURVE* pzCurve, int nDerivatives, double adStart[],
                       double adEnd[], double* adStartDerivatives, double* adEndDerivatives)
{
    const char* const acName = "gm_GetNbcTerminals";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzCurve == nullptr || adStart == nullptr || adEnd == nullptr) {
            erPush(acName, 1, "NULL pointer");
            return 1;
        }
        double dStart = 0.0, dEnd = 0.0;
        if (ac_GetNbcParamRange(pzCurve, &dStart, &dEnd) != 0) {
            erPush(acName, 2, "ac_GetNbcParamRange");
            return 2;
        }
        if (Terminal(adTol, pzCurve, nDerivatives, dStart, adStart, adStartDerivatives) != 0) {
            erPush(acName, 3, "ax_gtptvc");
            return 3;
        }
        if (Terminal(adTol, pzCurve, nDerivatives, dEnd, adEnd, adEndDerivatives) != 0) {
            erPush(acName, 4, "ax_gtptvc");
            return 4;
        }
        return 0;
    });
}
