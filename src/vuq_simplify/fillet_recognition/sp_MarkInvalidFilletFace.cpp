/*
 * Refuses with AX_RC_NOT_AVAILABLE and leaves the face without a new mark.
 */
#include "vuq_simplify/fillet_recognition/sp_MarkInvalidFilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_MarkInvalidFilletFace(AX_ELEMENT* /*pzFace*/)
{
    return AX_NOT_AVAILABLE("sp_MarkInvalidFilletFace");
}
