/*
 * Refuses every call; the 2D box is not written and the reserved pointers go unused.
 */
#include "vuq_simplify/cuboid_utilities/st_GetSFaceData4InterferenceCheck.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetSFaceData4InterferenceCheck(AX_ELEMENT*, double*, void*, void*)
{
    return AX_NOT_AVAILABLE("st_GetSFaceData4InterferenceCheck");
}
