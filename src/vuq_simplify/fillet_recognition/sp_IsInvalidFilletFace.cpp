/*
 * Sets the flag to 0 and refuses, so 0 here does not show a valid face.
 */
#include "vuq_simplify/fillet_recognition/sp_IsInvalidFilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_IsInvalidFilletFace(AX_ELEMENT* /*pzFace*/, int* pbIsInvalid)
{
    if (pbIsInvalid != nullptr)
        *pbIsInvalid = 0;
    return AX_NOT_AVAILABLE("sp_IsInvalidFilletFace");
}
