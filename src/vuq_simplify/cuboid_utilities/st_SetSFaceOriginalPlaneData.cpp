/*
 * Refuses every call; none of the plane values is checked or stored, and the S-face is left
 * unchanged.
 */
#include "vuq_simplify/cuboid_utilities/st_SetSFaceOriginalPlaneData.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_SetSFaceOriginalPlaneData(AX_ELEMENT*, const double*, const double*, const double*, const double*,
                                 const double*)
{
    return AX_NOT_AVAILABLE("st_SetSFaceOriginalPlaneData");
}
