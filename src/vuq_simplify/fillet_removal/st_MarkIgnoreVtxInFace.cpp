/*
 * Answers every call with the not-available code and leaves the face unread.
 */
#include "vuq_simplify/fillet_removal/st_MarkIgnoreVtxInFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MarkIgnoreVtxInFace(AX_ELEMENT* /*pzFace*/)
{
    return AX_NOT_AVAILABLE("st_MarkIgnoreVtxInFace");
}
