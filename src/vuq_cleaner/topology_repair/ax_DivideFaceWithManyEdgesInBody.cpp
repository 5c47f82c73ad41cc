#include "vuq_cleaner/topology_repair/ax_DivideFaceWithManyEdgesInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideFaceWithManyEdgesInBody(AX_ELEMENT*, int, int, int)
{
    return AX_NOT_AVAILABLE("ax_DivideFaceWithManyEdgesInBody");
}
