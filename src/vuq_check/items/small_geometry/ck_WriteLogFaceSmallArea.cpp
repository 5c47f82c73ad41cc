#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogFaceSmallArea(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogFaceSmallArea";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzFace = nullptr;
    double dArea = 0.0;
    if (ck_GetErrorInfoFaceSmallArea(pzAttr, &pzFace, &dArea) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoFaceSmallArea");
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    const int iForm = ch_GetFlagWriteIdentification();
    char acIdent[AX_IDENTIFICATION_SIZE];
    st_GetLogIdentification(pzFace, acIdent);
    if (iForm == 2) {
        mog_fprintf(pzLog, ",,<*%s>,<->,<->,,x,x,x,,Area: %lf [mm^2]\n", acIdent, dArea);
    } else if (iForm == 1) {
        mog_fprintf(pzLog, ",,%ld,%s,%lf\n", static_cast<long>(iId), acIdent, dArea);
    } else {
        CkLogFormat zFormat;
        st_GetLogLineFormat(7201, "    Face ID[%ld], Area = (%lf)\n", &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), dArea);
    }
    return 0;
}
