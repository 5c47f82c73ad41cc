#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvs.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ExtendIntCrvs(double /*dDistTol*/, const std::vector<SP_INTCRV_TERMINAL>& /*vzTerminal*/, double /*dWidth*/,
                     std::vector<mox::KxmAttribute*>* /*pvpzIntCrv*/, mox::KxmAttribute** ppzConnector)
{
    if (ppzConnector != nullptr)
        *ppzConnector = nullptr;
    return AX_NOT_AVAILABLE("st_ExtendIntCrvs");
}
