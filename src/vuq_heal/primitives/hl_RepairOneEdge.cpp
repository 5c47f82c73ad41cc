/*
 * Refuses each call under its own name; neither the edge nor the tolerances are read.
 */
#include "vuq_heal/primitives/hl_RepairOneEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_RepairOneEdge(const double adTol[3], double dTol, AX_ELEMENT* pzEdge)
{
    (void)adTol;
    (void)dTol;
    (void)pzEdge;
    return AX_NOT_AVAILABLE("hl_RepairOneEdge");
}
