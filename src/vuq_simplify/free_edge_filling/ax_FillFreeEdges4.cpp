/*
 * Refuses without reading its arguments, so the caller's loop entries keep their values.
 */
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges4.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_FillFreeEdges4(const double*, int, AX_ELEMENT**, int, int, int)
{
    return AX_NOT_AVAILABLE("ax_FillFreeEdges4");
}
