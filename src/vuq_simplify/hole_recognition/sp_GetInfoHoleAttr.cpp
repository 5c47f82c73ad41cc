#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetInfoHoleAttr(AX_ELEMENT* /*pzHole*/, int* pnFace, AX_ELEMENT*** papzFace, double* /*adDiameter*/,
                       double (*/*adTerminal*/)[3])
{
    if (pnFace != nullptr)
        *pnFace = 0;
    if (papzFace != nullptr)
        *papzFace = nullptr;
    return AX_NOT_AVAILABLE("sp_GetInfoHoleAttr");
}
