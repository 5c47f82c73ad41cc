/*
 * Refuses for the whole body at once; no single face is checked or marked.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckFilletFaceInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckFilletFaceInBody(AX_ELEMENT* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_CheckFilletFaceInBody");
}
