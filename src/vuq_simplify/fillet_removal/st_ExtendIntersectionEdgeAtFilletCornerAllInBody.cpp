#include "vuq_simplify/fillet_removal/st_ExtendIntersectionEdgeAtFilletCornerAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ExtendIntersectionEdgeAtFilletCornerAllInBody(AX_ELEMENT* /*pzBody*/, std::vector<AX_ELEMENT*>* /*pvpzEdge*/)
{
    return AX_NOT_AVAILABLE("st_ExtendIntersectionEdgeAtFilletCornerAllInBody");
}

int st_ExtendeUnconnectedIntersectionEdgeAtEndEdgeAllInBody(AX_ELEMENT* /*pzBody*/,
                                                            std::vector<AX_ELEMENT*>* /*pvpzEdge*/)
{
    return AX_NOT_AVAILABLE("st_ExtendeUnconnectedIntersectionEdgeAtEndEdgeAllInBody");
}
