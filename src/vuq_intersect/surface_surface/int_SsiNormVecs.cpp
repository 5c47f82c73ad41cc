#include "vuq_intersect/surface_surface/int_SsiNormVecs.h"

#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_vector.h"

int int_SsiNormVecs(const double adTol[3], NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1, const double adUv0[2],
                    const double adUv1[2], double adNormal0[3], double adNormal1[3], double* pdCos)
{
    static const char* const acName = "int_SsiNormVecs";
    if (adTol == nullptr || pzSurf0 == nullptr || pzSurf1 == nullptr || adUv0 == nullptr || adUv1 == nullptr ||
        adNormal0 == nullptr || adNormal1 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (gm_GetVectorsOnSrf(adTol, pzSurf0, adUv0, nullptr, nullptr, nullptr, adNormal0) != 0)
        return ax_Fail(acName, 11, "gm_GetVectorsOnSrf");
    if (gm_GetVectorsOnSrf(adTol, pzSurf1, adUv1, nullptr, nullptr, nullptr, adNormal1) != 0)
        return ax_Fail(acName, 12, "gm_GetVectorsOnSrf");
    if (pdCos != nullptr)
        *pdCos = hxVecDot(adNormal0, adNormal1);
    return 0;
}
