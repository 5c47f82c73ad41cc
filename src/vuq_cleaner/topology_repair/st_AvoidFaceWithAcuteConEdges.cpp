#include "vuq_cleaner/topology_repair/st_AvoidFaceWithAcuteConEdges.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AvoidFaceWithAcuteConEdges(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_AvoidFaceWithAcuteConEdges");
}
