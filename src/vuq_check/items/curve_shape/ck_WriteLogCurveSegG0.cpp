/*
 * Prints one gap record as a headline with the edge id and the number of gaps, then a line for
 * each pair of control point indices; a record or id that cannot be read leaves the stream
 * untouched.
 */
#include "vuq_check/items/curve_shape/ck_CurveShapeItems.h"

#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogCurveSegG0(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurveSegG0";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    int n = 0;
    KutAxBlock<int32_t> zPairs;
    if (ck_GetErrorInfoCurveSegG0(pzAttr, &pzEdge, &n, zPairs.Out()) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoCurveSegG0");
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(3101, "    Edge ID[%ld], Number of Gap[%ld]\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(n));
    // With no pair block the headline stands alone, and the result is still 0.
    if (zPairs.Get() == nullptr)
        return 0;
    st_GetLogLineFormat(3102, "        between control points of index = (%ld) and (%ld)\n", &zFormat, 1);
    // Pair i sits at 2i and 2i + 1, so a block {1, 2} with n = 1 prints (1) and (2).
    for (int i = 0; i < n; ++i)
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(zPairs[2 * static_cast<size_t>(i)]),
                    static_cast<long>(zPairs[2 * static_cast<size_t>(i) + 1]));
    return 0;
}
