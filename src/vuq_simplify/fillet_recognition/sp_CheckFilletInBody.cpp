#include "vuq_simplify/fillet_recognition/sp_CheckFilletInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckFilletInBody(_AX_BODY* /*pzBody*/, double /*dAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_CheckFilletInBody");
}
