/*
 * Sets the flag to 0 and refuses; that 0 is a default, not a verdict.
 */
#include "vuq_simplify/fillet_recognition/sp_IsForcedNonFilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_IsForcedNonFilletFace(AX_ELEMENT* /*pzFace*/, int* pbIsForced)
{
    if (pbIsForced != nullptr)
        *pbIsForced = 0;
    return AX_NOT_AVAILABLE("sp_IsForcedNonFilletFace");
}
