/*
 * Clears its four outputs and then refuses with AX_RC_NOT_AVAILABLE.
 */
#include "vuq_simplify/fillet_recognition/sp_GetFilletAllFaceAndId.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetFilletAllFaceAndId(AX_ELEMENT* /*pzBody*/, int /*nFillet*/, int* /*aiFilletId*/, int* pnFace, AX_ELEMENT*** papzFace,
                             int** paiFaceId, AX_ELEMENT*** papzFilletFace)
{
    // Each output may be null on its own; a count of 0 with null arrays leaves the caller nothing
    // to walk or free.
    if (pnFace != nullptr)
        *pnFace = 0;
    if (papzFace != nullptr)
        *papzFace = nullptr;
    if (paiFaceId != nullptr)
        *paiFaceId = nullptr;
    if (papzFilletFace != nullptr)
        *papzFilletFace = nullptr;
    return AX_NOT_AVAILABLE("sp_GetFilletAllFaceAndId");
}
