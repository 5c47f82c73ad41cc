/*
 * Refuses the call with the not-available code; the face gets no mark and the flags go unread.
 */
#include "vuq_simplify/fillet_recognition/sp_SetFaceProhibited2BeExtended.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_SetFaceProhibited2BeExtended(AX_ELEMENT* /*pzFace*/, const int /*aiBoundaryFlag*/[4])
{
    return AX_NOT_AVAILABLE("sp_SetFaceProhibited2BeExtended");
}
