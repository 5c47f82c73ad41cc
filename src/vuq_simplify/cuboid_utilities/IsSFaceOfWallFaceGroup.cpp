/*
 * Records the refusal and answers false, so callers take their non-wall branch.
 */
#include "vuq_simplify/cuboid_utilities/IsSFaceOfWallFaceGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool IsSFaceOfWallFaceGroup(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("IsSFaceOfWallFaceGroup");
    return false;
}
