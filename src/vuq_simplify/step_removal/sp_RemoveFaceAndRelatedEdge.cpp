#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <utility>
#include <vector>

int sp_RemoveFaceAndRelatedEdge(AX_ELEMENT** ppzFace)
{
    static const char* const acName = "sp_RemoveFaceAndRelatedEdge";
    if (ppzFace == nullptr)
        return ax_Fail(acName, 99, "ppzFace");
    AX_ELEMENT* const pzFace = *ppzFace;
    if (pzFace == nullptr)
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 99, "ax_GetElementBody");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge) != 0) {
        st_Take(0, apzEdge);
        return ax_Fail(acName, 99, "ax_CollectAllEdgeInFace");
    }
    // By id, since deleting the face may take edges with it.
    std::vector<std::pair<int32_t, AX_ELEMENT*>> vEdge;
    for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge)) {
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) == 0)
            vEdge.emplace_back(iId, pzEdge);
    }
    if (ax_delfac(0, pzFace) != 0)
        return ax_Fail(acName, 99, "ax_delfac");
    *ppzFace = nullptr;
    for (const auto& zEdge : vEdge) {
        AX_ELEMENT* pzFound = nullptr;
        // Another element of the same id is not ours to delete.
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, zEdge.first, &pzFound) != 0 || pzFound != zEdge.second)
            continue;
        int nUvc = -1;
        if (ax_GetEdgeNumUvc(pzFound, &nUvc) != 0 || nUvc != 0)
            continue;
        (void)ax_dlegal(pzFound); // a failure keeps the edge
    }
    return 0;
}
