#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfacePlanarHighDegree(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfacePlanarHighDegree";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int iDegreeU = 0, iDegreeV = 0;
    if (ck_GetErrorInfoSurfacePlanarHighDegree(pzAttr, &pzTSur, &iDegreeU, &iDegreeV) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfacePlanarHighDegree");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(8801, "   Surface ID[%ld], Degree[%ld,%ld]\n", &zFormat, 1);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(iDegreeU),
                static_cast<long>(iDegreeV));
    return 0;
}
