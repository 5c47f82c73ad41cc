#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/small_geometry/st_SmallGeometryLog.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfacePatchSmallBnd(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfacePatchSmallBnd";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int n = 0;
    CkArray<int32_t> zSpan, zCode;
    if (ck_GetErrorInfoSurfacePatchSmallBnd(pzAttr, &pzTSur, &n, &zSpan.p, nullptr, &zCode.p) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfacePatchSmallBnd");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 13, "ax_GetTSurGeometryPtr");
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 2) {
        if (n < 1) {
            mog_fprintf(pzLog, ",,,,,,,,,,\n");
            return 0;
        }
        double u = 0, v = 0;
        if (const int iRc = st_PatchMiddle(acName, pzSurface, zSpan.p[0], zSpan.p[1], &u, &v))
            return iRc;
        if (const int iRc = st_WriteLocation(acName, pzTSur, pzSurface, u, v, 28, pzLog))
            return iRc;
        mog_fprintf(pzLog, "Found %ld small boundary patch(es). ", static_cast<long>(n));
        mog_fprintf(pzLog, "\n");
        return 0;
    }
    if (iForm == 1) {
        char acIdent[AX_IDENTIFICATION_SIZE];
        st_GetLogIdentification(pzTSur, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s,%d\n", static_cast<long>(iId), acIdent, n);
    } else {
        CkLogFormat zFormat;
        st_GetLogLineFormat(6901, "    Tsur ID[%ld] Number of Degenerate Edge = %ld\n", &zFormat, 0);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(n));
    }
    static const char* const PATCH = "        Patch ID[%ld, %ld]  Degen = %s\n";
    CkLogFormat azPatch[2];
    st_GetLogLineFormat(6902, PATCH, &azPatch[0]);
    st_GetLogLineFormat(6903, PATCH, &azPatch[1]);
    for (int i = 0; i < n; ++i)
        mog_fprintf(pzLog, azPatch[i == 0 ? 0 : 1].acText, static_cast<long>(zSpan.p[2 * i]),
                    static_cast<long>(zSpan.p[2 * i + 1]),
                    st_BoundaryText(zCode.p[2 * i], zCode.p[2 * i + 1]).c_str());
    return 0;
}
