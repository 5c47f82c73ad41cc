#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetInfoHoleAttr(AX_ELEMENT* /*pzHole*/, int* /*pnElement*/, AX_ELEMENT*** /*papzElement*/,
                       double* /*adDiameter*/, double* /*adTerminal*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoHoleAttr");
}
