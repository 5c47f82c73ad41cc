/*
 * Writes the log entry for one recorded small-area error. The surface use and its area are read
 * back from the record, the id and geometry are fetched from the use, and the WriteIdentification
 * flag picks one of three layouts. The lookups and the point evaluation come before the first
 * print, so a failure returns its code without leaving half an entry in the log.
 */
#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_check/items/small_geometry/st_SmallGeometryLog.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfaceSmallArea(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfaceSmallArea";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    double dArea = 0.0;
    if (ck_GetErrorInfoSurfaceSmallArea(pzAttr, &pzTSur, &dArea) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfaceSmallArea");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    NF_SURFACE* pzSurface = nullptr;
    // Only form 2 uses the geometry, but it is fetched for each form, so a use without a surface
    // ends with 13 whatever the flag is.
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 13, "ax_GetTSurGeometryPtr");
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 2) {
        double u = 0, v = 0;
        if (const int iRc = st_SurfaceMiddle(acName, pzSurface, &u, &v))
            return iRc;
        // This prints the start of the line without a line break and the area completes it, so
        // nothing may be printed between the two.
        if (const int iRc = st_WriteLocation(acName, pzTSur, pzSurface, u, v, 23, pzLog))
            return iRc;
        mog_fprintf(pzLog, "Area: %lf [mm^2]\n", dArea);
    } else if (iForm == 1) {
        char acIdent[AX_IDENTIFICATION_SIZE];
        st_GetLogIdentification(pzTSur, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s,%lf\n", static_cast<long>(iId), acIdent, dArea);
    } else {
        CkLogFormat zFormat;
        st_GetLogLineFormat(6601, "   Surface ID[%ld], Area = (%lf)\n", &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), dArea);
    }
    return 0;
}
