/*
 * Writes one record of duplicate curves to the log as a count followed by the id of each edge. The
 * record is read in full before the first output, but the ids are fetched while writing, so an id
 * failure can leave a log entry that has its head and only some of its edges.
 */
#include "vuq_check/items/duplicates/ck_CheckCurvesDuplicate.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_WriteLogCurvesDuplicate(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurvesDuplicate";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ck_GetErrorInfoCurvesDuplicate(pzAttr, &n, zEdge.Out()) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoCurvesDuplicate");
    CkLogFormat zHead;
    st_GetLogLineFormat(5001, "    %ld Curves are duplicated\n", &zHead, 0);
    mog_fprintf(pzLog, zHead.acText, static_cast<long>(n));
    // With the catalogue the count and the ids share one line that ends
    // after the last id.
    for (int i = 0; i < n && zEdge.Get() != nullptr; ++i) {
        int32_t iId = 0;
        if (ax_getidx(zEdge[static_cast<size_t>(i)], &iId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        CkLogFormat zLine;
        // The last argument marks the closing edge: for n = 3 the calls pass 0, 0 and 1.
        st_GetLogLineFormat(5002, "        Edge ID [%ld]\n", &zLine, i + 1 == n ? 1 : 0);
        mog_fprintf(pzLog, zLine.acText, static_cast<long>(iId));
    }
    return 0;
}
