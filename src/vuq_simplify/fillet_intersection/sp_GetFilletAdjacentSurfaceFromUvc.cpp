/*
 * Refuses each call through AX_NOT_AVAILABLE and leaves the caller's output pointer as it was.
 */
#include "vuq_simplify/fillet_intersection/sp_GetFilletAdjacentSurfaceFromUvc.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetFilletAdjacentSurfaceFromUvc(AX_ELEMENT* /*pzUvc*/, AX_ELEMENT** /*ppzAdjSrf*/)
{
    return AX_NOT_AVAILABLE("sp_GetFilletAdjacentSurfaceFromUvc");
}
