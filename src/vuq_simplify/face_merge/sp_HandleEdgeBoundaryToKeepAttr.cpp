/*
 * Sets, clears, tests and lists the boundary-to-keep mark by passing its attribute type to the
 * shared KelElementMarkerAttr functions, each call inside a guard that turns an exception into
 * code 99.
 */
#include "vuq_simplify/face_merge/sp_HandleEdgeBoundaryToKeepAttr.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"

int sp_MarkEdgeBoundaryToKeep(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("sp_MarkEdgeBoundaryToKeep", 99, [&] {
        KelElementMarkerAttr::MarkElement(pzEdge, SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP);
        return 0;
    });
}

int sp_UnmarkEdgeBoundaryToKeep(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("sp_UnmarkEdgeBoundaryToKeep", 99, [&] {
        KelElementMarkerAttr::UnmarkElement(pzEdge, SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP, 0);
        return 0;
    });
}

int sp_IsEdgeBoundaryToKeep(AX_ELEMENT* pzEdge, int* pbIsEdgeBoundaryToKeep)
{
    return KXU_GUARD_RC("sp_IsEdgeBoundaryToKeep", 99, [&] {
        // Checked before the mark is looked up, so a null flag ends in 99 and is never written
        // through.
        AX_CHECK(pbIsEdgeBoundaryToKeep);
        *pbIsEdgeBoundaryToKeep =
            KelElementMarkerAttr::IsMarkedElement(pzEdge, SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP) ? 1 : 0;
        return 0;
    });
}

int sp_GetBodyAllEdgeBoundaryToKeep(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return KXU_GUARD_RC("sp_GetBodyAllEdgeBoundaryToKeep", 99, [&] {
        // The outputs go straight to the callee; a null ppzEdge asks for the count alone, while a
        // null pnEdge ends in 99.
        KelElementMarkerAttr::GetAllMarkedElmInBody(pzBody, SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP, pnEdge, ppzEdge);
        return 0;
    });
}
