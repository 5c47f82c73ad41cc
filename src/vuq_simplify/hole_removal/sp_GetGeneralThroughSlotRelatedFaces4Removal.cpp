/*
 * Clears whichever outputs the caller supplied, then answers through AX_NOT_AVAILABLE without
 * looking at the slot element.
 */
#include "vuq_simplify/hole_removal/sp_GetGeneralThroughSlotRelatedFaces4Removal.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetGeneralThroughSlotRelatedFaces4Removal(AX_ELEMENT* /*pzSlot*/, int* pnFace, AX_ELEMENT*** papzFace)
{
    if (pnFace != nullptr)
        *pnFace = 0;
    if (papzFace != nullptr)
        *papzFace = nullptr;
    return AX_NOT_AVAILABLE("sp_GetGeneralThroughSlotRelatedFaces4Removal");
}
