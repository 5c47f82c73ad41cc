/*
 * Measures how often the knots of one surface direction repeat, by walking the knot vector one
 * distinct knot at a time. The order caps the smallest multiplicity and keeps knots of full
 * multiplicity out of the largest one.
 */
#include "vuq_geometry/interface/fitting/gm_GetMultKnotSrf1Dir.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>

int gm_GetMultKnotSrf1Dir(const double adTol[3], const NF_SURFACE* pzSurface, int iDir, int32_t* pnMin,
                          int32_t* pnMaxInterior)
{
    static const char* const acName = "gm_GetMultKnotSrf1Dir";
    if (pnMin == nullptr || pnMaxInterior == nullptr || adTol == nullptr || (iDir != 0 && iDir != 1))
        return ax_Fail(acName, 1, "NULL pointer");
    int32_t iOrdU = 0, iOrdV = 0, nKnotU = 0, nKnotV = 0;
    if (const int iRc = nfGetInt(pzSurface, &iOrdU, &iOrdV, nullptr, nullptr, &nKnotU, &nKnotV))
        return ax_Fail(acName, iRc, "nfGetInt");
    const int32_t iOrd = iDir == 0 ? iOrdU : iOrdV, nKnot = iDir == 0 ? nKnotU : nKnotV;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t nMin = iOrd, nMax = 0;
    for (int32_t k = 0; k < nKnot;) {
        double t = 0.0;
        if (const int iRc = ac_GetNbfKnot(pzSurface, iDir, k, &t))
            return ax_Fail(acName, iRc, "ac_GetNbfKnot");
        int32_t m = 0;
        if (const int iRc = nfSchMnt(&zTol, iDir, t, pzSurface, &m))
            return ax_Fail(acName, iRc, "nfSchMnt");
        if (m < 1)
            m = 1;  // a knot always counts itself
        nMin = std::min(nMin, m);
        if (m < iOrd)
            nMax = std::max(nMax, m);
        // m is at least 1 here, so the walk ends. Order 4 with knots 0, 0, 0, 0, 1, 2, 2, 4, 4, 4,
        // 4 gives m = 4, 1, 2, 4, hence 1 and 2.
        k += m;
    }
    // Without a knot below the order, nMax is 0 and nMin is the order, so both become 0.
    if (nMax < nMin)
        nMin = nMax = 0;
    *pnMin = nMin;
    *pnMaxInterior = nMax;
    return 0;
}
