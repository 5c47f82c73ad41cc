#include "vuq_intersect/surface_surface/int_SsiNormVecs.h"

#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_vec3_internal.h"

int int_SsiNormVecs(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adUv1[2],
                    const double adUv2[2], double adNormal1[3], double adNormal2[3], double* pdCos)
{
    static const char* const acName = "int_SsiNormVecs";
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || adUv1 == nullptr || adUv2 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double P[3], Su[3], Sv[3], N1[3], N2[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurf1, adUv1, P, Su, Sv, N1) != 0)
        return ax_Fail(acName, 2, "gm_GetVectorsOnSrf");
    if (gm_GetVectorsOnSrf(adTol, pzSurf2, adUv2, P, Su, Sv, N2) != 0)
        return ax_Fail(acName, 3, "gm_GetVectorsOnSrf");
    if (adNormal1 != nullptr)
        hx::Copy3(adNormal1, N1);
    if (adNormal2 != nullptr)
        hx::Copy3(adNormal2, N2);
    if (pdCos != nullptr)
        *pdCos = hx::Dot(N1, N2);
    return 0;
}
