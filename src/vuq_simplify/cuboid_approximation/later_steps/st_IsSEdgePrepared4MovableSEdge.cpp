#include "vuq_simplify/cuboid_approximation/later_steps/st_IsSEdgePrepared4MovableSEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsSEdgePrepared4MovableSEdge(AX_ELEMENT*, const ST_ELEMENT_ID_SET&)
{
    AX_NOT_AVAILABLE("st_IsSEdgePrepared4MovableSEdge");
    return false;
}
