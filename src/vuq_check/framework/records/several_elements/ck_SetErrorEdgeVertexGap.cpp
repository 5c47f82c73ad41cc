#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorEdgeVertexGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge, double dGap, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.apvList[0] = &dGap;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_EDGE_VERTEX_GAP), pzVertex, {pzVertex, pzEdge}, &zIn,
                             ppzAttr);
}

int st_SetErrorEdgeVertexGap2(AX_ELEMENT* pzVxe, double dGap, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "st_SetErrorEdgeVertexGap2";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        if (pzVxe == nullptr || ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 2, "ax_GetVxeEdge");
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_GetVxeVertex(pzVxe, &pzVertex) != 0 || pzVertex == nullptr)
            return ax_Fail(acName, 3, "ax_GetVxeVertex");
        if (ck_SetErrorEdgeVertexGap(pzVertex, pzEdge, dGap, ppzAttr) != 0)
            return ax_Fail(acName, 11, "ck_SetErrorEdgeVertexGap");
        return 0;
    });
}
