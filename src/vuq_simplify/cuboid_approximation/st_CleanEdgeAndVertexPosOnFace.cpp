/*
 * Returns the refusal code; no edge or vertex of the face moves.
 */
#include "vuq_simplify/cuboid_approximation/st_CleanEdgeAndVertexPosOnFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CleanEdgeAndVertexPosOnFace(AX_ELEMENT*, int, double)
{
    return AX_NOT_AVAILABLE("st_CleanEdgeAndVertexPosOnFace");
}
