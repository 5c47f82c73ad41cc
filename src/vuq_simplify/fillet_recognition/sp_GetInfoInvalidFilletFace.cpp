/*
 * Refuses without writing apzEndEdge, so the caller's two entries keep their earlier values.
 */
#include "vuq_simplify/fillet_recognition/sp_GetInfoInvalidFilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetInfoInvalidFilletFace(AX_ELEMENT* /*pzAttr*/, AX_ELEMENT* /*apzEndEdge*/[])
{
    return AX_NOT_AVAILABLE("sp_GetInfoInvalidFilletFace");
}
