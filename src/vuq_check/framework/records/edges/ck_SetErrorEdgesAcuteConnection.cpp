#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorEdgesAcuteConnection(AX_ELEMENT* pzUvc, double dAngle, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGES_ACUTE_CONNECTION);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // The record lives in the body of the UV curve's edge.
    AX_ELEMENT* pzEdge = nullptr;
    if (pzUvc == nullptr || ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(zRow.acSetter, 1, "ax_GetUvcEdge");
    CkRecordValues zIn;
    zIn.apvList[0] = &dAngle;
    return st_SetErrorRecord(zRow, pzEdge, {pzUvc}, &zIn, ppzAttr);
}
