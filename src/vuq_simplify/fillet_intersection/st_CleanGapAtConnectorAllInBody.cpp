#include "vuq_simplify/fillet_intersection/st_CleanGapAtConnectorAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CleanGapAtConnectorAllInBody(const double /*adTol*/[3], double /*dDistTol*/, int /*iMode*/,
                                    _AX_BODY* /*pzBody*/, std::vector<mox::KxmAttribute*>* /*pvpzIntCrv*/)
{
    return AX_NOT_AVAILABLE("st_CleanGapAtConnectorAllInBody");
}
