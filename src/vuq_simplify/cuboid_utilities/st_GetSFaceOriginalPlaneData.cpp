/*
 * Refuses every call; none of the five outputs is written, whether null or not.
 */
#include "vuq_simplify/cuboid_utilities/st_GetSFaceOriginalPlaneData.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetSFaceOriginalPlaneData(AX_ELEMENT*, double*, double*, double*, double*, double*)
{
    return AX_NOT_AVAILABLE("st_GetSFaceOriginalPlaneData");
}
