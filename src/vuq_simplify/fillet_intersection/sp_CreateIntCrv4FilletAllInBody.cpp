#include "vuq_simplify/fillet_intersection/sp_CreateIntCrv4FilletAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CreateIntCrv4FilletAllInBody(_AX_BODY* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_CreateIntCrv4FilletAllInBody");
}

int sp_CreateIntCrv4Fillet(double /*dDistTol*/, double /*dTol2*/, double /*dAngleTol*/, int /*nFillet*/,
                           AX_ELEMENT* const* /*apzFillet*/, int* pnIntCrv, mox::KxmAttribute*** papzIntCrv)
{
    if (pnIntCrv != nullptr)
        *pnIntCrv = 0;
    if (papzIntCrv != nullptr)
        *papzIntCrv = nullptr;
    return AX_NOT_AVAILABLE("sp_CreateIntCrv4Fillet");
}
