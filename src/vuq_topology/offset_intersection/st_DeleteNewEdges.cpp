/*
 * Removes edges again by id instead of by pointer: ids are noted while the edges exist and looked
 * up at deletion, so an element already gone is skipped. Failures are cleared from the error stack
 * and not reported.
 */
#include "vuq_topology/offset_intersection/st_DeleteNewEdges.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"

#include "nurbs/zb/er_stack.h"

std::vector<int32_t> st_EdgeIds(const std::vector<AX_ELEMENT*>& vpzEdge)
{
    // Null edges and those without a positive id are left out, so positions need not match the
    // input.
    std::vector<int32_t> v;
    for (AX_ELEMENT* pzEdge : vpzEdge) {
        int32_t iId = 0;
        if (pzEdge != nullptr && ax_getidx(pzEdge, &iId) == 0 && iId > 0)
            v.push_back(iId);
    }
    return v;
}

void st_DeleteFreeEdgesWithVertices(std::vector<int32_t>* pviEdgeId)
{
    if (pviEdgeId == nullptr)
        return;
    std::vector<int32_t> viVertex;
    for (int32_t iEdgeId : *pviEdgeId) {
        AX_ELEMENT* pzEdge = st_FindEdge(iEdgeId);
        if (pzEdge == nullptr)
            continue;
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        // The ends are noted now because a deleted edge can no longer be asked for them.
        if (ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]) == 0)
            for (AX_ELEMENT* pzVertex : apzEnd) {
                int32_t iId = 0;
                if (pzVertex != nullptr && ax_getidx(pzVertex, &iId) == 0 && iId > 0)
                    viVertex.push_back(iId);
            }
        // An edge a face uses stays (ax_deledg refuses it).
        if (ax_deledg(&pzEdge) != 0)
            erClear();
    }
    pviEdgeId->clear();
    // Vertices wait until the edges are gone, since two edges may share one. Such a vertex is
    // listed twice, and the second lookup skips it.
    for (int32_t iId : viVertex) {
        AX_ELEMENT* pzVertex = st_FindById(iId, ax_ckvxid);
        if (pzVertex != nullptr && ax_delvtx(&pzVertex) != 0)
            erClear();
    }
}
