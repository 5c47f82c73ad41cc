#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvAtFilletCornerAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_JudgeEdgeLocationWrtFilletFace(mox::KxmAttribute* /*pzIntCrv*/, AX_ELEMENT* /*pzEdge*/,
                                      int /*bCheckBranches*/, int* /*pbIsStartSide*/)
{
    return AX_NOT_AVAILABLE("st_JudgeEdgeLocationWrtFilletFace");
}

int st_GetIntCrvOfNeighborFace(AX_ELEMENT* /*pzUvc*/, int* /*pnIntCrv*/, mox::KxmAttribute*** /*papzIntCrv*/)
{
    return AX_NOT_AVAILABLE("st_GetIntCrvOfNeighborFace");
}
