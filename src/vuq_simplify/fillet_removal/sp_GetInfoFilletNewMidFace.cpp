/*
 * Answers each call with the not-available result; the face output stays unwritten.
 */
#include "vuq_simplify/fillet_removal/sp_GetInfoFilletNewMidFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetInfoFilletNewMidFace(AX_ELEMENT* /*pzAttr*/, AX_ELEMENT** /*ppzFace*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoFilletNewMidFace");
}
