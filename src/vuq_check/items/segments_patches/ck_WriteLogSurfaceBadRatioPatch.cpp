#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_surface.h"

int ck_WriteLogSurfaceBadAspectPatch(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceBadAspectPatch";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    AX_ELEMENT* pzTSur = nullptr;
    CkArray<int32_t> zU, zV, zDir;
    CkArray<double> zRatio;
    if (ck_GetErrorInfoSurfaceBadAspectPatch(pzAttr, &pzTSur, &zU.n, &zU.p, &zV.p, &zDir.p, &zRatio.p) != 0)
        return 11;
    const int n = zU.p != nullptr && zV.p != nullptr && zDir.p != nullptr && zRatio.p != nullptr ? zU.n : 0;
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    enum { HEAD, KNOTS, DIR_U, DIR_V, ZERO_U, ZERO_V, RATIO_U, RATIO_V, GAP, NUM };
    static const char* const BUILT_IN[NUM] = {",,%ld,%ld",
                                              ",%lf,%lf,%lf,%lf",
                                              ",U",
                                              ",V",
                                              ",distance along U is almost zero\n",
                                              ",distance along V is almost zero\n",
                                              ",,%lf\n",
                                              ",,,%lf\n",
                                              ",,,"};
    static const int KEEP[NUM] = {0, 0, 0, 0, 1, 1, 1, 1, 0};
    CkLogFormat azText[NUM];
    for (int k = 0; k < NUM; ++k)
        st_GetLogLineFormat(2301 + k, BUILT_IN[k], &azText[k], KEEP[k]);
    mog_fprintf(pzLog, azText[HEAD].acText, static_cast<long>(iId), static_cast<long>(n));
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 22, "ax_GetTSurGeometryPtr");
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            mog_fprintf(pzLog, "%s", azText[GAP].acText);
        double adKnot[4];
        if (ac_GetNbfKnot(pzSurface, 0, zU.p[i], &adKnot[0]) != 0)
            return ax_Fail(NAME, 22, "ac_GetNbfKnot");
        if (ac_GetNbfKnot(pzSurface, 0, zU.p[i] + 1, &adKnot[1]) != 0)
            return ax_Fail(NAME, 23, "ac_GetNbfKnot");
        if (ac_GetNbfKnot(pzSurface, 1, zV.p[i], &adKnot[2]) != 0)
            return ax_Fail(NAME, 24, "ac_GetNbfKnot");
        if (ac_GetNbfKnot(pzSurface, 1, zV.p[i] + 1, &adKnot[3]) != 0)
            return ax_Fail(NAME, 25, "ac_GetNbfKnot");
        mog_fprintf(pzLog, azText[KNOTS].acText, adKnot[0], adKnot[1], adKnot[2], adKnot[3]);
        const bool bU = zDir.p[i] == 0;
        mog_fprintf(pzLog, "%s", azText[bU ? DIR_U : DIR_V].acText);
        if (zRatio.p[i] < adTol[1])
            mog_fprintf(pzLog, "%s", azText[bU ? ZERO_U : ZERO_V].acText);
        else
            mog_fprintf(pzLog, azText[bU ? RATIO_U : RATIO_V].acText, 1.0 / zRatio.p[i]);
    }
    return 0;
}
