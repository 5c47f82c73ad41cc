#include "vuq_check/items/connections/ck_ConnectionItems.h"

#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

#include <vector>

int ck_WriteLogVerticesConcentrated(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogVerticesConcentrated";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    CkArray<AX_ELEMENT*> zVertex;
    if (ck_GetErrorInfoVerticesConcentrated(pzAttr, &zVertex.n, &zVertex.p) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoVerticesConcentrated");
    const int n = zVertex.p != nullptr ? zVertex.n : 0;
    std::vector<int32_t> viId(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        if (ax_getidx(zVertex.p[i], &viId[static_cast<size_t>(i)]) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zHead, zVertexFormat, zLast;
    st_GetLogLineFormat(2701, ",,%ld", &zHead, 0);
    st_GetLogLineFormat(2702, ",%ld", &zVertexFormat, 0);
    st_GetLogLineFormat(2702, ",%ld\n", &zLast, 1);
    mog_fprintf(pzLog, zHead.acText, static_cast<long>(n));
    for (int i = 0; i < n; ++i)
        mog_fprintf(pzLog, i + 1 < n ? zVertexFormat.acText : zLast.acText, static_cast<long>(viId[static_cast<size_t>(i)]));
    return 0;
}
