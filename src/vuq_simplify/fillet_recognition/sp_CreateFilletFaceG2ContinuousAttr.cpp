/*
 * Refuses with AX_RC_NOT_AVAILABLE before looking at the face, so no mark is added.
 */
#include "vuq_simplify/fillet_recognition/sp_CreateFilletFaceG2ContinuousAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CreateFilletFaceG2ContinuousAttr(AX_ELEMENT* /*pzFace*/)
{
    return AX_NOT_AVAILABLE("sp_CreateFilletFaceG2ContinuousAttr");
}
