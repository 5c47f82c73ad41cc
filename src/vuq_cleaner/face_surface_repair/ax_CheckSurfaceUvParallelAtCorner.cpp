/*
 * Measures the angle between the U and V directions at the four corners of a surface's parameter
 * range and counts those that are nearly parallel or nearly opposed. The caller picks the side,
 * and can also ask for flags that tell which corners are affected. The outputs are cleared before
 * anything can fail after the argument check, and the count is written only once all four corners
 * have been evaluated.
 */
#include "vuq_cleaner/face_surface_repair/ax_CheckSurfaceUvParallelAtCorner.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfUvAngle.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cmath>

namespace {

// How near a corner a parallel point flags it, in parameter units.
constexpr double kCornerNear = 0.1;

}  // namespace

int ax_CheckSurfaceUvParallelAtCorner(double dTol, int iSide, const NF_SURFACE* pzSurface, int* pnCount,
                                      int aiCorner[4])
{
    static const char* const acName = "ax_CheckSurfaceUvParallelAtCorner";
    return KXU_GUARD_RC(acName, 99, [&] {
        // A side other than -1 and +1 is refused with the same code as a null pointer, and the
        // outputs are left untouched.
        if (pzSurface == nullptr || pnCount == nullptr || (iSide != -1 && iSide != 1))
            return ax_Fail(acName, 1, "NULL input");
        *pnCount = 0;
        if (aiCorner != nullptr)
            std::fill(aiCorner, aiCorner + 4, 0);
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 11, "ax_GetTol");
        int iType = NF_TYPE_GENERAL;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, 12, "ac_GetNbfType");
        if (iType == NF_TYPE_CONE || iType == NF_TYPE_SPHERE)
            return 0;
        double adU[2], adV[2];
        if (gm_GetSurfParamRange(pzSurface, &adU[0], &adU[1], &adV[0], &adV[1]) != 0)
            return ax_Fail(acName, 13, "gm_GetSurfParamRange");
        int nCount = 0;
        // Visits (u0, v0), (u0, v1), (u1, v0), (u1, v1), which is not the order of the flags, so
        // the loops cannot index aiCorner directly.
        for (double u : adU)
            for (double v : adV) {
                double dDeg = 0.0;
                if (gm_GetSurfUvAngle(adTol, u, v, pzSurface, &dDeg) != 0)
                    return ax_Fail(acName, 14, "ax_sfvect");
                // A negative angle stands for a corner without a direction to compare and is
                // skipped. With dTol = 5, side -1 accepts 0 to 5 degrees and side +1 accepts 175
                // and above.
                if (!(dDeg >= 0.0 && (iSide < 0 ? dDeg <= dTol : dDeg >= 180.0 - dTol)))
                    continue;
                ++nCount;
                // c % 2 picks the u end and c / 2 the v end, so c = 1 is (u1, v0) and c = 2 is
                // (u0, v1). On a range narrower than 0.1 one counted point flags more than one
                // corner: with u from 0 to 0.05, a hit at u0 also marks u1.
                if (aiCorner != nullptr)
                    for (int c = 0; c < 4; ++c)
                        if (std::fabs(u - adU[c % 2]) <= kCornerNear && std::fabs(v - adV[c / 2]) <= kCornerNear)
                            aiCorner[c] = 1;
            }
        *pnCount = nCount;
        return 0;
    });
}
