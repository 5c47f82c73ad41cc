/*
 * Refuses every call; points, STEdge and axis go unread and *pdStepPos is not written.
 */
#include "vuq_simplify/cuboid_utilities/st_DetermineStepLocationByNeighbor.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DetermineStepLocationByNeighbor(const double[3], const double[3], AX_ELEMENT*, int, double*)
{
    return AX_NOT_AVAILABLE("st_DetermineStepLocationByNeighbor");
}
