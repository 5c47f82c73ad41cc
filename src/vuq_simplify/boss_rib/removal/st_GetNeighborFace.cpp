/*
 * Both overloads ignore their arguments, leave the output pointer untouched and return the refusal
 * code that AX_NOT_AVAILABLE yields.
 */
#include "vuq_simplify/boss_rib/removal/st_GetNeighborFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetNeighborFace(AX_ELEMENT*, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_GetNeighborFace");
}

int st_GetNeighborFace(AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_GetNeighborFace");
}
