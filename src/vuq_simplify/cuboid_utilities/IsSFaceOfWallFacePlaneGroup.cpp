/*
 * Records the refusal and answers false without reading the S-face.
 */
#include "vuq_simplify/cuboid_utilities/IsSFaceOfWallFacePlaneGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool IsSFaceOfWallFacePlaneGroup(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("IsSFaceOfWallFacePlaneGroup");
    return false;
}
