/*
 * Refuses without marking the face; *ppzAttr is set to null when asked for, so no stale attribute
 * is left behind.
 */
#include "vuq_simplify/fillet_recognition/sp_MarkInvalidFilletFaceWithEndEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_MarkInvalidFilletFaceWithEndEdge(AX_ELEMENT* /*pzFace*/, AX_ELEMENT* const* /*apzEndEdge*/, AX_ELEMENT** ppzAttr)
{
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return AX_NOT_AVAILABLE("sp_MarkInvalidFilletFaceWithEndEdge");
}
