/*
 * Refuses the call with the not-available code; the attribute and the caller's pointer stay
 * untouched.
 */
#include "vuq_simplify/fillet_recognition/sp_RemoveFilletFaceAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_RemoveFilletFaceAttr(double /*dAngleTol*/, AX_ELEMENT** /*ppzFilletFace*/)
{
    return AX_NOT_AVAILABLE("sp_RemoveFilletFaceAttr");
}
