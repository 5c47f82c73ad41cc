/*
 * Returns the refusal code before any face of the body is visited.
 */
#include "vuq_simplify/cuboid_approximation/st_CleanEdgeAndVertexPosOnFaceAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CleanEdgeAndVertexPosOnFaceAllInBody(_AX_BODY*)
{
    return AX_NOT_AVAILABLE("st_CleanEdgeAndVertexPosOnFaceAllInBody");
}
