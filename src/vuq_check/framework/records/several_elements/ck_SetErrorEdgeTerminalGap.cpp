#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

int ck_SetErrorEdgeTerminalGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2, double dGap,
                               AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGE_TERMINAL_GAP);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (pzVxe1 == pzVxe2)
            return ax_Fail(acName, 10, "invalid input");
        // Both uses end their edges at the vertex.
        AX_ELEMENT* const apzUse[2] = {pzVxe1, pzVxe2};
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzUseVertex = nullptr;
            if (apzUse[i] == nullptr || ax_GetVxeVertex(apzUse[i], &pzUseVertex) != 0)
                return ax_Fail(acName, 11 + 2 * i, "ax_GetVxeVertex");
            if (pzUseVertex == nullptr || pzUseVertex != pzVertex)
                return ax_Fail(acName, 12 + 2 * i, "invalid input");
        }
        AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i)
            if (ax_GetVxeEdge(apzUse[i], &apzEdge[i]) != 0 || apzEdge[i] == nullptr)
                return ax_Fail(acName, 15 + i, "ax_GetVxeEdge");
        // The two ends of one closed edge relate it once.
        std::vector<AX_ELEMENT*> vpz = {pzVertex, apzEdge[0]};
        if (apzEdge[1] != apzEdge[0])
            vpz.push_back(apzEdge[1]);
        CkRecordValues zIn;
        zIn.apvList[0] = &dGap;
        return st_SetErrorRecord(zRow, pzVertex, vpz, &zIn, ppzAttr);
    });
}
