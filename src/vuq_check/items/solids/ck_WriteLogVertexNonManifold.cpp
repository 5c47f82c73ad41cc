/*
 * Prints the log line of a non-manifold vertex record: the vertex is read from the attribute and
 * its id goes out through the catalogue's format or the built-in one.
 */
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogVertexNonManifold(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogVertexNonManifold";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    // Shares code 1 with the file test above; only the message tells the two apart.
    if (pzAttr == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    AX_ELEMENT* pzVertex = nullptr;
    if (ck_GetErrorInfoVertexNonManifold(pzAttr, &pzVertex) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzVertex, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    // The two leading commas leave two empty fields, so the id stands in the third column.
    static const char* const BUILT_IN = ",,%ld\n";
    CkLogFormat zFormat;
    st_GetLogLineFormat(11701, BUILT_IN, &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId));
    return 0;
}
