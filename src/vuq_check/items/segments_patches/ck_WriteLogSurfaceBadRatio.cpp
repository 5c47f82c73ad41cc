#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfaceBadAspect(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceBadAspect";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    AX_ELEMENT* pzTSur = nullptr;
    int iDirection = 0;
    double dValue = 0.0;
    if (ck_GetErrorInfoSurfaceBadAspect(pzAttr, &pzTSur, &iDirection, &dValue) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    const bool bU = iDirection == 0;
    CkLogFormat zHead, zTail;
    st_GetLogLineFormat(bU ? 2401 : 2402, bU ? ",,%ld,U" : ",,%ld,V", &zHead, 0);
    mog_fprintf(pzLog, zHead.acText, static_cast<long>(iId));
    if (dValue < adTol[1]) {
        st_GetLogLineFormat(bU ? 2403 : 2404,
                            bU ? ",distance along U is almost zero\n" : ",distance along V is almost zero\n", &zTail);
        mog_fprintf(pzLog, "%s", zTail.acText);
    } else {
        st_GetLogLineFormat(bU ? 2405 : 2406, bU ? ",,%lf\n" : ",,,%lf\n", &zTail);
        mog_fprintf(pzLog, zTail.acText, 1.0 / dValue);
    }
    return 0;
}
