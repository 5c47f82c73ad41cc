/*
 * Refuses the call with the not-available code, so no fillet face of the body is marked.
 */
#include "vuq_simplify/fillet_recognition/sp_ValidateFilletFaceInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_ValidateFilletFaceInBody(AX_ELEMENT* /*pzBody*/, double /*dAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_ValidateFilletFaceInBody");
}
