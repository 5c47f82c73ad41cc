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
#include "nurbs/ac/ac_surface.h"

int ck_WriteLogSurfacePatchSmallArea(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfacePatchSmallArea";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int n = 0;
    CkArray<int32_t> zU, zV;
    CkArray<double> zArea;
    if (ck_GetErrorInfoSurfacePatchSmallArea(pzAttr, &pzTSur, &n, &zU.p, &zV.p, &zArea.p) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfacePatchSmallArea");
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
        if (const int iRc = st_PatchMiddle(acName, pzSurface, zU.p[0], zV.p[0], &u, &v))
            return iRc;
        if (const int iRc = st_WriteLocation(acName, pzTSur, pzSurface, u, v, 28, pzLog))
            return iRc;
        mog_fprintf(pzLog, "Found %ld small area patch(es) in V ( %lf [mm^2], ... ). ", static_cast<long>(n),
                    zArea.p[0]);
        mog_fprintf(pzLog, "\n");
        return 0;
    }
    if (iForm == 1) {
        char acIdent[AX_IDENTIFICATION_SIZE];
        st_GetLogIdentification(pzTSur, acIdent);
        // The fourth field: the number of patch lines that follow.
        mog_fprintf(pzLog, ",,%ld,%s,%ld,%ld\n", static_cast<long>(iId), acIdent, static_cast<long>(n),
                    static_cast<long>(n));
    } else {
        CkLogFormat zFormat;
        st_GetLogLineFormat(6701, "    Surface ID[%ld], Number of small patch = (%ld) \n", &zFormat, 0);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(n));
    }
    static const char* const PATCH = "        Patch : U (%lf)-(%lf), V (%lf)-(%lf) \n";
    CkLogFormat azPatch[2], zArea1;
    st_GetLogLineFormat(6702, PATCH, &azPatch[0], 0);
    st_GetLogLineFormat(6703, PATCH, &azPatch[1], 0);
    st_GetLogLineFormat(6704, "        Area  : (%lf) \n", &zArea1);
    for (int i = 0; i < n; ++i) {
        double ad[4];
        const int aiDir[4] = {0, 0, 1, 1};
        const int aiIndex[4] = {zU.p[i], zU.p[i] + 1, zV.p[i], zV.p[i] + 1};
        for (int k = 0; k < 4; ++k)
            if (ac_GetNbfKnot(pzSurface, aiDir[k], aiIndex[k], &ad[k]) != 0)
                return ax_Fail(acName, 32 + k, "ac_GetNbfKnot");
        mog_fprintf(pzLog, azPatch[i == 0 ? 0 : 1].acText, ad[0], ad[1], ad[2], ad[3]);
        mog_fprintf(pzLog, zArea1.acText, zArea.p[i]);
    }
    return 0;
}
