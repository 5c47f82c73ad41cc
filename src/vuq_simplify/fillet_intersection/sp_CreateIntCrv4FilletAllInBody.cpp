#include "vuq_simplify/fillet_intersection/sp_CreateIntCrv4FilletAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CreateIntCrv4FilletAllInBody(_AX_BODY* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_CreateIntCrv4FilletAllInBody");
}
