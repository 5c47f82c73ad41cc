#include "vuq_simplify/fillet_removal/sp_PrepareFilletInfo4Removal.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_PrepareFilletInfo4Removal(AX_ELEMENT* /*pzBody*/, int /*nSel*/, AX_ELEMENT* const* /*apzSel*/,
                                 double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/, int /*iPrepareMode*/,
                                 int* pnOrdered, AX_ELEMENT*** papzOrdered, int** paiDirection, int* pnCorner,
                                 AX_ELEMENT*** papzCorner, int** paiFlag)
{
    if (pnOrdered != nullptr)
        *pnOrdered = 0;
    if (papzOrdered != nullptr)
        *papzOrdered = nullptr;
    if (paiDirection != nullptr)
        *paiDirection = nullptr;
    if (pnCorner != nullptr)
        *pnCorner = 0;
    if (papzCorner != nullptr)
        *papzCorner = nullptr;
    if (paiFlag != nullptr)
        *paiFlag = nullptr;
    return AX_NOT_AVAILABLE("sp_PrepareFilletInfo4Removal");
}
