/*
 * Returns the refusal code without touching the group.
 */
#include "vuq_simplify/cuboid_utilities/MarkMovableSEdgeGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int MarkMovableSEdgeGroup(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("MarkMovableSEdgeGroup");
}
