/*
 * Wraps nfGetVectorsOnSrf, adding a null check in front and scaling the normal to unit length
 * behind; the shorter form passes iNoFix 0.
 */
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"

#include "nurbs/nf/nf_project.h"
#include "vecmath/hx_vector.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int gm_GetVectorsOnSrf(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], double adPoint[3],
                       double adSu[3], double adSv[3], double adNormal[3])
{
    return gm_GetVectorsOnSrf2(adTol, pzSurface, adUv, 0, adPoint, adSu, adSv, adNormal);
}

int gm_GetVectorsOnSrf2(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], int iNoFix,
                        double adPoint[3], double adSu[3], double adSv[3], double adNormal[3])
{
    if (adTol == nullptr || pzSurface == nullptr || adUv == nullptr)
        return ax_Fail("gm_GetVectorsOnSrf", 1, "NULL input");
    // The raw normal goes to a local, so adNormal is written only once scaling has succeeded.
    double adN[3];
    const int iRc = nfGetVectorsOnSrf(adTol, pzSurface, adUv, iNoFix, adPoint, adSu, adSv, adN);
    if (iRc != 0)
        return iRc;
    // Scaling runs only for a caller who wants the normal, so code 55 cannot occur without
    // adNormal; the other outputs have been handed to the library by then.
    if (adNormal != nullptr) {
        double adUnit[3];
        if (hxVecNrm(adTol[1], adN, adUnit) <= 0.0)
            return ax_Fail("gm_GetVectorsOnSrf", 55, "hxVecNrm");
        std::copy(adUnit, adUnit + 3, adNormal);
    }
    return 0;
}
