/*
 * Computes nothing: it sets the outputs that were passed to zero and null, leaving the caller
 * nothing to free, and returns the refusal.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_GetInternalEdgeOfFaces.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetInternalEdgeOfFaces(int, AX_ELEMENT* const*, int* pnInternalEdge, AX_ELEMENT*** papzInternalEdge)
{
    if (pnInternalEdge != nullptr)
        *pnInternalEdge = 0;
    if (papzInternalEdge != nullptr)
        *papzInternalEdge = nullptr;
    return AX_NOT_AVAILABLE("st_GetInternalEdgeOfFaces");
}
