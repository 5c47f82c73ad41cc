#include "vuq_check/items/ck_CheckSurfaceUvParallel.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfUvAngle.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_types.h"

int ck_CheckSurfaceUvParallel(AX_ELEMENT* pzTSur, double dThreshold, int* pbParallel)
{
    static const char* const acName = "ck_CheckSurfaceUvParallel";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTSur == nullptr || pbParallel == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbParallel = 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 12, "ax_GetTol");
        double adU[2], adV[2];
        if (gm_GetSurfParamRange(pzSurface, &adU[0], &adU[1], &adV[0], &adV[1]) != 0)
            return ax_Fail(acName, 13, "gm_GetSurfParamRange");
        for (double u : adU)
            for (double v : adV) {
                double dDeg = 0.0;
                if (gm_GetSurfUvAngle(adTol, u, v, pzSurface, &dDeg) != 0)
                    return ax_Fail(acName, 14, "ax_sfvect");
                // A vanishing derivative counts as parallel.
                if (dDeg < 0.0 || dDeg <= dThreshold || dDeg >= 180.0 - dThreshold) {
                    *pbParallel = 1;
                    return 0;
                }
            }
        return 0;
    });
}
