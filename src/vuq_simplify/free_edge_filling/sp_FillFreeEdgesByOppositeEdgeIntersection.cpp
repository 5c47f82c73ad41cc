#include "vuq_simplify/free_edge_filling/sp_FillFreeEdgesByOppositeEdgeIntersection.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_FillFreeEdgesByOppositeEdgeIntersection(const double*, int, AX_ELEMENT* const*, int, int)
{
    return AX_NOT_AVAILABLE("sp_FillFreeEdgesByOppositeEdgeIntersection");
}
