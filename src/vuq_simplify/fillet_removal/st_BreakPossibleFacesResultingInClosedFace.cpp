#include "vuq_simplify/fillet_removal/st_BreakPossibleFacesResultingInClosedFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_BreakPossibleFacesResultingInClosedFace(AX_ELEMENT* /*pzBody*/, const std::set<int32_t>* /*psiEdgeId*/)
{
    return AX_NOT_AVAILABLE("st_BreakPossibleFacesResultingInClosedFace");
}

int st_CollectTargetWorkEdges(AX_ELEMENT* /*pzBody*/, const std::set<int32_t>& /*siEdgeId*/,
                              unsigned char /*bExactlyOne*/, int* /*pnWorkEdge*/, AX_ELEMENT*** /*papzWorkEdge*/,
                              int32_t** /*paiWorkEdgeId*/)
{
    return AX_NOT_AVAILABLE("st_CollectTargetWorkEdges");
}
