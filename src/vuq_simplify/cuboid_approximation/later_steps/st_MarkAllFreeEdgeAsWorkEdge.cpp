#include "vuq_simplify/cuboid_approximation/later_steps/st_MarkAllFreeEdgeAsWorkEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MarkAllFreeEdgeAsWorkEdge(_AX_BODY*, AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_MarkAllFreeEdgeAsWorkEdge");
}
