/*
 * Refuses every call; point, box, axis and sign are neither checked nor stored.
 */
#include "vuq_simplify/cuboid_utilities/st_SetSFacePlaneData.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_SetSFacePlaneData(AX_ELEMENT*, const double*, const double*, int, int)
{
    return AX_NOT_AVAILABLE("st_SetSFacePlaneData");
}
