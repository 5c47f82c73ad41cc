/*
 * Refuses before visiting a face, so no fillet chain is created.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckFilletInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckFilletInBody(AX_ELEMENT* /*pzBody*/, double /*dAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_CheckFilletInBody");
}
