#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_SearchOppositeSideEdgesInLoops(const double*, int, AX_ELEMENT* const*, int, int, int*, AX_ELEMENT***)
{
    return AX_NOT_AVAILABLE("sp_SearchOppositeSideEdgesInLoops");
}
int sp_MarkEdgeLoopNot2DetectOppositeEdgeInside(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("sp_MarkEdgeLoopNot2DetectOppositeEdgeInside");
}
int sp_IsEdgeLoopNot2DetectOppositeEdgeInside(AX_ELEMENT*, int*)
{
    return AX_NOT_AVAILABLE("sp_IsEdgeLoopNot2DetectOppositeEdgeInside");
}
int sp_IsPlanePairWithIntersection(const double*, const double*, const double*, const double*, const double*, bool*)
{
    return AX_NOT_AVAILABLE("sp_IsPlanePairWithIntersection");
}
