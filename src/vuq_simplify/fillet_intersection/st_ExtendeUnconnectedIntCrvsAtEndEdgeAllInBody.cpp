#include "vuq_simplify/fillet_intersection/st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody(double /*dDistTol*/, double /*dAngleTol*/, _AX_BODY* /*pzBody*/,
                                                   std::vector<mox::KxmAttribute*>* /*pvpzIntCrv*/,
                                                   std::set<int32_t>* /*psetFailedFace*/)
{
    return AX_NOT_AVAILABLE("st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody");
}
