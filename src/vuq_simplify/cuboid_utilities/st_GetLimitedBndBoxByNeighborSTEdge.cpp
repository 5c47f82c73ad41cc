/*
 * Refuses every call; neither the flags nor the interval limits are written, so they carry no
 * result.
 */
#include "vuq_simplify/cuboid_utilities/st_GetLimitedBndBoxByNeighborSTEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetLimitedBndBoxByNeighborSTEdge(int, int, AX_ELEMENT* const*, bool[2], double[2][2])
{
    return AX_NOT_AVAILABLE("st_GetLimitedBndBoxByNeighborSTEdge");
}
