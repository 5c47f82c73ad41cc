#include "vuq_check/items/segments_patches/ck_CheckPatchUsageAndPole.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_surface.h"

int ck_WriteLogSurfaceRelativelyNarrowPatch(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceRelativelyNarrowPatch";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    CkArray<int32_t> zU, zV;
    if (ck_GetErrorInfoSurfaceRelativelyNarrowPatch(pzAttr, &pzTSur, &zU.n, &zU.p, &zV.n, &zV.p) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    CkLogFormat zHead;
    st_GetLogLineFormat(6101, "    Surface ID[%ld], Number of relatively narrow patch (u,v)=(%ld,%ld)\n", &zHead, 0);
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 21, "ax_GetTSurGeometryPtr");
    mog_fprintf(pzLog, zHead.acText, static_cast<long>(iId), static_cast<long>(zU.n), static_cast<long>(zV.n));
    static const char* const BUILT_IN_U = "        U Patch [%lf] - [%lf]\n";
    static const char* const BUILT_IN_V = "        V Patch [%lf] - [%lf]\n";
    CkLogFormat zLine;
    for (int i = 0; i < zU.n && zU.p != nullptr; ++i) {
        double a = 0.0, b = 0.0;
        if (ac_GetNbfKnot(pzSurface, 0, zU.p[i], &a) != 0)
            return ax_Fail(NAME, 22, "ac_GetNbfKnot");
        if (ac_GetNbfKnot(pzSurface, 0, zU.p[i] + 1, &b) != 0)
            return ax_Fail(NAME, 23, "ac_GetNbfKnot");
        if (i == 0)
            st_GetLogLineFormat(6102, BUILT_IN_U, &zLine);
        else if (i == 1)
            st_GetLogLineFormat(6103, BUILT_IN_U, &zLine);
        mog_fprintf(pzLog, zLine.acText, a, b);
    }
    for (int i = 0; i < zV.n && zV.p != nullptr; ++i) {
        double a = 0.0, b = 0.0;
        if (ac_GetNbfKnot(pzSurface, 1, zV.p[i], &a) != 0)
            return ax_Fail(NAME, 24, "ac_GetNbfKnot");
        if (ac_GetNbfKnot(pzSurface, 1, zV.p[i] + 1, &b) != 0)
            return ax_Fail(NAME, 25, "ac_GetNbfKnot");
        if (i <= 1)
            st_GetLogLineFormat(i == 0 && zU.n <= 0 ? 6104 : 6105, BUILT_IN_V, &zLine);
        mog_fprintf(pzLog, zLine.acText, a, b);
    }
    return 0;
}
