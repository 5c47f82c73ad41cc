#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

#include "nurbs/ac/ac_surface.h"

int ck_WriteLogSurfaceTwist(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfaceTwist";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int n = 0;
    KutAxBlock<int32_t> zU, zV;
    KutAxBlock<double> zAngle;
    if (ck_GetErrorInfoSurfaceTwist(pzAttr, &pzTSur, &n, zU.Out(), zV.Out(), zAngle.Out()) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfaceTwist");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(4401, "    Surface ID[%ld], Number of twisted patch = (%ld) \n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(n));
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 21, "ax_GetTSurGeometryPtr");
    if (zU.Get() == nullptr || zV.Get() == nullptr || zAngle.Get() == nullptr)
        return 0;
    static const char* const BUILT_IN = "        Patch : U (%lf)-(%lf), V (%lf)-(%lf) \n        Angle : (%lf) \n";
    CkLogFormat zFirst, zOther;
    st_GetLogLineFormat(4402, BUILT_IN, &zFirst, 1);
    st_GetLogLineFormat(4403, BUILT_IN, &zOther, 1);
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        double adKnot[4] = {0, 0, 0, 0};
        if (ac_GetNbfKnot(pzSurface, 0, zU[k], &adKnot[0]) != 0)
            return ax_Fail(acName, 22, "ac_GetNbfKnot");
        if (ac_GetNbfKnot(pzSurface, 0, zU[k] + 1, &adKnot[1]) != 0)
            return ax_Fail(acName, 23, "ac_GetNbfKnot");
        if (ac_GetNbfKnot(pzSurface, 1, zV[k], &adKnot[2]) != 0)
            return ax_Fail(acName, 24, "ac_GetNbfKnot");
        if (ac_GetNbfKnot(pzSurface, 1, zV[k] + 1, &adKnot[3]) != 0)
            return ax_Fail(acName, 25, "ac_GetNbfKnot");
        mog_fprintf(pzLog, i == 0 ? zFirst.acText : zOther.acText, adKnot[0], adKnot[1], adKnot[2], adKnot[3],
                    zAngle[k]);
    }
    return 0;
}
