#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfaceMaxOrder(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfaceMaxOrder";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int iOrderU = 0, iOrderV = 0;
    if (ck_GetErrorInfoSurfaceMaxOrder(pzAttr, &pzTSur, &iOrderU, &iOrderV) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfaceMaxOrder");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(4101, ",,%ld,%ld,%ld\n", &zFormat, 1);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(iOrderU - 1),
                static_cast<long>(iOrderV - 1));
    return 0;
}
