#include "vuq_simplify/fillet_intersection/st_RemoveIntCrv.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RemoveIntCrv(AX_ELEMENT* /*pzFilletFace*/, std::vector<mox::KxmAttribute*>* /*pvpzIntCrv*/)
{
    return AX_NOT_AVAILABLE("st_RemoveIntCrv");
}
