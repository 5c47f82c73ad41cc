/*
 * Writes the log entry for one surface use recorded with a degenerate boundary. The record gives
 * the use and a collapse code for each parameter direction; st_BoundaryText turns the codes into
 * words, and the WriteIdentification flag decides whether these follow a location, an
 * identification or the id alone. Lookups that can fail are done before the first print.
 */
#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/small_geometry/st_SmallGeometryLog.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfaceSmallBnd(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfaceSmallBnd";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    AX_ELEMENT* pzTSur = nullptr;
    int iUCode = 0, iVCode = 0;
    if (ck_GetErrorInfoSurfaceSmallBnd(pzAttr, &pzTSur, &iUCode, &iVCode, nullptr) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfaceSmallBnd");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 13, "ax_GetTSurGeometryPtr");
    // Codes 1 for U and 3 for V, for example, give "U0 V0 V1"; the text is made once, ahead of the
    // branch, because each form prints it.
    const std::string strText = st_BoundaryText(iUCode, iVCode);
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 2) {
        double u = 0, v = 0;
        if (const int iRc = st_SurfaceMiddle(acName, pzSurface, &u, &v))
            return iRc;
        // 28 is returned when the middle point cannot be evaluated, which keeps it apart from 22
        // for the parameter range and from 20 and 21 inside the call.
        if (const int iRc = st_WriteLocation(acName, pzTSur, pzSurface, u, v, 28, pzLog))
            return iRc;
        mog_fprintf(pzLog, "Small boundary: %s", strText.c_str());
        mog_fprintf(pzLog, "\n");
    } else if (iForm == 1) {
        char acIdent[AX_IDENTIFICATION_SIZE];
        st_GetLogIdentification(pzTSur, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s,%s\n", static_cast<long>(iId), acIdent, strText.c_str());
    } else {
        CkLogFormat zFormat;
        st_GetLogLineFormat(6802, "    Tsur ID[%ld] Edge Info. = %s\n", &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), strText.c_str());
    }
    return 0;
}
