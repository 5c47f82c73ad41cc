/*
 * Returns the refusal code without reading the group.
 */
#include "vuq_simplify/cuboid_utilities/MarkWallFacePlaneGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int MarkWallFacePlaneGroup(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("MarkWallFacePlaneGroup");
}
