#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsEdge4FacesAlignment.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACElementReads.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACFacePlanes.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

bool st_IsEdge4FacesAlignment(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("st_IsEdge4FacesAlignment", false, [&] {
        const std::vector<AX_ELEMENT*> vFace = kspac::ReadElements(
            "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetEdgeAllFace(pzEdge, pn, pa); });
        if (vFace.size() != 2)
            return false;
        return kspac::ReadFacePlane(vFace[0]).eAxis == kspac::ReadFacePlane(vFace[1]).eAxis;
    });
}
