#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_IsSelfIntersectingCurve.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

struct ModelTols {
    double adCalc[3] = {};
    double dTol0 = 0.0;
    double dTol3 = 0.0;
};

int st_GetTol(ModelTols* pz)
{
    static const char* const acName = "st_GetTol";
    if (const int iRc = ax_GetTol(pz->adCalc))
        return ax_Fail(acName, iRc, "ax_GetTol");
    if (const int iRc = ax_GetTolByIndex(0, &pz->dTol0))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(3, &pz->dTol3))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    return 0;
}

} // namespace

int gm_IsSelfIntersectingCurve3(NW_CURVE* pzCurve, double dA, double dB, int bLocalResolution, int bRecursive,
                                int32_t nLimit, int32_t* pn, double** ppdPairs)
{
    ModelTols z;
    if (const int iRc = st_GetTol(&z))
        return iRc;
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_IsSelfIntersectingCurve3(&zCtx, z.adCalc, z.dTol0, z.dTol3, pzCurve, dA, dB, bLocalResolution,
                                       bRecursive, nLimit, pn, ppdPairs);
}

int gm_IsSelfIntersectingCurve2(NW_CURVE* pzCurve, double d, int bRecursive, int32_t* pn, double** ppdPairs)
{
    ModelTols z;
    if (const int iRc = st_GetTol(&z))
        return iRc;
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_IsSelfIntersectingCurve(&zCtx, z.adCalc, z.dTol0, z.dTol3, pzCurve, d, bRecursive, pn, ppdPairs);
}

int gm_IsSelfIntersectingCurve(NW_CURVE* pzCurve, double d, int32_t* pn, double** ppdPairs)
{
    ModelTols z;
    if (const int iRc = st_GetTol(&z))
        return iRc;
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_IsSelfIntersectingCurve(&zCtx, z.adCalc, z.dTol0, z.dTol3, pzCurve, d, pn, ppdPairs);
}

int gm_IsNbcWithCptReversal2(NW_CURVE* pzCurve, int* pbReversed, int32_t* pnCount)
{
    double adTol[3] = {};
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("gm_IsNbcWithCptReversal2", iRc, "ax_GetTol");
    return gr_IsNbcWithCptReversal2(adTol, pzCurve, pbReversed, pnCount);
}

int gm_IsNbcWithCptReversal(NW_CURVE* pzCurve, int* pbReversed)
{
    double adTol[3] = {};
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("gm_IsNbcWithCptReversal", iRc, "ax_GetTol");
    return gr_IsNbcWithCptReversal(adTol, pzCurve, pbReversed);
}
