/*
 * Refuses every call; the element is not read and nothing is removed.
 */
#include "vuq_simplify/cuboid_utilities/st_ClearSFacePlaneData.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ClearSFacePlaneData(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_ClearSFacePlaneData");
}
