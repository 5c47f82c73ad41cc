#include "vuq_topology/offset_intersection/st_DeleteNewEdges.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"

#include "nurbs/zb/er_stack.h"

#include <cstdint>

void st_DeleteFreeEdgesWithVertices(std::vector<AX_ELEMENT*>* pvpzEdge)
{
    if (pvpzEdge == nullptr)
        return;
    std::vector<int32_t> viVertex;
    for (AX_ELEMENT* pzEdge : *pvpzEdge) {
        int32_t iEdgeId = 0;
        // Found again by id: an edge deleted meanwhile is passed over.
        if (pzEdge == nullptr || ax_getidx(pzEdge, &iEdgeId) != 0)
            continue;
        AX_ELEMENT* pzLive = st_FindEdge(iEdgeId);
        if (pzLive != pzEdge)
            continue;
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]) == 0)
            for (AX_ELEMENT* pzVertex : apzEnd) {
                int32_t iId = 0;
                if (pzVertex != nullptr && ax_getidx(pzVertex, &iId) == 0 && iId > 0)
                    viVertex.push_back(iId);
            }
        if (ax_deledg(&pzLive) != 0)
            erClear();
    }
    pvpzEdge->clear();
    for (int32_t iId : viVertex) {
        AX_ELEMENT* pzVertex = st_FindById(iId, ax_ckvxid);
        if (pzVertex != nullptr && ax_delvtx(&pzVertex) != 0)
            erClear();
    }
}
