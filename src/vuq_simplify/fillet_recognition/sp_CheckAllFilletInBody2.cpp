/*
 * Refuses whatever the selection flag says, leaving the body and its attributes as they were.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckAllFilletInBody2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckAllFilletInBody2(AX_ELEMENT* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/, int /*bSelected*/)
{
    return AX_NOT_AVAILABLE("sp_CheckAllFilletInBody2");
}
