#include "vuq_cleaner/topology_repair/st_DivideFaceWithManyInnerLoops.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideFaceWithManyInnerLoops(AX_ELEMENT*, int64_t)
{
    return AX_NOT_AVAILABLE("st_DivideFaceWithManyInnerLoops");
}
