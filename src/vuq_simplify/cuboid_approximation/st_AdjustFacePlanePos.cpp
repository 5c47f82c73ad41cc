/*
 * Refuses each call through AX_NOT_AVAILABLE; the face is not moved.
 */
#include "vuq_simplify/cuboid_approximation/st_AdjustFacePlanePos.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AdjustFacePlanePos(AX_ELEMENT*, int, const double[3])
{
    return AX_NOT_AVAILABLE("st_AdjustFacePlanePos");
}
