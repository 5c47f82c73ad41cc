#include "vuq_simplify/fillet_recognition/sp_GetFilletAllFaceAndId.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetFilletAllFaceAndId(AX_ELEMENT* /*pzBody*/, int /*nFillet*/, int32_t** /*paiFilletId*/, int* pnFace, AX_ELEMENT*** /*papzFace*/, int32_t** /*paiFaceId*/, AX_ELEMENT*** /*papzFilletFace*/)
{
    if (pnFace != nullptr)
        *pnFace = 0;
    return AX_NOT_AVAILABLE("sp_GetFilletAllFaceAndId");
}
