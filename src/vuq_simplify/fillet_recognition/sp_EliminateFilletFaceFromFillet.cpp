/*
 * Refuses with AX_RC_NOT_AVAILABLE, so the fillet face stays in its chain.
 */
#include "vuq_simplify/fillet_recognition/sp_EliminateFilletFaceFromFillet.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_EliminateFilletFaceFromFillet(double /*dAngleTol*/, AX_ELEMENT* /*pzFilletFace*/)
{
    return AX_NOT_AVAILABLE("sp_EliminateFilletFaceFromFillet");
}
