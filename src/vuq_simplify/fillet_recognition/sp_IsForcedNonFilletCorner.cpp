/*
 * Refuses without writing *pbIsForced, so the flag holds no answer afterwards.
 */
#include "vuq_simplify/fillet_recognition/sp_IsForcedNonFilletCorner.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_IsForcedNonFilletCorner(AX_ELEMENT* /*pzFace*/, int* /*pbIsForced*/)
{
    return AX_NOT_AVAILABLE("sp_IsForcedNonFilletCorner");
}
