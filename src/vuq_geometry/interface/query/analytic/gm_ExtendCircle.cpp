/*
 * Lengthens a circular arc by turning the length into an angle, moving the chosen ends by it and
 * building a new circle; the input circle is only read.
 */
#include "vuq_geometry/interface/query/analytic/gm_ExtendCircle.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_analytic.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int gm_ExtendCircle(const NW_CIRCLE* pzCircle, int iDirection, double dLength, NW_CIRCLE** ppzCircle)
{
    const char* const acName = "gm_ExtendCircle";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzCircle == nullptr || ppzCircle == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        if (iDirection < GM_EXTEND_START || iDirection > GM_EXTEND_BOTH)
            return ax_Fail(acName, 2, "not set correct extension direction");
        double dTol1 = 0.0;
        if (ax_GetTolByIndex(1, &dTol1) != 0)
            return ax_Fail(acName, 3, "ax_GetTolByIndex");
        double adO[3], adU[3], adV[3], dRad = 0.0, a0 = 0.0, a1 = 0.0;
        if (ac_GetCircleParam(pzCircle, adO, adU, adV, &dRad, &a0, &a1) != 0)
            return ax_Fail(acName, 11, "ac_GetCircleParam");
        // This must come before the division, as a radius near zero would give a huge or infinite
        // angle.
        if (dRad < dTol1)
            return ax_Fail(acName, 12, "radius of circle is too small");
        // Length 1 on radius 2 gives 0.5 radians. With both ends chosen, each moves by that much.
        const double dStep = dLength / dRad;
        if (iDirection == GM_EXTEND_START || iDirection == GM_EXTEND_BOTH)
            a0 -= dStep;
        if (iDirection == GM_EXTEND_END || iDirection == GM_EXTEND_BOTH)
            a1 += dStep;
        // The cap counts from the moved start: an arc from 0 to 6 of radius 1, extended by 1 at
        // both ends, becomes -1 to about 5.283.
        a1 = std::min(a1, a0 + 6.283185307179586);
        // A local takes the result first, so a failure leaves the caller's pointer unchanged.
        NW_CIRCLE* pzNew = nullptr;
        if (ac_CreateCircle(adO, adU, adV, dRad, a0, a1, &pzNew) != 0)
            return ax_Fail(acName, 13, "ac_CreateCircle");
        *ppzCircle = pzNew;
        return 0;
    });
}
