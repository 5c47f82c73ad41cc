#include "vuq_check/items/ck_CheckAnalyticAndClosed.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"

#include "nurbs/ac/ac_surface.h"

namespace {

const char* SurfaceTypeName(int iType)
{
    static const char* const aacName[] = {"Plane",  "Cylinder", "Cone",           "Sphere", "Torus",
                                          "Revolution", "Tabcyl", "Infinite Plane", "Helix"};
    if (iType >= 1 && iType <= 9)
        return aacName[iType - 1];
    ax_ErrorClear("ck_WriteLogFaceAnalytic", 0, "invalid surface type", __FILE__, __LINE__);
    return "Unknown type (internal error)";
}

} // namespace

int ck_WriteLogFaceAnalytic(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogFaceAnalytic";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzFace = nullptr;
    if (ck_GetErrorInfoFaceAnalytic(pzAttr, &pzFace) != 0)
        return 11;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 12, "ax_GetFaceTSur");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 13, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 14, "ac_GetNbfType");
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) != 0)
        return ax_Fail(NAME, 14, "ax_getidx");
    static const char* const BUILT_IN = "   Face ID[%ld], Surface type[%s]\n";
    CkLogFormat zFormat;
    st_GetLogLineFormat(8601, BUILT_IN, &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), SurfaceTypeName(iType));
    return 0;
}
