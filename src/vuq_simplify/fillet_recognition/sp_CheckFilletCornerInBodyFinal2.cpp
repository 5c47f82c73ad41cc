/*
 * Refuses without reading the face list, so a zero count or a null array gets the same return
 * code.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckFilletCornerInBodyFinal2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckFilletCornerInBodyFinal2(AX_ELEMENT* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/,
                                     double /*dAngleTol*/, int /*nFace*/, AX_ELEMENT* const* /*apzFace*/)
{
    return AX_NOT_AVAILABLE("sp_CheckFilletCornerInBodyFinal2");
}
