/*
 * Writes the points of a surface recorded for a reversed normal. The surface id and the count form
 * the head, and each point adds six values. The texts come from the catalogue in one form, without
 * looking at the identification flag.
 */
#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"

#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfaceReversedNormal(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceReversedNormal";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int n = 0;
    CkArray<double> zValue;
    if (ck_GetErrorInfoSurfaceReversedNormal(pzAttr, &pzTSur, &n, &zValue.p) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    static const char* const BUILT_IN_HEAD = ",,%ld,%ld";
    static const char* const BUILT_IN = ",%lf,%lf,%lf,%lf,%lf,%lf\n";
    CkLogFormat zHead, azPoint[2];
    // The trailing 0 cuts the line end, so the first point continues the head's line.
    st_GetLogLineFormat(11101, BUILT_IN_HEAD, &zHead, 0);
    st_GetLogLineFormat(11102, BUILT_IN, &azPoint[0]);
    // Same built-in text as for the first point, but its own number, so the catalogue can word
    // later points differently.
    st_GetLogLineFormat(11103, BUILT_IN, &azPoint[1]);
    mog_fprintf(pzLog, zHead.acText, static_cast<long>(iId), static_cast<long>(n));
    for (int i = 0; i < n && zValue.p != nullptr; ++i) {
        // Each point takes six consecutive values: point 1 starts at element 6 and ends at 11. The
        // block must therefore hold 6 * n values.
        const double* ad = zValue.p + 6 * i;
        mog_fprintf(pzLog, azPoint[i == 0 ? 0 : 1].acText, ad[0], ad[1], ad[2], ad[3], ad[4], ad[5]);
    }
    return 0;
}
