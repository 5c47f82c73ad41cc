/*
 * Refuses every call; no UV curve is examined and both entries of the vertex array keep their old
 * values.
 */
#include "vuq_simplify/cuboid_utilities/st_GetTerminalVertexFromUvcSharedWithNeighborSFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetTerminalVertexFromUvcSharedWithNeighborSFace(AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT*[2])
{
    return AX_NOT_AVAILABLE("st_GetTerminalVertexFromUvcSharedWithNeighborSFace");
}
