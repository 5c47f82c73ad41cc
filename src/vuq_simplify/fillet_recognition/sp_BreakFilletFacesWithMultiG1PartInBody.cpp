#include "vuq_simplify/fillet_recognition/sp_BreakFilletFacesWithMultiG1PartInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_BreakFilletFacesWithMultiG1PartInBody(_AX_BODY* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_BreakFilletFacesWithMultiG1PartInBody");
}
