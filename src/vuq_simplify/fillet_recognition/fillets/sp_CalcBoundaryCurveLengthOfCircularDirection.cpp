/*
 * Compares the lengths of the four boundary curves of a face's surface, taken as two opposite
 * pairs of which iCircularDir selects the one of interest. It yields how equal the selected pair
 * is, how long it is against the other pair, and its longer length. Each output pointer may be
 * null, and the outputs are zeroed first and filled only after the last geometry call.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_CalcBoundaryCurveLengthOfCircularDirection.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>

int sp_CalcBoundaryCurveLengthOfCircularDirection(AX_ELEMENT* pzFace, int iCircularDir, double* pdRatio,
                                                  double* pdAspect, double* pdMaximum)
{
    static const char* const acName = "sp_CalcBoundaryCurveLengthOfCircularDirection";
    if (pdRatio != nullptr)
        *pdRatio = 0.0;
    if (pdAspect != nullptr)
        *pdAspect = 0.0;
    if (pdMaximum != nullptr)
        *pdMaximum = 0.0;
    if (iCircularDir != 0 && iCircularDir != 1)
        return -1;
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0, 0, 0};
        KXU_CALL(acName, "ax_GetTol", ax_GetTol(adTol));
        NF_SURFACE* pzSurface = nullptr;
        KXU_CALL(acName, "ax_GetFaceSurfGeometryPtr", ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        KXU_CHECK(pzSurface != nullptr);
        // A degenerate boundary counts as length 0 and is left before the curve pointer is
        // checked.
        const auto Length = [&](int iWhich) {
            NW_CURVE* pzCurve = nullptr;
            int bDegenerate = 0;
            KXU_CALL(acName, "ac_GetNbfBndCrv", ac_GetNbfBndCrv(pzSurface, iWhich, &pzCurve, &bDegenerate));
            if (bDegenerate != 0)
                return 0.0;
            KXU_CHECK(pzCurve != nullptr);
            int bShort = 0, bPrecise = 0;
            double dLength = 0.0;
            // The exact length: the quick estimate only decides shortness.
            KXU_CALL(acName, "gm_IsShortCurve",
                     gm_IsShortCurve2(adTol, adTol[2], pzCurve, 1, 0.0, 0.0, 1, &bShort, &dLength, &bPrecise));
            return dLength;
        };
        // Boundaries are numbered 1 to 4: direction 0 selects 3 and 4, direction 1 selects 1 and
        // 2, and the remaining two serve as the other pair.
        const int iFirst = iCircularDir == 0 ? 3 : 1;
        const int iOther = iCircularDir == 0 ? 1 : 3;
        const double a = Length(iFirst), b = Length(iFirst + 1);
        const double c = Length(iOther), d = Length(iOther + 1);
        const double dMax = std::max(a, b);
        const double dOther = std::max(c, d);
        // Lengths 4 and 5 give 0.8, and equal ones give 1. A side below adTol[1] gives 0, which
        // also avoids dividing zero by zero when both have collapsed.
        if (pdRatio != nullptr)
            *pdRatio = a < adTol[1] || b < adTol[1] ? 0.0 : std::min(a, b) / dMax;
        if (pdMaximum != nullptr)
            *pdMaximum = dMax;
        // With a longest selected side of 5 and a longest other side of 2.5 this is 2. When both
        // other sides are below adTol[1], a fixed 100 replaces the quotient; it is no upper bound
        // for the ordinary case.
        if (pdAspect != nullptr)
            *pdAspect = dOther < adTol[1] ? 100.0 : dMax / dOther;
        return 0;
    });
}
