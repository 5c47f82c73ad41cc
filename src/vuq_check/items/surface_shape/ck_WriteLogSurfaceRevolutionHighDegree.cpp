#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfaceRevolutionHighDegree(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfaceRevolutionHighDegree";
    if (pzAttr == nullptr || pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int iDirection = 0, iDegreeU = 0, iDegreeV = 0;
    if (ck_GetErrorInfoSurfaceRevolutionHighDegree(pzAttr, &pzTSur, &iDirection, &iDegreeU, &iDegreeV) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfaceRevolutionHighDegree");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(11601, ",,%ld", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId));
    if (iDirection == 0)
        st_GetLogLineFormat(11602, ",,U", &zFormat, 0);
    else
        st_GetLogLineFormat(11603, ",,V", &zFormat, 0);
    mog_fprintf(pzLog, "%s", zFormat.acText);
    st_GetLogLineFormat(11604, ",,%ld,%ld\n", &zFormat, 1);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iDegreeU), static_cast<long>(iDegreeV));
    return 0;
}
