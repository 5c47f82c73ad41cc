#include "vuq_simplify/cuboid_approximation/sface_planes/st_CollectUvcAroundVertexFollowingConnection.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CollectOneUvcGroupAroundVertex(AX_ELEMENT*, AX_ELEMENT*, std::vector<ST_UVC_PAIR>*)
{
    return AX_NOT_AVAILABLE("st_CollectOneUvcGroupAroundVertex");
}

int st_CollectUvcAroundVertexFollowingConnection(AX_ELEMENT*, std::vector<std::vector<ST_UVC_PAIR>>*)
{
    return AX_NOT_AVAILABLE("st_CollectUvcAroundVertexFollowingConnection");
}
