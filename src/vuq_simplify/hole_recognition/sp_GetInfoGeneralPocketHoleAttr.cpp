#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralPocketHoleAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetInfoGeneralPocketHoleAttr(AX_ELEMENT* /*pzHole*/, int* /*pnFace*/, AX_ELEMENT*** /*papzFace*/,
                                  int /*iOption*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoGeneralPocketHoleAttr");
}
