/*
 * Finds the meetings of two curves with every tolerance derived from the single distance d, and
 * hands out either all pairs or none.
 */
#include "vuq_geometry/check/gm_ItNbNb2.h"

#include "vuq_geometry/check/gm_ItNbNbSampled.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int gm_ItNbNb2(double d, double /*dReserved*/, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pn, double* adPairs)
{
    static const char* const NAME = "gm_ItNbNb2";
    if (pzC1 == nullptr || pzC2 == nullptr || pn == nullptr || adPairs == nullptr || *pn < 0)
        return ax_Fail(NAME, 1, "NULL pointer");
    const int nRoom = *pn;
    *pn = 0;
    // d = 0.01 keeps the underflow bound at 1e-12; d = 1e-7 lowers it to 1e-14.
    const ZB_TOL zTol{d, std::min(d * d, 1e-12), d};
    std::vector<std::array<double, 2>> vFound;
    // Meetings closer than d on curve 1 are one.
    if (gm_ItNbNbSampled(zTol, d, d, d, false, pzC1, pzC2, &vFound) != 0)
        return ax_Fail(NAME, 2, "itCCbisrch");
    // Fails before any pair is copied, so *pn stays 0 and adPairs is untouched.
    if (static_cast<int>(vFound.size()) > nRoom)
        return ax_Fail(NAME, 3, "too many intersections");
    for (size_t k = 0; k < vFound.size(); ++k) {
        adPairs[2 * k] = vFound[k][0];
        adPairs[2 * k + 1] = vFound[k][1];
    }
    *pn = static_cast<int>(vFound.size());
    return 0;
}
