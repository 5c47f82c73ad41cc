/*
 * Logs a run of free edges as a single line built from several prints: the count with its leading
 * commas, one piece for each edge id, then the line end. The two texts are fetched once before the
 * loop.
 */
#include "vuq_check/items/uv_curves/ck_CheckUvCurveEndItems.h"

#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

// The numbers are those of the face lines of check 180.
int ck_WriteLogEdgesFreeConnectedArray(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogEdgesFreeConnectedArray";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    CkArray<AX_ELEMENT*> zEdge;
    if (ck_GetErrorInfoEdgesFreeConnectedArray(pzAttr, &zEdge.n, &zEdge.p) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoEdgesFreeConnectedArray");
    CkLogFormat zCount, zEdgeId;
    st_GetLogLineFormat(8101, ",,%ld", &zCount, 0);
    st_GetLogLineFormat(8102, ",%ld", &zEdgeId, 0);
    // The pieces carry no line end of their own, so they join up: two edges with ids 4 and 9 give
    // ",,2,4,9".
    mog_fprintf(pzLog, zCount.acText, static_cast<long>(zEdge.n));
    for (int i = 0; i < zEdge.n; ++i) {
        int32_t iId = 0;
        // A null array with a positive count ends as 21 too; with a count of zero the loop is
        // skipped and the line holds the count alone.
        if (zEdge.p == nullptr || ax_getidx(zEdge.p[i], &iId) != 0)
            return ax_Fail(acName, 21, "ax_getidx");
        mog_fprintf(pzLog, zEdgeId.acText, static_cast<long>(iId));
    }
    mog_fprintf(pzLog, "\n");
    return 0;
}
