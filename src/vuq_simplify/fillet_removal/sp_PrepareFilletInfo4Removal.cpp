#include "vuq_simplify/fillet_removal/sp_PrepareFilletInfo4Removal.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_PrepareFilletInfo4Removal(int /*nFillet*/, AX_ELEMENT** /*apzFillet*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/, int /*iPrepareMode*/, int* /*pnFace*/, AX_ELEMENT*** /*papzFace*/, int** /*paiFilletId*/, int* /*pnCorner*/, AX_ELEMENT*** /*papzCorner*/)
{
    return AX_NOT_AVAILABLE("sp_PrepareFilletInfo4Removal");
}
