/*
 * Prints one record of curvature jumps as a headline with the edge id and the number of joints,
 * then a line for each joint with its curve parameter and the measured jump.
 */
#include "vuq_check/items/curve_shape/ck_CurveShapeItems.h"

#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogCurveSegG2(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurveSegG2";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    int n = 0;
    KutAxBlock<double> zParam, zValue;
    if (ck_GetErrorInfoCurveSegG2(pzAttr, &pzEdge, &n, zParam.Out(), zValue.Out()) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoCurveSegG2");
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat, zFirst, zOther;
    st_GetLogLineFormat(3201, "    Edge ID[%ld], Number of Gap[%ld]\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(n));
    // Parameters and jump values come in two parallel blocks with one index; if either is null,
    // only the headline is written and the result is 0.
    if (zParam.Get() == nullptr || zValue.Get() == nullptr)
        return 0;
    st_GetLogLineFormat(3202, "        Param = (%lf), Gap = (%lf)\n", &zFirst, 1);
    st_GetLogLineFormat(3203, "        Param = (%lf), Gap = (%lf)\n", &zOther, 1);
    // The first joint has a format number of its own, 3202, and later ones use 3203; the texts
    // passed here are the same for both.
    for (int i = 0; i < n; ++i)
        mog_fprintf(pzLog, i == 0 ? zFirst.acText : zOther.acText, zParam[static_cast<size_t>(i)],
                    zValue[static_cast<size_t>(i)]);
    return 0;
}
