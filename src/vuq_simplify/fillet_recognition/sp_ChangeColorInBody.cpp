/*
 * Refuses at once with an error record; no face is coloured.
 */
#include "vuq_simplify/fillet_recognition/sp_ChangeColorInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_ChangeColorInBody(AX_ELEMENT* /*pzBody*/)
{
    return AX_NOT_AVAILABLE("sp_ChangeColorInBody");
}
