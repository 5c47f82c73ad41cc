/*
 * Returns the refusal without looking at the edge; the loop stays as it was.
 */
#include "vuq_simplify/fillet_removal/st_FixEdgeUsedByFaceTwiceInSameDirection.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_FixEdgeUsedByFaceTwiceInSameDirection(AX_ELEMENT* /*pzEdge*/)
{
    return AX_NOT_AVAILABLE("st_FixEdgeUsedByFaceTwiceInSameDirection");
}
