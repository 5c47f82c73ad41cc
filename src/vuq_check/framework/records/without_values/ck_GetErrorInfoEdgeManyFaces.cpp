#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoEdgeManyFaces(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pnUvc)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGE_MANY_FACES);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzEdge, nullptr))
            return iRc;
        if (pnUvc == nullptr)
            return 0;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(*ppzEdge, &nUvc) != 0)
            return ax_Fail(acName, 31, "ax_GetEdgeNumUvc");
        *pnUvc = nUvc;
        return 0;
    });
}
