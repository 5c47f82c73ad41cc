/*
 * Refuses every call, whatever the S-face holds, and writes none of the outputs.
 */
#include "vuq_simplify/cuboid_utilities/st_GetSFacePlaneData.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetSFacePlaneData(AX_ELEMENT*, double*, double*, int*, int*)
{
    return AX_NOT_AVAILABLE("st_GetSFacePlaneData");
}
