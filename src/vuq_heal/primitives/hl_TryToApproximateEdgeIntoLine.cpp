/*
 * Refuses each call under its own name, even for an edge that is already straight.
 */
#include "vuq_heal/primitives/hl_TryToApproximateEdgeIntoLine.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_TryToApproximateEdgeIntoLine(const double adTol[3], AX_ELEMENT* pzEdge)
{
    (void)adTol;
    (void)pzEdge;
    return AX_NOT_AVAILABLE("hl_TryToApproximateEdgeIntoLine");
}
