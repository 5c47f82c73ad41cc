#include "vuq_simplify/fillet_removal/sp_CleanFilletMidFaceAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CleanFilletMidFaceAllInBody(_AX_BODY* /*pzBody*/, double /*dTol*/, double /*dAngle*/)
{
    return AX_NOT_AVAILABLE("sp_CleanFilletMidFaceAllInBody");
}
