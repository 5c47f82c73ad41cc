/*
 * Returns the AX_NOT_AVAILABLE result for any input, since no argument is read.
 */
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges3.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_FillFreeEdges3(const double*, int, AX_ELEMENT**, int)
{
    return AX_NOT_AVAILABLE("ax_FillFreeEdges3");
}
