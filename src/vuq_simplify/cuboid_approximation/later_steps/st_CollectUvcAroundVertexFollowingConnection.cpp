#include "vuq_simplify/cuboid_approximation/later_steps/st_CollectUvcAroundVertexFollowingConnection.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CollectUvcAroundVertexFollowingConnection(AX_ELEMENT*, std::vector<std::vector<AX_ELEMENT*>>*)
{
    return AX_NOT_AVAILABLE("st_CollectUvcAroundVertexFollowingConnection");
}
