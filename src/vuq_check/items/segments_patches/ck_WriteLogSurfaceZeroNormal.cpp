#include "vuq_check/items/segments_patches/ck_CheckCuspsAndNarrowPatches.h"

#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfaceZeroNormal(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceZeroNormal";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    AX_ELEMENT* pzTSur = nullptr;
    CkArray<double> zUv, zAngle;
    if (ck_GetErrorInfoSurfaceZeroNormal(pzAttr, &pzTSur, &zUv.n, &zUv.p, &zAngle.p) != 0)
        return 2;
    const int n = zUv.p != nullptr && zAngle.p != nullptr ? zUv.n : 0;
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 11, "ax_getidx");
    CkLogFormat zHead, azPoint[2];
    st_GetLogLineFormat(11201, "%ld,%ld\n", &zHead, 0);
    st_GetLogLineFormat(11202, "%lf,%lf,%lf\n", &azPoint[0]);
    st_GetLogLineFormat(11203, "%lf,%lf,%lf\n", &azPoint[1]);
    mog_fprintf(pzLog, zHead.acText, static_cast<long>(iId), static_cast<long>(n));
    for (int i = 0; i < n; ++i)
        mog_fprintf(pzLog, azPoint[i == 0 ? 0 : 1].acText, zUv.p[2 * i], zUv.p[2 * i + 1], zAngle.p[i]);
    return 0;
}
