/*
 * Returns the refusal code and leaves the group unmarked.
 */
#include "vuq_simplify/cuboid_utilities/MarkWallFaceGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int MarkWallFaceGroup(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("MarkWallFaceGroup");
}
