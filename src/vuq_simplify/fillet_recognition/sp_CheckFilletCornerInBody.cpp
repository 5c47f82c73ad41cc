/*
 * Refuses before walking the faces, so no corner is marked and no fillet loses a face.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckFilletCornerInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckFilletCornerInBody(AX_ELEMENT* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/,
                               int /*bFilletFaceOnly*/)
{
    return AX_NOT_AVAILABLE("sp_CheckFilletCornerInBody");
}
