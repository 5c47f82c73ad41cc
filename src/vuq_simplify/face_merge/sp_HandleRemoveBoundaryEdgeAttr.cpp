/*
 * Sets and queries two independent marks on edges, one for boundary removal and one for boundary
 * extraction. The work is handed to KelElementMarkerAttr with the attribute type as the key, so a
 * mark of one type is not seen by the query for the other. Each function runs its body inside
 * KXU_GUARD_RC with its own name and the code 99.
 */
#include "vuq_simplify/face_merge/sp_HandleRemoveBoundaryEdgeAttr.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"

int sp_MarkRemoveBoundaryEdge(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("sp_MarkRemoveBoundaryEdge", 99, [&] {
        KelElementMarkerAttr::MarkElement(pzEdge, SP_ATTR_TYPE_REMOVE_BOUNDARY_EDGE);
        return 0;
    });
}

int sp_IsRemoveBoundaryEdge(AX_ELEMENT* pzEdge, int* pbIsRemoveBoundary)
{
    return KXU_GUARD_RC("sp_IsRemoveBoundaryEdge", 99, [&] {
        // Checked before the edge is queried, because the result is written straight through this
        // pointer.
        AX_CHECK(pbIsRemoveBoundary != 0);
        *pbIsRemoveBoundary = KelElementMarkerAttr::IsMarkedElement(pzEdge, SP_ATTR_TYPE_REMOVE_BOUNDARY_EDGE) ? 1 : 0;
        return 0;
    });
}

int sp_GetAllRemoveBoundaryEdgeInBody(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return KXU_GUARD_RC("sp_GetAllRemoveBoundaryEdgeInBody", 99, [&] {
        KelElementMarkerAttr::GetAllMarkedElmInBody(pzBody, SP_ATTR_TYPE_REMOVE_BOUNDARY_EDGE, pnEdge, ppzEdge);
        return 0;
    });
}

int sp_MarkExtractBoundaryEdge(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("sp_MarkExtractBoundaryEdge", 99, [&] {
        KelElementMarkerAttr::MarkElement(pzEdge, SP_ATTR_TYPE_EXTRACT_BOUNDARY_EDGE);
        return 0;
    });
}

int sp_IsExtractBoundaryEdge(AX_ELEMENT* pzEdge, int* pbIsExtractBoundary)
{
    return KXU_GUARD_RC("sp_IsExtractBoundaryEdge", 99, [&] {
        AX_CHECK(pbIsExtractBoundary != 0);
        *pbIsExtractBoundary =
            KelElementMarkerAttr::IsMarkedElement(pzEdge, SP_ATTR_TYPE_EXTRACT_BOUNDARY_EDGE) ? 1 : 0;
        return 0;
    });
}
