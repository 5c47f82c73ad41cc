/*
 * Refuses each call before looking at the edge, so bGoodBefore has no influence on the result.
 */
#include "vuq_heal/primitives/hl_HealEdgeWithGapByFittingToVertex.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_HealEdgeWithGapByFittingToVertex(const double adTol[3], int bGoodBefore, AX_ELEMENT* pzEdge)
{
    (void)adTol;
    (void)bGoodBefore;
    (void)pzEdge;
    return AX_NOT_AVAILABLE("hl_HealEdgeWithGapByFittingToVertex");
}
