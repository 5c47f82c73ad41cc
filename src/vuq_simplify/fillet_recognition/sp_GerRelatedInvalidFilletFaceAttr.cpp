/*
 * Refuses without writing *ppzAttr, so a caller must test the code before using the pointer.
 */
#include "vuq_simplify/fillet_recognition/sp_GerRelatedInvalidFilletFaceAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GerRelatedInvalidFilletFaceAttr(AX_ELEMENT* /*pzFace*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GerRelatedInvalidFilletFaceAttr");
}
