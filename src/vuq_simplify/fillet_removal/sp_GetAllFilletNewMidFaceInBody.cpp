/*
 * Answers each call with the not-available result and leaves the count and array unwritten.
 */
#include "vuq_simplify/fillet_removal/sp_GetAllFilletNewMidFaceInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetAllFilletNewMidFaceInBody(_AX_BODY* /*pzBody*/, int* /*pnAttr*/, AX_ELEMENT*** /*papzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetAllFilletNewMidFaceInBody");
}
