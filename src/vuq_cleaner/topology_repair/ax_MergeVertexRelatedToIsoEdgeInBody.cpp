/*
 * Merges coincident vertices of a body, but only among those that have an edge without any
 * uv-curve. The body is made current, its vertices are listed, and the edges of each vertex are
 * searched for such an edge. The vertices found are gathered in vKept and handed to one merge call
 * after the search, so the list is not changed while it is walked.
 */
#include "vuq_cleaner/topology_repair/ax_MergeVertexRelatedToIsoEdgeInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// The merge tolerance that stands for model tolerance 0.
constexpr double kModelTolerance0 = -1.0;

}  // namespace

int ax_MergeVertexRelatedToIsoEdgeInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MergeVertexRelatedToIsoEdgeInBody";
    // Merged vertices leave the current body.
    StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(acName, 1, "ax_SetCurrentBody");
    int nVertex = 0;
    AX_ELEMENT** apzVertex = nullptr;
    const int iList = ax_GetAllElement(pzBody, AX_LIST_BODY_VERTEX, &nVertex, &apzVertex);
    // A failed call counts as 0 elements, so a count it may have left behind is not used to read
    // the array.
    const std::vector<AX_ELEMENT*> vVertex = st_Take(iList == 0 ? nVertex : 0, apzVertex);
    if (iList != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");

    std::vector<AX_ELEMENT*> vKept;
    for (AX_ELEMENT* pzVertex : vVertex) {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        const int iEdges = ax_GetVertexAllEdge(pzVertex, &nEdge, &apzEdge);
        const std::vector<AX_ELEMENT*> vEdge = st_Take(iEdges == 0 ? nEdge : 0, apzEdge);
        if (iEdges != 0)
            return ax_Fail(acName, 13, "ax_GetVertexAllEdge");
        for (AX_ELEMENT* pzEdge : vEdge) {
            // Starts at -1, so that a count left unset cannot pass for the 0 looked for below.
            int nUvc = -1;
            if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
                return ax_Fail(acName, 14, "ax_GetEdgeNumUvc");
            // One such edge is enough, and the break keeps a vertex from entering twice: with
            // counts 2, 0, 0 it is added at the second edge and the third is not read.
            if (nUvc == 0) {
                vKept.push_back(pzVertex);
                break;
            }
        }
    }
    // Shares code 14 with the uv-curve count; the logged call name tells them apart.
    if (ax_MergeIdenticalVertices2(kModelTolerance0, static_cast<int>(vKept.size()), vKept.data(), 1, 0) != 0)
        return ax_Fail(acName, 14, "ax_MergeIdenticalVertices2");
    return 0;
}

int ax_MergeVertexRelatedFreeEdgeAll()
{
    return st_ForEachLoadedBody(ax_MergeVertexRelatedToIsoEdgeInBody);
}
