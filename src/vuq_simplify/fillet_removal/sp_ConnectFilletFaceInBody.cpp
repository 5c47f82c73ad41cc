#include "vuq_simplify/fillet_removal/sp_ConnectFilletFaceInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_ConnectFilletFaceInBody(AX_ELEMENT* /*pzBody*/, double /*dL1*/, double /*dL2*/, double /*dAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_ConnectFilletFaceInBody");
}
