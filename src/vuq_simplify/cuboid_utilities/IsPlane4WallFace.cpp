/*
 * Records the refusal and answers false without examining the face.
 */
#include "vuq_simplify/cuboid_utilities/IsPlane4WallFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool IsPlane4WallFace(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("IsPlane4WallFace");
    return false;
}
