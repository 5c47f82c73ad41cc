#include "vuq_topology/face_division_param/df_SetIsoCrv.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/range_gap/ax_MapUVToCurve.h"

#include <cmath>

int df_MntIntPnt(NW_CURVE* pzUvLine, NF_SURFACE* pzSurface, NW_CURVE* pzIso, DF_INT_PT* pzTable,
                 DF_INT_CURVE_DATA* pzData, int* pbNeedBreak, double adUvA[3], double adUvB[3], int* pbDegenerate)
{
    const char* const NAME = "df_MntIntPnt";
    if (pzTable == nullptr || pzData == nullptr || pbNeedBreak == nullptr || pbDegenerate == nullptr ||
        adUvA == nullptr || adUvB == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adTol[3], dModelTol = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dModelTol))
        return ax_Fail(NAME, iRc, "ax_GetModelTolerance");
    if (const int iRc = ax_GetModelCalcTolerances(ax_GetModel(), adTol))
        return ax_Fail(NAME, iRc, "ax_GetModelCalcTolerances");
    *pbDegenerate = 0;
    if (const int iRc = df_SortIntPnt(pzTable))
        return ax_Fail(NAME, iRc, "df_SortIntPnt");
    for (int i = 0; i < pzTable->numpnt; ++i) {
        double t = 0.0, adP[3], adS[3];
        // A projection that only reaches the surface point still gives a usable point.
        const int iRc = ax_MapUVToCurve(pzTable->para[i], pzUvLine, pzSurface, pzIso, &t, adP, adS);
        if (iRc > 0)
            return ax_Fail(NAME, iRc, "ax_MapUVToCurve");
        if (const int iSet = df_SetIntParamAndPointToIntCurveData(pzData, i, t, adP))
            return ax_Fail(NAME, iSet, "df_SetIntParamAndPointToIntCurveData");
    }
    *pbNeedBreak = 1;
    if (pzTable->numpnt != 2)
        return 0;
    double adP0[3], adP1[3];
    if (const int iRc = df_GetIntParamAndPointFromIntCurveData(pzData, 0, nullptr, adP0))
        return ax_Fail(NAME, iRc, "df_GetIntParamAndPointFromIntCurveData");
    if (const int iRc = df_GetIntParamAndPointFromIntCurveData(pzData, 1, nullptr, adP1))
        return ax_Fail(NAME, iRc, "df_GetIntParamAndPointFromIntCurveData");
    auto Dist = [](const double* a, const double* b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); };
    if (Dist(adP0, adP1) > dModelTol)
        return 0;
    // One 3D point: either a full turn of the iso curve (an ordinary closed
    // cut) or a degenerate piece, told apart by the point between them.
    double t = 0.0, adPm[3], adS[3];
    if (const int iRc = ax_MapUVToCurve(0.5 * (pzTable->para[0] + pzTable->para[1]), pzUvLine, pzSurface, pzIso, &t,
                                        adPm, adS);
        iRc > 0)
        return ax_Fail(NAME, iRc, "ax_MapUVToCurve");
    if (!(Dist(adP0, adPm) + Dist(adP1, adPm) < dModelTol))
        return 0;
    *pbNeedBreak = 0;
    if (const int iRc = ax_gtptvc(adTol, 0, pzTable->para[0], pzUvLine, adUvA, nullptr, nullptr))
        return ax_Fail(NAME, iRc, "ax_gtptvc");
    if (const int iRc = ax_gtptvc(adTol, 0, pzTable->para[1], pzUvLine, adUvB, nullptr, nullptr))
        return ax_Fail(NAME, iRc, "ax_gtptvc");
    *pbDegenerate = 1;
    return 0;
}
