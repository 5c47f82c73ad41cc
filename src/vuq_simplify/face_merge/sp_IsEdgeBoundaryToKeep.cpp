/*
 * Looks up the edge-boundary-to-keep mark on an edge through KelElementMarkerAttr and reports it
 * as 1 or 0, once the output pointer has been checked.
 */
#include "vuq_simplify/face_merge/sp_IsEdgeBoundaryToKeep.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"

int sp_IsEdgeBoundaryToKeep(AX_ELEMENT* pzEdge, int* pbIsEdgeBoundaryToKeep)
{
    return KXU_GUARD_RC("sp_IsEdgeBoundaryToKeep", 99, [&] {
        AX_CHECK(pbIsEdgeBoundaryToKeep);
        *pbIsEdgeBoundaryToKeep =
            KelElementMarkerAttr::IsMarkedElement(pzEdge, SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP) ? 1 : 0;
        return 0;
    });
}
